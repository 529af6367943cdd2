#pragma once
#include "documents/pasutijumi/druka/PasutDrukasForma.h"

#include "common/data/Accessors.h"

// "PASŪTĪJUMI PIEGĀDĀTĀJIEM NO REALIZĒTĀ": the minimum ordering window's suggestion list as it stands,
// each goods with what all departments sold of it in the period, and the totals to order.
class TPrPasutPiegad : public TPasutDrukasForma {
public:
    explicit TPrPasutPiegad(db::Connection& db);

    PrPasutPiegadIevade Ievade;

    void QuickRep1BeforePrint() override;

private:
    rep::MemRows m_rindas;
};
