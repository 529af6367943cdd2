#pragma once
#include "reports/waybills/PavadzimjuAtskaite.h"

// The period's sales waybills totalled by day, less the returns from buyers of the same days: one line
// per day and a grand total.
class TPrIzrPavPaDienam : public TPavadzimjuAtskaite {
public:
    explicit TPrIzrPavPaDienam(db::Connection& db);

protected:
    QString VeidotVaicajumu(db::Params& parametri) const override;
};
