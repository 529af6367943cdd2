#pragma once
#include "documents/pasutijumi/druka/PasutAngliskaForma.h"

// The order in English with the net price of each line and the goods picture.
class TPrPasutBilde : public TPasutAngliskaForma {
public:
    explicit TPrPasutBilde(db::Connection& db)
        : TPasutAngliskaForma(db, QStringLiteral("PrPasutBilde"), QStringLiteral("PASŪTĪJUMS"),
                              Veids::Bilde) {}
};
