#pragma once
#include "documents/pasutijumi/druka/PasutFiksetaForma.h"

// The order with a price-with-VAT column before and after the discount, the stored totals and the amount in
// words.
class TPrPasutDromlin : public TPasutFiksetaForma {
public:
    explicit TPrPasutDromlin(db::Connection& db)
        : TPasutFiksetaForma(db, QStringLiteral("PrPasutDromlin"), QStringLiteral("PrPasutDromlin"),
                             Veids::Dromlin) {}
};
