#pragma once
#include "reports/goods/CenuLapa.h"

// The price list with the first and second article and the pieces in a package and on a pallet, by
// goods group.
class TPrPriceList1_2Artikuls : public TPrCenuLapa {
public:
    explicit TPrPriceList1_2Artikuls(db::Connection& db);

protected:
    QString IzvelesSaraksts(const QString& cena) const override;
};
