#pragma once
#include "reports/declarations/PVN1Dati.h"
#include "reports/goods/frame/PrAtskaite.h"

// Part I of the VAT return appendix PVN 1, input VAT on goods and services bought in the country: the
// period's receiving waybills from 150 EUR net one by one, smaller ones summed per supplier from 150 EUR
// and the rest on one line; every run writes the same rows as "EDS_PVN_1_1000.XML" in the report folder.
class TPrPVN_1_1000 : public TPrAtskaite {
public:
    explicit TPrPVN_1_1000(db::Connection& db);

    int Apstiprinasana = 0;
    const std::vector<PVN1Rinda>& Rindas() const { return m_dati; }
    // The file of the last run; empty when it could not be written.
    QString XmlFails;

protected:
    void PirmsVaicajuma() override { NavVaicajuma = true; }
    QString BazesSql() const override { return {}; }
    db::ColumnList Kolonnas() const override { return {}; }
    QString OrderBy(int) const override { return {}; }
    void Sagatavot() override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;

private:
    rep::MemRows m_rindas;
    std::vector<PVN1Rinda> m_dati;
};
