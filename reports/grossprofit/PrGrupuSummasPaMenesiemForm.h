#pragma once
#include "reports/grossprofit/GrupuSummas.h"

// The goods groups' cost and gross profit by months of the period, twelve months to a page.
class TPrGrupuSummasPaMenesiem : public TGrupuSummas {
public:
    explicit TPrGrupuSummasPaMenesiem(db::Connection& db);

protected:
    QString VirsrakstaTeksts() const override { return QStringLiteral("Preču grupu summas pa mēnešiem"); }
    // Every month with a sales waybill counts, whatever the selection.
    QString BazesSql() const override;
    std::vector<const db::Condition*> Nosacijumi() const override { return {}; }
    QString OrderBy(int) const override { return QStringLiteral(" ORDER BY 1, 2"); }
    void Parametri() override;
    QString KolonnasAtslega() const override;
    int RindasAtslega() override;
    QString RindasVirsraksts() override;
};
