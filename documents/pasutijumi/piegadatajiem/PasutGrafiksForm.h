#pragma once
#include "documents/pasutijumi/piegadatajiem/PasutGrafiksDati.h"
#include "platform/db/MemTable.h"
#include "platform/ui/Form.h"

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTimer;
namespace ui {
class Grid;
class RadioGroup;
} // namespace ui

// "Pasūtījumu grafiks": when each client's scheduled order falls due in the period and, per
// assortment department, whether it was made, is late, was sent or will not be sent; a live board
// rebuilt on a timer. The register hands its current order's department as the property "IsNodala".
class TPasutGrafiks : public ui::Form {
public:
    explicit TPasutGrafiks(QWidget* owner);
    ~TPasutGrafiks() override;

    int IsNodala = 0;

    void VeidotSarakstu();
    void btAutoPasutClick();
    void AtzmeNestspastjumu1Click();
    void btExpCSVClick();
    void Ietdana1Click();
    void IeladetAtjaunosanasLaiku();
    // The list file the board keeps in the report folder.
    static QString SarakstaFails();

    QComboBox *cmbNodalas = nullptr, *cmbPiegVeids = nullptr, *cmbKlients = nullptr, *cmbStatusi = nullptr;
    QCheckBox* chkVisiKlienti = nullptr;
    QDateEdit *dtDatNo = nullptr, *dtDatLidz = nullptr;
    ui::RadioGroup* rdPeriods = nullptr;
    QPushButton *btNodalas = nullptr, *spFaktPiegVeids = nullptr, *btAutoPasut = nullptr, *btExpCSV = nullptr,
                *brPrint = nullptr, *btClose = nullptr;
    ui::Grid* grdGrafiks = nullptr;
    QTimer* tmRefresh = nullptr;
    QAction *Pastjumspiegdtjamnopircjupastujuma1 = nullptr, *Virselpastjums1 = nullptr, *Ietdana1 = nullptr,
            *AtzmeNestspastjumu1 = nullptr;
    db::MemTable cdsGrafiks;
    GrafikaSaraksts Saraksts;

protected:
    void activated() override;

private:
    GrafikaAtlase atlase() const;
    const GrafikaSarakstaRinda* tekosaRinda() const;
    void iestatitPeriodu();
    void aizpilditNodalas();
    void aizpilditPiegVeidus();
    void nonemtAtzimes();
    void atlasitAr(QComboBox* c, int veids);
    void pogas();
    bool m_buveju = false;
    // The shared selection dialog marks entries in their text ("name<blanks>|key|X"); these hidden
    // twins of the department and delivery-kind choices carry that form, the visible ones the names.
    QComboBox *m_nodalasAtz = nullptr, *m_piegVeidsAtz = nullptr;
};

// "Pasūtījuma grafika iestādījumi": the board's refresh interval in seconds.
class TPasutGrafiksConfig : public ui::Form {
public:
    explicit TPasutGrafiksConfig(QWidget* owner);
    QLineEdit* edRefreshTime = nullptr;
    QPushButton* OK = nullptr;

protected:
    void activated() override;
};

QWidget* GetPasutGrafiks(QWidget* owner);
extern TPasutGrafiks* PasutGrafiks;
