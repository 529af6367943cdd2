#pragma once
#include "documents/pasutijumi/druka/RekinsNoPasutijuma.h"

// The order-invoice the buyer signs as an order.
class TPrPasutRekNoPasut : public TRekinsNoPasutijuma {
public:
    explicit TPrPasutRekNoPasut(QWidget* owner)
        : TRekinsNoPasutijuma(owner, QStringLiteral("PrPasutRekNoPasut"), QStringLiteral("RĒĶINS"),
                              Veids::Rekins) {}
};

TPrPasutRekNoPasut* GetPrPasutRekNoPasut(QWidget* owner);
extern TPrPasutRekNoPasut* PrPasutRekNoPasut;
