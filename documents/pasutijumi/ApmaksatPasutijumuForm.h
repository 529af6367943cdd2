#pragma once
#include "dialogs/ApmaksasForma.h"

class TMainFormDati;

// "Pasūtījumu apmaksa": up to three payments against the current order. The caller loads it with the
// order's key, the preset payment kind and the direction (1 an order to a supplier, 2 the others)
// before each showing; loading offers the order's unpaid rest. Made on first use by the orders
// register and kept.
class TApmaksatPasutijumu : public TApmaksasForma {
public:
    TApmaksatPasutijumu(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;

    void Ieladet(int pasutijums, int apmaksasVeids, int virziens);
    // Writes the payments and closes; a refused date keeps the window open.
    void btApmaksatClick();

private:
    int m_pasutijums = 0, m_virziens = 2;
};

TApmaksatPasutijumu* GetApmaksatPasutijumu(QWidget* owner, TMainFormDati& dati);
extern TApmaksatPasutijumu* ApmaksatPasutijumu;
