#pragma once
#include "reports/declarations/PVN2Dati.h"
#include "reports/declarations/PVNPielikumaForma.h"

// Input VAT on goods and services received from other EU states: one line per receiving waybill of
// transaction kind 5 to 7, its VAT at the firm's default rate and its amount in the invoice's currency;
// every run writes the same rows as "EDS_PVN_2_1000.DUF" in the report folder.
class TPrPVN_2_1000 : public TPVNPielikums {
public:
    explicit TPrPVN_2_1000(db::Connection& db);
    const std::vector<PVN2Rinda>& Rindas() const { return m_dati; }

protected:
    void Sagatavot() override;

private:
    std::vector<PVN2Rinda> m_dati;
};
