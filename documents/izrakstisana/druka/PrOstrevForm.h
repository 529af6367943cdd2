#pragma once
#include "documents/izrakstisana/druka/ValutasRekins.h"

// The waybill-invoice with EUR and currency sums: the firm with its second and third bank, the buyer,
// the payment terms, the carrier, the currency rate and the client's contract. It writes no
// report-run row.
class TPrOstrev : public TValutasRekins {
public:
    explicit TPrOstrev(db::Connection& db);

protected:
    void Dala() override;
    double CitasIzmaksas() const override;
};
