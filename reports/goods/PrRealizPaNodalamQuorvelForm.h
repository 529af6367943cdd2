#pragma once
#include "reports/goods/RealizIzkartojums.h"
#include "reports/goods/RealizPrecGrupDati.h"
#include "reports/ramis/PrAtskaite.h"

#include <QHash>
#include <array>

// The goods with current stock in the chosen departments: the stock, and the quantity sold in the period
// in each of up to 14 chosen departments (a column each, in the departments' key order, the names
// turned upwards) with its total; "PrRealizPaNodalamQuorvel.XLSX" on every run. No stopwatch.
class TPrRealizPaNodalamQuorvel : public TPrAtskaite {
public:
    explicit TPrRealizPaNodalamQuorvel(db::Connection& db);

    static constexpr int NodKolonnas = 14;
    db::Condition NodaluIsnWhere;

    void UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) override;
    // The departments of the columns of the last run.
    const std::vector<qint64>& KolonnuNodalas() const { return m_kolonnuNodalas; }

protected:
    void PirmsVaicajuma() override;
    QString BazesSql() const override;
    db::ColumnList Kolonnas() const override;
    std::vector<const db::Condition*> Nosacijumi() const override;
    QString OrderBy(int kartosana) const override;
    void Parametri() override {}
    QString EksportaFails() const override { return QStringLiteral("PrRealizPaNodalamQuorvel.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;
    QString NosaukumaLauks() const override { return {}; }

private:
    // the result columns the rows read, in this order
    enum { KolIsPrece, KolArtikuls, KolPrece, KolAtlikums, KolKopaRealiz, KolRealiz1 };
    RezultataKolonnas m_kolonnas{[] {
        QStringList l = {QStringLiteral("ISPRECE"), QStringLiteral("ARTIKULS"), QStringLiteral("PRECE"),
                         QStringLiteral("ATLIKUMS"), QStringLiteral("KopaRealiz")};
        for (int i = 1; i <= NodKolonnas; ++i)
            l << QStringLiteral("Realiz_%1").arg(i);
        return l;
    }()};
    std::vector<QString> m_kolonnuVardi; // Realiz_1 …
    std::vector<qint64> m_kolonnuNodalas;
    QHash<qint64, std::array<double, NodKolonnas>> m_realizacija; // per goods item, per column
};
