#pragma once
#include "reports/stock/PrGrupuLimitiAtskaite.h"

#include <QDateTime>

// The value of each goods group's stock at DatumsLidz at purchase prices without VAT against the
// group's limit for one department, with its sales in the period and the turnover in days, each
// group under its parent and the parent against its own limit. The stock is rebuilt from a
// stock-taking act and the movements since: from one base date (the latest act when it is
// optimised and the user takes it, else 01.01.1900 when there is no act) or per goods item from its
// own latest act in the department. BazesSql says it in one statement; the run reads the same rows
// as sets (LasitRindas).
class TPrPrecuGrupuLimiti : public TPrGrupuLimitiAtskaite {
public:
    explicit TPrPrecuGrupuLimiti(db::Connection& db);

    int LimituNodala = 0;       // the department whose limits are shown
    double GrupuLimitiKopa = 0; // the limits of the group lines printed so far
    bool PecPrecem = false;     // this run's base: each goods item's own act
    QDateTime BazesDatums;      // the single base date otherwise

protected:
    QString BazesSql() const override;
    QString OrderBy(int) const override { return QStringLiteral(" ORDER BY 4, 5, 7, 2, 1, 3, 10"); }
    void PirmsVaicajuma() override;
    void Parametri() override;
    void Sagatavot() override;
    db::Condition Atlase() const override;

private:
    // The date condition of a kind's lines (FLAG) on their day `d`; `pecAkta` finds the latest act
    // of the line's goods item and department before a date (%1).
    QString Datumi(int karogs, const QString& d, const QString& pecAkta) const;
    // The rows of BazesSql, a row per group and kind in the printed order, read as sets.
    void LasitRindas(std::vector<db::FieldDef>& lauki, std::vector<std::vector<db::Value>>& rindas);
    void Aprekinat(db::DataSet& ds);
    rep::Sum *m_izrakst = nullptr, *m_atlik = nullptr, *m_izrakstGrup = nullptr, *m_atlikGrup = nullptr;
    rep::Sum *m_izrakst2 = nullptr, *m_atlik2 = nullptr;
};
