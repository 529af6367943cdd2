#pragma once
#include "documents/pasutijumi/druka/PasutFiksetaForma.h"

// The order with a price-with-VAT column before and after the discount, the stored totals and the amount in
// words.
class TPrPasutDromlin : public TPasutFiksetaForma {
public:
    explicit TPrPasutDromlin(QWidget* owner)
        : TPasutFiksetaForma(owner, QStringLiteral("PrPasutDromlin"), QStringLiteral("PrPasutDromlin"),
                             Veids::Dromlin) {}
};

TPrPasutDromlin* GetPrPasutDromlin(QWidget* owner);
extern TPrPasutDromlin* PrPasutDromlin;
