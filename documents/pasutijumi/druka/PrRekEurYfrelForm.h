#pragma once
#include "documents/pasutijumi/druka/PasutRekinaRamis.h"

// One customer's invoice with every amount twice: as the order stores it in euro and converted into
// the currency of the order's lines by the rate valid on the order date. The rate and the currency
// code come from the same (first) line.
class TPrRekEurYfrel : public TPasutRekinaRamis {
public:
    explicit TPrRekEurYfrel(db::Connection& db);

    double Kurss = 1;
    QString Valuta; // the lines' currency code; empty for euro

    void QuickRep1BeforePrint() override;
};
