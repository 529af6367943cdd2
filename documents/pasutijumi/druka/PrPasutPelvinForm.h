#pragma once
#include "documents/pasutijumi/druka/PasutAngliskaForma.h"

// The packing list: each line in whole packages and single pieces, the delivery address and a blank column
// for the packer's notes.
class TPrPasutPelvin : public TPasutAngliskaForma {
public:
    explicit TPrPasutPelvin(db::Connection& db)
        : TPasutAngliskaForma(db, QStringLiteral("PrPasutPelvin"), QStringLiteral("PASŪTĪJUMS"),
                              Veids::Pelvin) {}
};
