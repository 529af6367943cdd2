#pragma once
#include "reports/ramis/PrAtskaite.h"

// The approved order quantities not yet shipped, per goods item, department and delivery date, the
// latest delivery date first; orders to suppliers and from buyers together.
class TPrPasutTermini : public TPrAtskaite {
public:
    explicit TPrPasutTermini(db::Connection& db);

protected:
    QString BazesSql() const override;
    db::ColumnList Kolonnas() const override;
    QString OrderBy(int) const override;
    void Parametri() override;
    QString NosaukumaLauks() const override { return QStringLiteral("PRECE"); }
};
