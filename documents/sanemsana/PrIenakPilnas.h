#pragma once
#include "documents/sanemsana/PrIenakForma.h"
#include "documents/sanemsana/PrIenakSaime.h"

// The full waybill with the quantity in boxes, or without sale prices: the main form's lines and costs
// with the header's totals, no VAT lines and no lock.
class TPrIenakPilna : public TPrIenakSaime {
public:
    TPrIenakPilna(db::Connection& db, PrIenakVeids veids);

    rep::Element* DTNosaukums = nullptr;

protected:
    void sagatavot() override;

private:
    PrIenakVeids m_veids;
    PrIenakIzmaksuJosla m_iz;
};

class TPrIenak_2 : public TPrIenakPilna {
public:
    explicit TPrIenak_2(db::Connection& db) : TPrIenakPilna(db, PrIenakVeids::ArSkaituKaste) {}
};

class TPrIenakBezPardCenas : public TPrIenakPilna {
public:
    explicit TPrIenakBezPardCenas(db::Connection& db) : TPrIenakPilna(db, PrIenakVeids::BezPardCenam) {}
};
