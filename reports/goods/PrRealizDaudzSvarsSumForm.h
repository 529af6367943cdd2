#pragma once
#include "reports/ramis/PrAtskaite.h"

// Goods sold in the period with quantity, gross weight, amounts without and with VAT and average sale
// prices, by client (AtskaitesVeids 1: a section and a total per client) or by goods item alone; every
// printed line and client total also goes to "RealizParPrecArDaudzuUnSvaru.XLSX".
class TPrRealizDaudzSvarsSum : public TPrAtskaite {
public:
    explicit TPrRealizDaudzSvarsSum(db::Connection& db);

    int Apstiprinasana = 0; // 0 all, 1 approved, 2 not approved waybills
    int AtskaitesVeids = 1; // 1 by client, any other by goods item

protected:
    void PirmsVaicajuma() override;
    QString BazesSql() const override;
    db::ColumnList Kolonnas() const override;
    std::vector<const db::Condition*> Nosacijumi() const override;
    QString OrderBy(int kartosana) const override;
    void Parametri() override;
    QString EksportaFails() const override { return QStringLiteral("RealizParPrecArDaudzuUnSvaru.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    QString NosaukumaLauks() const override { return QStringLiteral("PRECE"); }

private:
    rep::Group* m_grupa = nullptr;
    rep::Sum *m_daudz = nullptr, *m_svars = nullptr, *m_bezPvn = nullptr, *m_arPvn = nullptr;
    bool m_klientaKopa = false; // the row being exported is a client's total
};
