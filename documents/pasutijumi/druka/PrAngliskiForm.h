#pragma once
#include "documents/pasutijumi/druka/PasutAngliskaForma.h"

// The order in English with the article the line asks for, pieces per box and quantity.
class TPrAngliski : public TPasutAngliskaForma {
public:
    explicit TPrAngliski(QWidget* owner)
        : TPasutAngliskaForma(owner, QStringLiteral("PrAngliski"), QStringLiteral("RĒĶINS"),
                              Veids::Angliski) {}
};

TPrAngliski* GetPrAngliski(QWidget* owner);
extern TPrAngliski* PrAngliski;
