#pragma once
#include "reports/goods/CenuLapa.h"

// The price list with the volume and the pieces in a package, by goods group.
class TPrPriceListTilpIep : public TPrCenuLapa {
public:
    explicit TPrPriceListTilpIep(QWidget* owner);

protected:
    QString IzvelesSaraksts(const QString& cena) const override;
};

// The hub's form: created on first use with the hub as its owner and kept.
extern TPrPriceListTilpIep* PrPriceListTilpIep;
TPrPriceListTilpIep* GetPrPriceListTilpIep(QWidget* owner);
