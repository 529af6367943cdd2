#pragma once
#include "common/output/DrukasFormasLogs.h"

// "CENU NESAKRITĪBAS PĀRBAUDE": the lines of one transfer whose sale price with VAT differs in cents
// from the goods' first sale price. When its preview closes, a user with the new right of repricing
// acts is offered the transfer's prices as the new catalogue prices, department by department (not
// where prices are kept per department).
class TPrCenuParbaude : public TDrukasFormasLogs {
public:
    explicit TPrCenuParbaude(QWidget* owner);

    int PavadzISN = 0; // or the property of that name

    void QuickRep1BeforePrint() override;
    void QuickRep1AfterPreview();
};

TPrCenuParbaude* GetPrCenuParbaude(QWidget* owner);
extern TPrCenuParbaude* PrCenuParbaude;
