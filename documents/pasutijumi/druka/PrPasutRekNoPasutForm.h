#pragma once
#include "documents/pasutijumi/druka/RekinsNoPasutijuma.h"

// The order-invoice the buyer signs as an order.
class TPrPasutRekNoPasut : public TRekinsNoPasutijuma {
public:
    explicit TPrPasutRekNoPasut(db::Connection& db)
        : TRekinsNoPasutijuma(db, QStringLiteral("PrPasutRekNoPasut"), QStringLiteral("RĒĶINS"),
                              Veids::Rekins) {}
};
