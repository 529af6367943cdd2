#pragma once
#include "reports/payment-reports/ApmaksuAtskaite.h"

// "4. PIELIKUMS": for every natural person the firm paid money to in the period, the notice of the
// taxable amount paid without withholding income tax; one notice per person (client), the kind of income
// named by the goods received from that person in the period.
class TPr4pielikums : public TPrApmaksuAtskaite {
public:
    explicit TPr4pielikums(db::Connection& db);

protected:
    QString BazesSql() const override;
    QString OrderBy(int) const override;
    void Sagatavot() override;

private:
    QString preces(qint64 klients);
    QString m_adrese;
};
