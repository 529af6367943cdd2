#pragma once
#include "reports/declarations/PVNAtskaitesDati.h"
#include "reports/ramis/PrAtskaite.h"

// "PIELIKUMS PIE PVN ATSKAITES": the input tax of the period per supplier document, with each partner's
// total (partners apart by key, namesakes too) and the annex's total. It prints only and leaves no file.
class TPrPVNAtskaite : public TPrAtskaite {
public:
    explicit TPrPVNAtskaite(db::Connection& db);

    int Apstiprinasana = 0;
    int AtskaitesForma = 0;

    const std::vector<PVNAtskaitesRinda>& Rindas() const { return m_dati; }

protected:
    void PirmsVaicajuma() override { NavVaicajuma = true; }
    QString BazesSql() const override { return {}; }
    db::ColumnList Kolonnas() const override { return {}; }
    QString OrderBy(int) const override { return {}; }
    void Sagatavot() override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;

private:
    rep::MemRows m_rindas;
    std::vector<PVNAtskaitesRinda> m_dati;
};
