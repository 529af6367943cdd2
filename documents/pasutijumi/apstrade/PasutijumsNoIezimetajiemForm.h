#pragma once
#include "platform/ui/Form.h"

class TMainFormDati;
class QCheckBox;
class QLineEdit;
class QPushButton;
namespace ui {
class RadioGroup;
}

// "Pasūtījums no iezīmētajiem pasūtījumie": one new order from the orders marked in the register. The
// register sets the properties "IezimetieISN", "KlientaISN", "NodalasISN" and "TekosaisPasutijums"
// before showing it, and "DrikstMainitVeidu" (the edit right of orders).
class TPasutijumsNoIezimetajiem : public ui::Form {
public:
    TPasutijumsNoIezimetajiem(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;
    ~TPasutijumsNoIezimetajiem() override;

    int IsKlients = 0, IsNodala = 0;
    QLineEdit *shNodala = nullptr, *shKlients = nullptr;
    QPushButton *btNodala = nullptr, *btKlients = nullptr, *btVeidot = nullptr, *btClose = nullptr;
    QCheckBox* chkKopetNodaluUz = nullptr;
    ui::RadioGroup* rdMainitVeidu = nullptr;

    void btVeidotClick();

protected:
    void showEvent(QShowEvent* e) override;
};

QWidget* GetPasutijumsNoIezimetajiem(QWidget* owner, TMainFormDati& dati);
extern TPasutijumsNoIezimetajiem* PasutijumsNoIezimetajiem;
