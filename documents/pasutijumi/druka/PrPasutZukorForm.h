#pragma once
#include "documents/pasutijumi/druka/PasutFiksetaForma.h"

// The order with volume and weight: new purchase prices and sums, litres and gross weight per line, the goods
// name with its certificate.
class TPrPasutZukor : public TPasutFiksetaForma {
public:
    explicit TPrPasutZukor(QWidget* owner)
        : TPasutFiksetaForma(owner, QStringLiteral("PrPasutZukor"), QStringLiteral("PrPasutZukor"),
                             Veids::Zukor) {}
};

TPrPasutZukor* GetPrPasutZukor(QWidget* owner);
extern TPrPasutZukor* PrPasutZukor;
