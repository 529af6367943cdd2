#pragma once
#include "documents/izrakstisana/druka/FendrikForma.h"

// The English invoice of the fourth form with the buyer only. RekinaVeids 1: the buyer's code as
// "VAT no:" and the 0 % footnote; 2: "Reg no:" and the default VAT rate, no footnote. The totals are
// the sums of the lines whatever the rate.
class TPrInvoiceFendrik : public TFendrikForma {
public:
    explicit TPrInvoiceFendrik(db::Connection& db);

    int RekinaVeids = 1;

protected:
    void FormasDala() override;
};
