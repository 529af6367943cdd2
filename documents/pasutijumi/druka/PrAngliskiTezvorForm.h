#pragma once
#include "documents/pasutijumi/druka/PasutAngliskaForma.h"

// The order in English with the goods' second name and unit, the order's agent as contact person.
class TPrAngliskiTezvor : public TPasutAngliskaForma {
public:
    explicit TPrAngliskiTezvor(db::Connection& db)
        : TPasutAngliskaForma(db, QStringLiteral("PrAngliskiTezvor"), QStringLiteral("RĒĶINS"),
                              Veids::Tezvor) {}
};
