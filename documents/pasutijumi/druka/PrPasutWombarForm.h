#pragma once
#include "documents/pasutijumi/druka/PasutFiksetaForma.h"

// The order with litres per unit and per line and their total.
class TPrPasutWombar : public TPasutFiksetaForma {
public:
    explicit TPrPasutWombar(db::Connection& db)
        : TPasutFiksetaForma(db, QStringLiteral("PrPasutWombar"), QStringLiteral("Pasūtījums"),
                             Veids::Wombar) {}
};
