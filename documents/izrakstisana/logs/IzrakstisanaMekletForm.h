#pragma once
#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TIzrakstisanaDati;
class TMainFormDati;
namespace ui {
class RadioGroup;
}

// "Pavadzīmes meklēšana": moves the register's list to the first waybill that matches.
class TIzrakstisanaMeklet : public ui::Form {
public:
    TIzrakstisanaMeklet(QWidget* owner, TMainFormDati& sesija, TIzrakstisanaDati* dati);

    int MekletKlients = 0;
    ui::RadioGroup* rdMeklet = nullptr;
    QLineEdit *MeklDatums = nullptr, *shKlients = nullptr, *MeklNrPavadz = nullptr, *shPasutNr = nullptr;
    QPushButton *btKlients = nullptr, *btMeklet = nullptr;
    QLabel* lbStatuss = nullptr;

    void rdMekletClick();
    void BtKlientsClick();
    // True when found (the window closes).
    bool btMekletClick();
    void RaditNavAtrasts();

protected:
    void activated() override;

private:
    TMainFormDati& Sesija;
    TIzrakstisanaDati* m_dati;
};
