#pragma once
#include "Klasifikatori/preces/SortimentaAtlase.h"
#include "Klasifikatori/preces/SortimentaVideDati.h"
#include "platform/ui/Form.h"
#include <QList>
#include <QPair>
#include <QVariant>

class TMainFormDati;

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTableView;
class TSortimAgentuAtlase;
class TSortimAtverums;
namespace ui {
class RadioGroup;
}

// "Sortimenta vide": goods with their prices, supply data and assortment by kind and department,
// narrowed by the selectors; reads only.
class TSortimentaVide : public ui::Form {
public:
    TSortimentaVide(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;
    ~TSortimentaVide() override;

    int FreezeLauki = 0;
    int LapasNr = 1;
    QString KartosanasLauks;
    bool Dilstosi = false;
    QString IzveletieLauki;
    std::vector<qint64> Menedzeri;

    // The columns in grid order: field and caption (renamed at each reload).
    QList<QPair<QString, QString>> Kolonnas;
    // Their titles in the user's language; the captions above stay Latvian, as the chosen columns are
    // kept by them whatever language a user logs in with.
    QStringList Virsraksti;
    SortimentaVidesLapa Lapa;
    QTableView* grdSaraksts = nullptr;
    QComboBox *cmbSortiments = nullptr, *cmbNodalas = nullptr, *cmbPiegadatajs = nullptr;
    QComboBox* Atlasitaji[10] = {}; // categories, groups, two supply kinds, two promotions, fields 3 to 6
    QLineEdit* shAtlase = nullptr;
    QCheckBox *chkVisiPiegadataji = nullptr, *chkVisAkcCenaNoDat = nullptr, *chkAtlikAnalize = nullptr;
    QDateEdit* dtAkcijasNo = nullptr;
    ui::RadioGroup* rdSTOP = nullptr;
    QLabel* lbExportProcess = nullptr;

    void IeladetSarakstu();
    // The selection and filters as the controls stand now.
    SortimentaVidesParametri Parametri() const;
    void grdSarakstsTitleClick(const QString& lauks);
    // Which columns are visible: the choice's captions, the kinds in use and the departments.
    bool KolonnaRedzama(int kolonna) const;
    void btAtverumsClick();
    void btPapildgrupaClick();
    void btExpCSVClick();
    void chkAtlikAnalizeClick();
    void Klientakartia1Click();
    void Tekoieatlikumi1Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void aizpilditAtlasitajus();
    void atlasitajaPoga(int i);
    QVariant RindasLauks(const QString& lauks) const;
    TSortimAtverums* m_atverums = nullptr;
    TSortimAgentuAtlase* m_menedzeri = nullptr;
    class Modelis;
    Modelis* m_modelis = nullptr;
    QStringList m_veidi;
};

TSortimentaVide* GetSortimentaVide(QWidget* owner, TMainFormDati& dati);
