#pragma once
#include "reports/ramis/PrAtskaite.h"

#include <QHash>

// The lines of the promotion acts of the chosen departments and goods: the promotion's period, the
// department's ordinary sale price, the promotion price and their difference, and what the department
// sold of the goods item during the promotion at the promotion price (within a cent).
class TPrAkcijas : public TPrAtskaite {
public:
    explicit TPrAkcijas(db::Connection& db);

    // The period selects acts by their date rather than promotions running through all of it.
    bool DatumiNoDokumenta = false;

protected:
    void PirmsVaicajuma() override;
    QString BazesSql() const override { return m_sql; }
    db::ColumnList Kolonnas() const override;
    std::vector<const db::Condition*> Nosacijumi() const override { return {}; }
    QString OrderBy(int) const override;
    void Parametri() override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    QString NosaukumaLauks() const override { return QStringLiteral("PRECE"); }

private:
    QString m_sql;
    db::Params m_params;
};
