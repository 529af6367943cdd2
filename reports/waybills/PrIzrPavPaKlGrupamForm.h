#pragma once
#include "reports/waybills/PavadzimjuAtskaite.h"

// The period's sales waybills totalled by client group: one line per group (clients without a group
// under an empty one) and a grand total.
class TPrIzrPavPaKlGrupam : public TPavadzimjuAtskaite {
public:
    explicit TPrIzrPavPaKlGrupam(db::Connection& db);

protected:
    QString VeidotVaicajumu(db::Params& parametri) const override;
};
