#pragma once
#include <QtGlobal>

// The totals of one repricing or promotion act through PARCENPAVSUM: with VAT and the VAT.
// A failing call is reported (MyErrorHandle) and leaves both 0, so the caller goes on printing.
class TParcenPavSum {
public:
    explicit TParcenPavSum(qint64 isn);
    void Aprekins();
    double Get() const { return ArPvn; }
    double Starpiba() const { return ArPvn - Pvn; } // the total without VAT

    double ArPvn = 0;
    double Pvn = 0;
    qint64 Isn = 0;
};
