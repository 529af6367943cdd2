#pragma once
#include "documents/pasutijumi/druka/PasutFiksetaForma.h"

// The car order: the client's structural unit is the car (model, chassis and registration number), prices
// with VAT after the discount and four contract clauses; an order without a car has no lines.
class TPrAutoPasut : public TPasutFiksetaForma {
public:
    explicit TPrAutoPasut(db::Connection& db)
        : TPasutFiksetaForma(db, QStringLiteral("PrAutoPasut"), QStringLiteral("Automašīnas pasūtījums"),
                             Veids::Auto) {}
};
