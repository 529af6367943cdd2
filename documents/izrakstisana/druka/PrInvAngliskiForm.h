#pragma once
#include "documents/izrakstisana/druka/SutitajaForma.h"

// The English invoice in the waybill's currency: the buyer's order code, article, price and amount,
// the firm's phone and the waybill's free comment.
class TPrInvAngliski : public TSutitajaForma {
public:
    explicit TPrInvAngliski(db::Connection& db);

protected:
    QString RindasSql() const override;
};
