#pragma once
#include "reports/waybills/PavadzimjuAtskaite.h"

// The agents named on the period's sales waybills, each with the number of delivery places served (a
// pair of client and the client's structural unit, none counting as unit 0), the waybills' sums without
// and with VAT and the gross weight of the goods delivered.
class TPrAgentuAtskPiegadesVietas : public TPavadzimjuAtskaite {
public:
    explicit TPrAgentuAtskPiegadesVietas(db::Connection& db);

protected:
    QString VeidotVaicajumu(db::Params& parametri) const override;
    void Sagatavot() override;
    QString NosaukumaLauks() const override { return QStringLiteral("AGENTS"); }
};
