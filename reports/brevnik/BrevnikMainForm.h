#pragma once

class TMainFormDati;
#include "platform/ui/Form.h"
#include "reports/brevnik/BrevnikDati.h"
#include <QPointer>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TBrevnikBrowse;
namespace db {
class Connection;
}
namespace ui {
class RadioGroup;
}

// The free report builder over one data set: the field tree of its dictionary, the chosen columns
// with their sort, sum and group ticks, the filter grid and the settings; a report definition is
// saved from them and loaded back. Each menu click makes a new window, which lives until the
// program ends (closing only hides it).
class TBrevnikMain : public ui::Form {
public:
    // the session the window works on, handed by its opener
    TMainFormDati& Sesija;
    TBrevnikMain(QWidget* owner, TMainFormDati& dati, const QString& vardnica, const QString& datuBaze,
                 const QString& vardnicasBaze, const QString& virsraksts, bool utf8);
    ~TBrevnikMain() override;

    const BrevnikStavoklis& stavoklis() const { return m_s; }
    const Vardnica& vardnica() const { return m_v; }
    QString atceretaisFails() const { return m_fails; }
    // The shared database's text is UTF8 (the spreadsheet output reads it).
    bool utf8() const { return m_utf8; }
    const QString& datuBaze() const { return m_datuBaze; }

    void btSaveClick();
    void LoadFromSQL();
    // Runs the report: its definition written, its rows shown in the browse, and once confirmed
    // the chosen output.
    void MakeAtskaite();

protected:
    void created() override;
    void activated() override;
    bool closing() override;
    bool cancelEntry() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void FormActivate();
    void ieladetKoku();
    void paraditSarakstus();
    void paraditFiltru();
    void FiltraTiklsSelectCell(int kolonna, int rinda);
    void PasleptRedaktorus();
    void stavoklisNoLogiem();
    void iestatijumiLogos(const BrevnikIestatijumi& i);
    BrevnikIestatijumi iestatijumiNoLogiem() const;
    void rdOutputFileClick(int i);
    void atjaunotKomandas();
    void kluda(const QString& teksts);
    void parslegtMezglu(QTreeWidgetItem* it);
    void ailesPaartotas();
    int tekosaFiltraRinda() const;
    void klasifikatoraSaraksts(const MyRec& r);
    // The chosen columns, their sort, sum and group ticks and the filter rows, as compared with what
    // the last save or load left.
    QStringList darbs() const;

    QString m_vardnicasTabula, m_datuBaze, m_vardnicasBaze;
    bool m_utf8;
    QString m_fails;
    BrevnikStavoklis m_s;
    Vardnica m_v;
    std::unique_ptr<db::Connection> m_savaVardnica;
    QPointer<TBrevnikBrowse> m_browse; // made at the first run, a child window going with this one
    void DrukatAtskaiti(const BrevnikDefinicija& d);
    bool m_ieladets = false;
    bool m_zimeSarakstus = false;
    int m_piemersRinda = -1;   // the filter row whose cell an editor is over
    QStringList m_saglabatais; // darbs() at the last save or load

    QWidget* pnlIzveletieLauki;
    QListWidget* lstAtlasesEkrans;
    QPushButton *btAtskaite, *btOpen, *btSave, *btClose;
    QSplitter* Splitter1;
    QTabWidget* IzvelesLappuses;
    QTreeWidget* trLauki;
    QListWidget *chklstKartotPec, *chklstSumet, *chklstGrupet;
    QTableWidget* FiltraTikls;
    QComboBox *cboLauks, *cboIzteksme, *cboPiemers, *DBLPiemers;
    QLineEdit* edPiemers;
    QPushButton *IevetotJaunuFiltru, *DzestFiltru, *VaiFiltru, *IekavaFiltrs;
    QLabel* StatusBar1;
    ui::RadioGroup *SummesanaFlag, *shLapasFormats, *rdOutputFile;
    QCheckBox* SummesanaStarpsumma;
    QLineEdit *Virsraksts1, *Virsraksts2, *Virsraksts3, *Paraksts1, *NameDBF, *shDecimalSk;
};

// Whether a builder window exists.
bool IrBrevnikLogs();
// A new builder window (the main menu's free-form items).
TBrevnikMain* JaunsBrevnikMain(QWidget* owner, TMainFormDati& dati, const QString& vardnica,
                               const QString& datuBaze, const QString& vardnicasBaze,
                               const QString& virsraksts, bool utf8);
