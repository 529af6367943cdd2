#pragma once
#include "reports/stock/PrKrajumuAtskaite.h"

// The counting list of a warehouse with 3D storage places: one line per goods item (by article and
// name) and place with the quantity lying there at DatumsLidz, and an empty column for the count.
// The order is fixed; the department conditions stand for the department of the place's stock.
class TPrInvAkts3D : public TPrKrajumuAtskaite {
public:
    explicit TPrInvAkts3D(db::Connection& db);

protected:
    QString BazesSql() const override;
    QString NodalasKolonna() const override { return QStringLiteral("ATL.ISNODALA"); }
    QString OrderBy(int) const override;
    void Parametri() override;
    QString NosaukumaLauks() const override { return QStringLiteral("PRECE"); }
};
