#pragma once
#include "documents/pasutijumi/druka/PasutAngliskaForma.h"

// The order in English with the net price of each line and the goods picture.
class TPrPasutBilde : public TPasutAngliskaForma {
public:
    explicit TPrPasutBilde(QWidget* owner)
        : TPasutAngliskaForma(owner, QStringLiteral("PrPasutBilde"), QStringLiteral("PASŪTĪJUMS"),
                              Veids::Bilde) {}
};

TPrPasutBilde* GetPrPasutBilde(QWidget* owner);
extern TPrPasutBilde* PrPasutBilde;
