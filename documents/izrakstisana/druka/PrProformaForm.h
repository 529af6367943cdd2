#pragma once
#include "documents/izrakstisana/druka/IepakosanasForma.h"

// The English pro-forma invoice in the base currency: the customer, the lines with pieces per box and
// the waybill's stored total to pay.
class TPrProforma : public TIepakosanasForma {
public:
    explicit TPrProforma(db::Connection& db);

protected:
    QString RindasSql() const override;
};
