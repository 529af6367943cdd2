#pragma once
#include "reports/goods/CenuLapa.h"

// The price list with the volume and the pieces in a package, by goods group.
class TPrPriceListTilpIep : public TPrCenuLapa {
public:
    explicit TPrPriceListTilpIep(db::Connection& db);

protected:
    QString IzvelesSaraksts(const QString& cena) const override;
};
