#pragma once
#include "documents/pasutijumi/piegadatajiem/PasutPiegNoMinimumaDati.h"
#include "documents/pasutijumi/piegadatajiem/PiegPasutijumaPanelis.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Form.h"
#include <memory>

class TMainFormDati;
class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QStatusBar;
namespace ui {
class Grid;
class RadioGroup;
} // namespace ui

// "PASŪTĪJUMI PIEGĀDĀTĀJIEM NO PREČU MINIMUMA": the goods of one department with the quantity to
// order by the mode (minimums, sales, transfer from sales, sales and buyers' orders), and the
// order of a chosen supplier they go into. Opened modally by the orders register; one instance.
class TPasutPiegNoMinimuma : public ui::Form {
public:
    TPasutPiegNoMinimuma(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;
    ~TPasutPiegNoMinimuma() override;

    int Rezims = 1;
    int IsNodala = 0, IsNodalaUz = 0, IsPrGrupa = 0, IsPiegadatajs = 0, PasPiegSk = 0;
    QString Kartiba;

    void ShowGridPrecSar();
    void CloseGridPrecSar();
    bool PievienotPasutijumam();
    // The department the list is for: the department box's key.
    int Nodala() const;

    QMenuBar* MainMenu1 = nullptr;
    QAction *trmeklana1 = nullptr, *Sarakstusakrtotpreugrupuaszovadenosaukumskrtb1 = nullptr,
            *Aprinemtnostjaupasttopiegdtjiem1 = nullptr;
    QPushButton *btPrecuGrupa = nullptr, *btPiegadatajs = nullptr, *btUzPasut = nullptr,
                *btUzPasutAuto = nullptr, *btAtskaite = nullptr, *btClose = nullptr;
    QLineEdit *shPrecuGrupa = nullptr, *shPiegadatajs = nullptr, *shAtrArtikuls = nullptr,
              *edValuta = nullptr, *edKoeficients = nullptr;
    QCheckBox *chkVisiPrgrupas = nullptr, *chkVisiPiegadataji = nullptr, *chkApaksgrupas = nullptr,
              *chkMekletPecEnter = nullptr, *chkFiltrs = nullptr, *chkLautLabotCenu = nullptr;
    QComboBox *cmbNodalas = nullptr, *cmbPasutNr = nullptr;
    ui::RadioGroup* rgApalosana = nullptr;
    QGroupBox* grPeriods = nullptr;
    QDateEdit *dtNo = nullptr, *dtLidz = nullptr;
    ui::Grid* grdPasPiegPrecSar = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    db::DataSet qSaraksts;
    // the right half: the client's orders and the chosen one's lines
    PiegPasutijumaPanelis Panelis;

protected:
    void created() override;
    void activated() override;
    void showEvent(QShowEvent* e) override;

private:
    void veidotKreiso(QWidget* puse);
    void veidotLabo(QWidget* puse);
    void lasitIestatijumus();
    void saglabatIestatijumus();
    void iestatitRezimu();
    void ieladetNodalas();
    void aprekinat(db::DataSet& ds);
    void pecRindas();
    void meklet(bool enter);
    void izveletiesPiegadataju();
    void btUzPasutAutoClick();
    void ieslegtKomandas();
    std::unique_ptr<MinimumaAprekins> m_aprekins;
    PrecuSummas m_realizets, m_pirc;
};

TPasutPiegNoMinimuma* RaditPasutPiegNoMinimuma(QWidget* owner, TMainFormDati& dati);
QWidget* GetPasutPiegNoMinimuma(QWidget* owner, TMainFormDati& dati);
extern TPasutPiegNoMinimuma* PasutPiegNoMinimuma;
