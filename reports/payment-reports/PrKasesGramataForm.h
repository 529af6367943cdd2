#pragma once
#include "reports/payment-reports/ApmaksuAtskaite.h"

// The cash book of a period: the balance before it, every payment of the period in date and document
// order as received or paid out, the period's turnover and the balance at its end. The approval state
// of payments is not asked.
class TPrKasesGramata : public TPrApmaksuAtskaite {
public:
    explicit TPrKasesGramata(db::Connection& db);

    double SakumaAtlikums = 0;

protected:
    void PirmsVaicajuma() override;
    QString BazesSql() const override;
    QString OrderBy(int) const override;
    void Sagatavot() override;

private:
    double sanemts() const;
    double izmaksats() const;
    rep::Sum *m_sanemts = nullptr, *m_izmaksats = nullptr;
    // the two columns every line's figures read, found once per run
    int m_sanemIzr = -1, m_summa = -1;
};
