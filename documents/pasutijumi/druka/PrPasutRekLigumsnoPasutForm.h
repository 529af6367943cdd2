#pragma once
#include "documents/pasutijumi/druka/RekinsNoPasutijuma.h"

// The order-invoice-contract with the payment due date; optionally one goods group's lines.
class TPrPasutRekLigumsnoPasutForm : public TRekinsNoPasutijuma {
public:
    explicit TPrPasutRekLigumsnoPasutForm(db::Connection& db)
        : TRekinsNoPasutijuma(db, QStringLiteral("PrPasutRekLigumsnoPasutForm"), QStringLiteral("RĒĶINS"),
                              Veids::Ligums) {}
};
