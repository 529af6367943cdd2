#pragma once
#include "reports/stock/PrGrupuLimitiAtskaite.h"

#include <QHash>
#include <QPair>
#include <QSet>

// The per-department companion of the goods-group limits report: for every goods group and
// department the current stock valued at each goods item's latest receiving price (in that
// department, else in any), against the group's limit for that department, beside the group's sales
// in the period and the turnover in days; then a line per group over all departments and a total.
class TPrPrecuGrLimitiNodalas : public TPrGrupuLimitiAtskaite {
public:
    explicit TPrPrecuGrLimitiNodalas(db::Connection& db);

    double GrupuLimitiKopa = 0;    // the limits of all department lines printed
    double GrupasNodaluLimiti = 0; // those of the current group's department lines

protected:
    QString BazesSql() const override;
    QString OrderBy(int) const override { return QStringLiteral(" ORDER BY 4, 5, 7, 2, 1, 3, 8, 11"); }
    void PirmsVaicajuma() override;
    void Sagatavot() override;
    db::Condition Atlase() const override;

private:
    void Ielasit();
    // The rows of BazesSql, a row per group, department and kind in the printed order, read as sets.
    void LasitRindas(std::vector<db::FieldDef>& lauki, std::vector<std::vector<db::Value>>& rindas);
    void Aprekinat(db::DataSet& ds);

    bool m_ielasits = false;
    using Atslega = QPair<int, int>;
    QHash<Atslega, QHash<int, double>> m_atlikumi; // group, department: goods and balances
    QHash<Atslega, double> m_nodalasCenas;         // goods, department
    QHash<int, double> m_cenas;                    // goods, any department
    QSet<Atslega> m_rindas;                        // group, department: a stock line
    QHash<int, int> m_precuGrupas;                 // the goods of the whole selection: group
    rep::Sum *m_izrakst = nullptr, *m_atlik = nullptr, *m_izrakstGrup = nullptr, *m_atlikGrup = nullptr;
    rep::Sum *m_izrakst2 = nullptr, *m_atlik2 = nullptr;
};
