#pragma once
#include "documents/pasutijumi/druka/PasutAngliskaForma.h"

// The order in English with the article the line asks for, pieces per box and quantity.
class TPrAngliski : public TPasutAngliskaForma {
public:
    explicit TPrAngliski(db::Connection& db)
        : TPasutAngliskaForma(db, QStringLiteral("PrAngliski"), QStringLiteral("RĒĶINS"), Veids::Angliski) {}
};
