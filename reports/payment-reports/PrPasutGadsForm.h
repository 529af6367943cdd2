#pragma once
#include "reports/ramis/PrAtskaite.h"

#include <array>

namespace db {
class Query;
}

// The approved ordered quantity of a period by the month of the delivery date, as twelve bars
// (January to December, the same month of several years in one bar), orders of every kind. One chart on
// one page: the report's row is the settings' single row.
class TPrPasutGads : public TPrAtskaite {
public:
    explicit TPrPasutGads(db::Connection& db);

    std::array<double, 12> MenesuDaudzumi{};

    // The chart's layout unit in mm, the base line and the full height of a bar in units.
    static constexpr double Vieniba = 25.4 / 96;
    static constexpr int Pamats = 520, PilnsAugstums = 480;
    // A bar's height in units for value v on a chart whose largest value is m (0: no bar).
    static int Augstums(double v, double m) { return m > 0 && v > 0 ? int(v * PilnsAugstums / m) : 0; }

    // The statement of the monthly quantities, for its plan.
    QString MenesuVaicajums() const;

protected:
    QString BazesSql() const override { return QStringLiteral("SELECT ISN FROM N_ISI"); }
    db::ColumnList Kolonnas() const override;
    std::vector<const db::Condition*> Nosacijumi() const override { return {}; }
    QString OrderBy(int) const override { return QStringLiteral(" ORDER BY ISN"); }
    void Parametri() override {}
    void Sagatavot() override;
    QString NosaukumaLauks() const override { return QStringLiteral("shISIORGNOS"); }

protected:
    db::Condition atlase() const;
    // The monthly bars are this form's own; a form of the same frame lays out its own chart.
    explicit TPrPasutGads(db::Connection& db, bool menesuStabini);
    // The frame of the chart's query over the period with the selection, before its GROUP BY.
    QString PasutijumuVaicajums(const QString& lauki, const QString& papildus = {}) const;
    void Periods(db::Query& q) const;
};
