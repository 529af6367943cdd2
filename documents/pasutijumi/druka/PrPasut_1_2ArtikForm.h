#pragma once
#include "documents/pasutijumi/druka/PasutFiksetaForma.h"

// The order with the 1st and 2nd article.
class TPrPasut_1_2Artik : public TPasutFiksetaForma {
public:
    explicit TPrPasut_1_2Artik(db::Connection& db)
        : TPasutFiksetaForma(db, QStringLiteral("PrPasut_1_2Artik"), QStringLiteral("PrPasut_1_2Artik"),
                             Veids::Artik12) {}
};
