#pragma once
#include "reports/ramis/PrAtskaite.h"

// Sold goods lines whose activation date falls in a second period, with their client and the sale's
// date. No spreadsheet and no totals; an empty report still prints its headers.
class TPrAktivizetasZovade : public TPrAtskaite {
public:
    explicit TPrAktivizetasZovade(db::Connection& db);

    QDate AktivizNo, AktivizLidz;

protected:
    QString BazesSql() const override;
    db::ColumnList Kolonnas() const override;
    QString OrderBy(int kartosana) const override;
    void Parametri() override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    QString NosaukumaLauks() const override { return QStringLiteral("PRECE"); }
};
