#pragma once
#include "reports/ramis/PrAtskaite.h"

#include <array>
#include <map>
#include <utility>

// A report whose lines are the goods groups, chosen by PrGrupuIsnWhere, in the order of their names; the
// form reads its figures per group itself (NodaluIsnWhere names the departments) and prints them by the
// line's key ISN.
class TPrPrecuGrupuAtskaite : public TPrAtskaite {
public:
    using TPrAtskaite::TPrAtskaite;

    db::Condition NodaluIsnWhere, PrGrupuIsnWhere;

    void UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) override;
    // The grouped statements of the last run that read the groups' figures (the stock reads aside).
    const QStringList& GrupetieVaicajumi() const { return m_grupetie; }

protected:
    QStringList m_grupetie;
    // One grouped read over the period (:DAT_NO to :DAT_LIDZ): `sql` yields the goods group and up to
    // three sums, `c` narrows it on the columns `k`; each group's sums. The statement joins m_grupetie.
    using Summas = std::array<double, 3>;
    std::map<qint64, Summas> PeriodaSummas(const QString& sql, const db::Condition& c,
                                           const db::ColumnList& k);
    QString BazesSql() const override;
    db::ColumnList Kolonnas() const override { return {QStringLiteral("ISN")}; }
    std::vector<const db::Condition*> Nosacijumi() const override { return {&PrGrupuIsnWhere}; }
    QString OrderBy(int) const override { return QStringLiteral(" ORDER BY N_PRGRUP.GNOS, N_PRGRUP.ISN"); }
    void Parametri() override {}
    QString NosaukumaLauks() const override { return QStringLiteral("GNOS"); }
};
