#pragma once
#include "documents/pasutijumi/druka/PasutFiksetaForma.h"

// The order with the 1st and 7th article (or the 3rd and 4th) and no sums; the title and the firm head
// every page after the first.
class TPrPasut_1_7Artik : public TPasutFiksetaForma {
public:
    explicit TPrPasut_1_7Artik(db::Connection& db)
        : TPasutFiksetaForma(db, QStringLiteral("PrPasut_1_7Artik"),
                             QStringLiteral("pasūtījumi ar 1 un 7 artikulu"), Veids::Artik17) {
        m_artikuli34 = &Artikuli3un4;
    }

    bool Artikuli3un4 = false;
};
