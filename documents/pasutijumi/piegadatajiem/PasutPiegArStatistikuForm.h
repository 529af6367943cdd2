#pragma once
#include "documents/pasutijumi/piegadatajiem/PasutPiegArStatistikuDati.h"
#include "documents/pasutijumi/piegadatajiem/PiegPasutijumaPanelis.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Form.h"
#include <array>
#include <memory>

class TMainFormDati;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QToolButton;
class QWidget;
class QMenuBar;
namespace ui {
class Grid;
class RadioGroup;
} // namespace ui

// The goods list; the current line can be calculated again on its own.
class StatistikasSaraksts : public db::DataSet {
public:
    using db::DataSet::DataSet;
    void parrekinat();
};

// "PASŪTĪJUMI PIEGĀDĀTĀJIEM AR PREČU STATISTIKU": goods with their price, stock, received and sold
// quantities in five periods and the quantity to order, and the orders to suppliers they go into.
// One instance per run; closing only hides it.
class TPasutPiegArStatistiku : public ui::Form {
public:
    TPasutPiegArStatistiku(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;
    ~TPasutPiegArStatistiku() override;

    int PasutNodala = 0;
    int Rezims = 1;
    int PrGrupa = 0, Piegadatajs = 0;
    QString Kartiba, IzveletieLauki;
    std::array<QString, 5> NodalasISN;
    JapasutaAtmina Atmina;

    void MakeSQL();
    bool AddToPasutCurrent();
    // The inputs of the figures as the controls hold them now.
    StatistikasIevade Ievade() const;

    QTabWidget* pgLappuse = nullptr;
    QWidget *tabZovade = nullptr, *tabPasutijumi = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QPushButton *btPrecuGrupa = nullptr, *btPiegadatajs = nullptr, *btUzPasut = nullptr,
                *btUzPasutAuto = nullptr, *btAtverums = nullptr, *btExpCSV = nullptr, *btRefresh = nullptr,
                *btClose = nullptr;
    QLineEdit *shPrecuGrupa = nullptr, *shPiegadatajs = nullptr, *shAtrArtikuls = nullptr,
              *edPasutDienas = nullptr, *edJapasuta = nullptr;
    QCheckBox *chkVisiPrgrupas = nullptr, *chkVisiPiegadataji = nullptr, *chkFiltrs = nullptr,
              *chkRangs = nullptr, *chkIekrasot2Papildgrupu = nullptr;
    QComboBox *cmbRangs = nullptr, *cmbIekrasot2Papildgrupu = nullptr, *cmbPasutNr = nullptr;
    // the orders tab
    PiegPasutijumaPanelis Panelis;
    ui::RadioGroup* rdAktivsNeaktivs = nullptr;
    std::array<QDateEdit*, 5> dtDatNo{}, dtDatLidz{};
    std::array<QToolButton*, 5> spNodalas{};
    ui::Grid* grdPasPiegStatistikaPrecSar = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    StatistikasSaraksts sqlSaraksts;

protected:
    void created() override;
    void activated() override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void veidotZovade();
    void veidotPasutijumi();
    void lasitIestatijumus();
    void saglabatIestatijumus();
    void aprekinat(db::DataSet& ds);
    void pecRindas();
    void edJapasutaExit();
    void atraMeklesana();
    void izveletiesGrupu();
    void izveletiesPiegadataju();
    void izveletiesNodalas(int k);
    void izveletiesKolonnas();
    void btUzPasutAutoClick();
    void btExpCSVClick();
    void ieslegtKomandas();
    std::unique_ptr<StatistikasAprekins> m_aprekins;
    bool m_japasutaMainits = false;
};

TPasutPiegArStatistiku* RaditPasutPiegArStatistiku(QWidget* owner, TMainFormDati& dati);
QWidget* GetPasutPiegArStatistiku(QWidget* owner, TMainFormDati& dati);
extern TPasutPiegArStatistiku* PasutPiegArStatistiku;
