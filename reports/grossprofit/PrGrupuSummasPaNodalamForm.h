#pragma once
#include "reports/grossprofit/GrupuSummas.h"

// The goods groups' cost, sales and gross profit by the departments that sold in the period and
// selection, five departments to a page.
class TPrGrupuSummasPaNodalam : public TGrupuSummas {
public:
    explicit TPrGrupuSummasPaNodalam(db::Connection& db);

protected:
    QString VirsrakstaTeksts() const override { return QStringLiteral("Preču grupu summas pa nodaļām"); }
    QString BazesSql() const override;
    void PirmsVaicajuma() override;
    std::vector<const db::Condition*> Nosacijumi() const override { return {&m_atlase}; }
    // The frame puts the selection before this: the grouping goes with the order.
    QString OrderBy(int) const override {
        return QStringLiteral(" GROUP BY N_DEPART.ISN, N_DEPART.GNOS ORDER BY N_DEPART.GNOS");
    }
    void Parametri() override;
    QString KolonnasAtslega() const override { return QStringLiteral("O_PAVOUT.ISNODALA"); }
    int RindasAtslega() override { return ReportSQL.field(u"ISN").asInt(); }
    QString RindasVirsraksts() override { return ReportSQL.field(u"GNOS").asString(); }

private:
    db::Condition m_atlase; // the selection of the run, as one condition
};
