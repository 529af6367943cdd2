#pragma once
#include "reports/goods/IepakojumaForma.h"

// The packaging tax per goods item: a row per goods item and waybill kind with the quantity and,
// per material, the tax and the material quantity; the quantities always from the goods items.
class TPrIepakojumsArDalijumu : public TPrIepakojumaForma {
public:
    explicit TPrIepakojumsArDalijumu(db::Connection& db);

protected:
    void PirmsVaicajuma() override;
    QString BazesSql() const override { return m_sql; }
    void Parametri() override;

private:
    QString m_sql;
    db::Params m_params;
};
