#pragma once
#include "reports/turnover/PrApgrAtlikZurnForm.h"

// The balances journal summed by article and name: goods items with the same article and the same name
// print as one line. Each goods item's opening base is its own latest act, without a question; the
// lines also go to "ApgrAtlikZurn2.XLSX".
class TPrApgrAtlikZurn2 : public TPrApgrAtlikZurn {
public:
    explicit TPrApgrAtlikZurn2(db::Connection& db);

protected:
    SakumaBaze IzveletiesBazi(const ApgrozijumaPieprasijums& p) override;
    QVariant GrupasAtslega() override;
    QString EksportaFails() const override { return QStringLiteral("ApgrAtlikZurn2.XLSX"); }
};
