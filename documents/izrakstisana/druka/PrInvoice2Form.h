#pragma once
#include "documents/izrakstisana/druka/SutitajaForma.h"

// The English invoice form 2 in the base currency: both parties with registration number, bank line
// and phone, gross and net weights with totals, signature lines.
class TPrInvoice2 : public TSutitajaForma {
public:
    explicit TPrInvoice2(QWidget* owner);

protected:
    QString RindasSql() const override;
};

// Creates the form on first use with `owner`; later calls return the same form.
TPrInvoice2* GetPrInvoice2(QWidget* owner);
extern TPrInvoice2* PrInvoice2;
