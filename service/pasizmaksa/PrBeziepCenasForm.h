#pragma once
#include "reports/ramis/PrAtskaite.h"

// "PRECE BEZ IEPIRKUMA CENAS": the document lines of the period that still have no purchase price,
// one row per document and goods item: sales lines, transfer lines, lines returned by buyers and
// counted stock-taking lines. The department and goods conditions narrow the sales and the
// transfers, a transfer counting for a chosen department at either end; with the cost-price
// assignment's "no services" setting service goods are left out everywhere.
class TPrBeziepCenas : public TPrAtskaite {
public:
    explicit TPrBeziepCenas(db::Connection& db);

    db::Condition NodaluNoWhere, NodaluUzWhere; // the transfer's source and target departments

    void UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) override;
    // Whether service goods are left out: the cost-price assignment's setting.
    static bool BezPakalpojumiem();

protected:
    void PirmsVaicajuma() override;
    QString BazesSql() const override { return m_sql; }
    db::ColumnList Kolonnas() const override { return {}; }
    std::vector<const db::Condition*> Nosacijumi() const override { return {}; }
    QString OrderBy(int) const override { return QStringLiteral(" ORDER BY 4, 5, 1, 2, 3"); }
    void Parametri() override;
    QString NosaukumaLauks() const override { return QStringLiteral("PRECE"); }

private:
    QString m_sql;
    db::Params m_params;
};
