#pragma once
#include "reports/stock/PrKrajumuAtskaite.h"

#include <QHash>

// Per goods item the balance of the chosen departments at DatumsLidz, the part that open buyers'
// orders of the same departments hold (confirmed less shipped) and the free rest, priced at sale
// price CenasNr rounded to cents. Lines with no balance do not print.
class TPrAtlikUnRezervets : public TPrKrajumuAtskaite {
public:
    explicit TPrAtlikUnRezervets(db::Connection& db);

protected:
    QString BazesSql() const override;
    QString NodalasKolonna() const override { return QStringLiteral("ATL.ISNODALA"); }
    QString OrderBy(int kartosana) const override;
    void Parametri() override;
    void PirmsVaicajuma() override;
    QString NosaukumaLauks() const override { return QStringLiteral("PRECE"); }

private:
    void Aprekinat(db::DataSet& ds);
    // The open buyers' orders of the departments of the balances, per goods item, once per run.
    void IelasitRezervetos();

    QHash<int, double> m_rezervets;
    bool m_ielasits = false;
};
