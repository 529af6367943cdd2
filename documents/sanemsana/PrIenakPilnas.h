#pragma once
#include "documents/sanemsana/PrIenakForma.h"
#include "documents/sanemsana/PrIenakSaime.h"

// The full waybill with the quantity in boxes, or without sale prices: the main form's lines and costs
// with the header's totals, no VAT lines and no lock.
class TPrIenakPilna : public TPrIenakSaime {
public:
    TPrIenakPilna(QWidget* owner, PrIenakVeids veids);

    rep::Element* DTNosaukums = nullptr;

protected:
    void sagatavot() override;

private:
    PrIenakVeids m_veids;
    PrIenakIzmaksuJosla m_iz;
};

class TPrIenak_2 : public TPrIenakPilna {
public:
    explicit TPrIenak_2(QWidget* owner) : TPrIenakPilna(owner, PrIenakVeids::ArSkaituKaste) {}
};

class TPrIenakBezPardCenas : public TPrIenakPilna {
public:
    explicit TPrIenakBezPardCenas(QWidget* owner) : TPrIenakPilna(owner, PrIenakVeids::BezPardCenam) {}
};

TPrIenak_2* GetPrIenak_2(QWidget* owner);
TPrIenakBezPardCenas* GetPrIenakBezPardCenas(QWidget* owner);
extern TPrIenak_2* PrIenak_2;
extern TPrIenakBezPardCenas* PrIenakBezPardCenas;
