#pragma once
#include "reports/ramis/PrAtskaite.h"

// Who ordered in a period and who did not: the clients without an order, the clients with one, and
// the delivery points due to order on a weekday of the period that placed no order for the point.
// Orders of every kind count.
class TPrKlientPasutNepasut : public TPrAtskaite {
public:
    explicit TPrKlientPasutNepasut(db::Connection& db);

    // "N_KL_STRV.ORDER_3='T' OR …": each weekday of the period once, in the order of its first day; at
    // least the first day's, also for a period that ends before it starts.
    static QString NedelasDienas(const QDate& no, const QDate& lidz);

protected:
    QString BazesSql() const override;
    db::ColumnList Kolonnas() const override;
    // The client conditions go into each of the three selects, not after the last.
    std::vector<const db::Condition*> Nosacijumi() const override { return {}; }
    QString OrderBy(int) const override;
    void Parametri() override;
    QString NosaukumaLauks() const override { return QStringLiteral("QRDBText1"); }

private:
    db::Condition atlase() const;
};
