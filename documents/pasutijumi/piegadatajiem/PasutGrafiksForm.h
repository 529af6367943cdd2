#pragma once
#include "documents/pasutijumi/piegadatajiem/PasutGrafiksDati.h"
#include "documents/pasutijumi/piegadatajiem/SortimIzvele.h"
#include "platform/db/MemTable.h"
#include "platform/ui/Form.h"
#include <memory>

class TMainFormDati;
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
    TPasutGrafiks(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;
    ~TPasutGrafiks() override;

    int IsNodala = 0;

    void VeidotSarakstu();
    void btAutoPasutClick();
    void AtzmeNestspastjumu1Click();
    // Hands the row to the assortment ordering window, where the order is built line by line.
    void VeidotVirselPasutijumu(const GrafikaSarakstaRinda& r);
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
    void pogas();
    bool m_buveju = false;
    std::unique_ptr<SortimIzvele> m_nodalas, m_piegVeidi;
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

QWidget* GetPasutGrafiks(QWidget* owner, TMainFormDati& dati);
extern TPasutGrafiks* PasutGrafiks;
