#pragma once
#include "documents/izrakstisana/druka/PrRekinsForm.h"

// The invoice on an A5 page: the firm's and the buyer's requisites, name, price with VAT, quantity
// and sum per line, the totals, the amount in words, the issuer and the discount granted against
// the goods' first sale price.
class TPrRekinsA5Form : public TPrRekinsForm {
public:
    explicit TPrRekinsA5Form(db::Connection& db);

protected:
    void FormasDala() override;
};
