#pragma once
#include "reports/stock/PrKrajumuAtskaite.h"

// The current balances of the chosen departments and the same balances in boxes of the goods
// card's units per box; no prices.
class TPrInvAktsSkKaste : public TPrKrajumuAtskaite {
public:
    explicit TPrInvAktsSkKaste(db::Connection& db);

protected:
    QString BazesSql() const override;
    QString NodalasKolonna() const override { return QStringLiteral("O_TEKATLIK.ISNODALA"); }
    QString OrderBy(int kartosana) const override;
};
