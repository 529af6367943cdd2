#pragma once
#include "reports/declarations/PVN1Dati.h"
#include "reports/declarations/PVNPielikumaForma.h"

// Part III of the VAT return appendix PVN 1, output VAT on goods and services supplied: the period's sales
// waybills from 150 EUR net one by one, smaller ones summed per client from 150 EUR and the rest on one
// line; every run writes the same rows as "EDS_PVN_3_1000.XML" in the report folder.
class TPrPVN_3_1000 : public TPVNPielikums {
public:
    explicit TPrPVN_3_1000(db::Connection& db);
    const std::vector<PVN1Rinda>& Rindas() const { return m_dati; }

protected:
    void Sagatavot() override;

private:
    std::vector<PVN1Rinda> m_dati;
};
