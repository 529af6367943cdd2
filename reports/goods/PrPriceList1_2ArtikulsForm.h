#pragma once
#include "reports/goods/CenuLapa.h"

// The price list with the first and second article and the pieces in a package and on a pallet, by
// goods group.
class TPrPriceList1_2Artikuls : public TPrCenuLapa {
public:
    explicit TPrPriceList1_2Artikuls(QWidget* owner);

protected:
    QString IzvelesSaraksts(const QString& cena) const override;
};

// The hub's form: created on first use with the hub as its owner and kept.
extern TPrPriceList1_2Artikuls* PrPriceList1_2Artikuls;
TPrPriceList1_2Artikuls* GetPrPriceList1_2Artikuls(QWidget* owner);
