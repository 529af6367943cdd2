#pragma once
#include "documents/pasutijumi/druka/RekinsNoPasutijuma.h"

// The English invoice in euro for one customer firm, signed by the user who printed it.
class TPrPasutHelvorn : public TRekinsNoPasutijuma {
public:
    explicit TPrPasutHelvorn(QWidget* owner)
        : TRekinsNoPasutijuma(owner, QStringLiteral("PrPasutHelvorn"), QStringLiteral("INVOICE"),
                              Veids::Invoice) {}
};

TPrPasutHelvorn* GetPrPasutHelvorn(QWidget* owner);
extern TPrPasutHelvorn* PrPasutHelvorn;
