#pragma once
#include "documents/apmaksas/MaksUzdevumi.h"
#include "platform/ui/Form.h"

class TMainFormDati;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTableWidget;
namespace ui {
class RadioGroup;
}

// "Atlasat maksājuma uzdevumus apmaksai": the payment orders to suppliers, paid, deleted or written
// to a bank's payment-order file.
class TMaksUzdevumuAtlase : public ui::Form {
public:
    TMaksUzdevumuAtlase(QWidget* owner, TMainFormDati& dati);
    ~TMaksUzdevumuAtlase() override;
    TMainFormDati& Sesija;

    // Fills the lists and the list of orders again, today as the payment date.
    void Sagatavot();
    void AtjaunotMaksUzdSarakstu();
    void RaditAtlasitoSummu();
    QList<MaksUzdevums> Atzimetie() const;

    void btVeiktApmaksuClick();
    void btDzestClick();
    void btAtlasitVisusClick();
    enum class Fails { SwedLV, Parex, Rietumu, FidaVista, ISO };
    void Eksportet(Fails f);

    QList<MaksUzdevums> Saraksts;
    QTableWidget* MaksDokGRD = nullptr;
    QComboBox *cmbBankasRekviziti = nullptr, *cmbApmVeidi = nullptr, *N_DEPART_Cmb = nullptr;
    QDateEdit* shApmDatums = nullptr;
    ui::RadioGroup* grpAttelVeids = nullptr;
    QLabel* shAtlasitaSumma = nullptr;
    QPushButton *btVeiktApmaksu = nullptr, *btDzest = nullptr, *btAtlasitVisus = nullptr, *btClose = nullptr,
                *DzestNodaluAtlsi = nullptr;
    QPushButton *btSwedLV = nullptr, *btParex = nullptr, *btRietumuBanka = nullptr, *btFiDAViSTa = nullptr,
                *btISO = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    db::Connection& m_c;
};
