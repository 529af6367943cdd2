#pragma once
#include "documents/izrakstisana/druka/SutitajaForma.h"

// The English invoice form 2 in the base currency: both parties with registration number, bank line
// and phone, gross and net weights with totals, signature lines.
class TPrInvoice2 : public TSutitajaForma {
public:
    explicit TPrInvoice2(db::Connection& db);

protected:
    QString RindasSql() const override;
};
