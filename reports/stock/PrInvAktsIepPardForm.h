#pragma once
#include "reports/stock/PrKrajumuAtskaite.h"

// The current balances of the chosen departments valued twice: at the last purchase price up to
// DatumsLidz and at the chosen sale price, with VAT (AtskaitesVeids 8) or without (9).
class TPrInvAktsIepPard : public TPrKrajumuAtskaite {
public:
    explicit TPrInvAktsIepPard(db::Connection& db);
    bool IepirkumaCenas() const override { return true; }

protected:
    QString BazesSql() const override;
    QString NodalasKolonna() const override { return QStringLiteral("O_TEKATLIK.ISNODALA"); }
    QString OrderBy(int kartosana) const override;
    void Sagatavot() override;

private:
    void Aprekinat(db::DataSet& ds);
    // the last purchase price of each goods item, read once per run
    QHash<int, double> m_iepCenas;
    bool m_iepCenasLasitas = false;
};
