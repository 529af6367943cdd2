#pragma once
#include "documents/pasutijumi/druka/RekinsNoPasutijuma.h"

// The English invoice in euro for one customer firm, signed by the user who printed it.
class TPrPasutHelvorn : public TRekinsNoPasutijuma {
public:
    explicit TPrPasutHelvorn(db::Connection& db)
        : TRekinsNoPasutijuma(db, QStringLiteral("PrPasutHelvorn"), QStringLiteral("INVOICE"),
                              Veids::Invoice) {}
};
