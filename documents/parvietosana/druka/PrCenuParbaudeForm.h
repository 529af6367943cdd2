#pragma once
#include "common/output/DrukasForma.h"

// "CENU NESAKRITĪBAS PĀRBAUDE": the lines of one transfer whose sale price with VAT differs in cents
// from the goods' first sale price. When its preview closes, the register offers the transfer's prices
// as the new catalogue prices (ParvPiedavatParcenosanu).
class TPrCenuParbaude : public TDrukasForma {
public:
    explicit TPrCenuParbaude(db::Connection& db);

    int PavadzISN = 0; // or the run value of that name

    void QuickRep1BeforePrint() override;
};
