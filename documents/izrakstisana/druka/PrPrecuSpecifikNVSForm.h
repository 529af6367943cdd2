#pragma once
#include "documents/izrakstisana/druka/SutitajaForma.h"

// The Russian goods specification for CIS buyers: a ruled row per waybill line with customs code,
// Russian name, packaging, country of origin, weights, pieces, price and amount in the waybill's
// currency.
class TPrPrecuSpecifikNVS : public TSutitajaForma {
public:
    explicit TPrPrecuSpecifikNVS(db::Connection& db);

protected:
    QString RindasSql() const override;
    void FormasDala() override;
};
