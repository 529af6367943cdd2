#pragma once
#include "reports/goods/IepakojumaForma.h"

// The packaging tax totals: per material the quantity and the tax over the period's receiving or
// sales waybills (or both added), the quantities from the goods items or the waybills' headers.
class TPrIepakojums : public TPrIepakojumaForma {
public:
    explicit TPrIepakojums(db::Connection& db);

    // The figures of the last run.
    const IepakojumaSummas& Summas() const { return m_summas; }

protected:
    QString BazesSql() const override {
        return QStringLiteral("SELECT N_ISI.ISN, N_ISI.ISIORGNOS FROM N_ISI");
    }
    void Parametri() override {}
    void Sagatavot() override;

private:
    IepakojumaSummas m_summas;
};
