#pragma once
#include "documents/pasutijumi/druka/PasutFiksetaForma.h"

// The order with litres per unit and per line and their total.
class TPrPasutWombar : public TPasutFiksetaForma {
public:
    explicit TPrPasutWombar(QWidget* owner)
        : TPasutFiksetaForma(owner, QStringLiteral("PrPasutWombar"), QStringLiteral("Pasūtījums"),
                             Veids::Wombar) {}
};

TPrPasutWombar* GetPrPasutWombar(QWidget* owner);
extern TPrPasutWombar* PrPasutWombar;
