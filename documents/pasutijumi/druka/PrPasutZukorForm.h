#pragma once
#include "documents/pasutijumi/druka/PasutFiksetaForma.h"

// The order with volume and weight: new purchase prices and sums, litres and gross weight per line, the goods
// name with its certificate.
class TPrPasutZukor : public TPasutFiksetaForma {
public:
    explicit TPrPasutZukor(db::Connection& db)
        : TPasutFiksetaForma(db, QStringLiteral("PrPasutZukor"), QStringLiteral("PrPasutZukor"),
                             Veids::Zukor) {}
};
