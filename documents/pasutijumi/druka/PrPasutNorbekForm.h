#pragma once
#include "documents/pasutijumi/druka/PasutFiksetaForma.h"

// The order with the 1st and 2nd article and the kind count times the count per kind from the line note.
class TPrPasutNorbek : public TPasutFiksetaForma {
public:
    explicit TPrPasutNorbek(db::Connection& db)
        : TPasutFiksetaForma(db, QStringLiteral("PrPasutNorbek"), QStringLiteral("Pasūtījums"),
                             Veids::Norbek) {}
};
