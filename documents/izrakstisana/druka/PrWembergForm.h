#pragma once
#include "documents/izrakstisana/druka/ValutasRekins.h"

// The transport invoice with EUR and currency sums: the payer, the route, dates, documents, vehicle
// and cargo, the postings and the bank-charges clause; its timber variant asks for the sum without
// VAT.
class TPrWemberg : public TValutasRekins {
public:
    explicit TPrWemberg(db::Connection& db);

    bool KokmaterialuRekins = false;

protected:
    void Dala() override;
    bool KopsummaArPvn() const override { return !KokmaterialuRekins; }
    QString Vardiem() const override;
    QString EiroVardiem() const override;
    void VarduKluda(const core::Error& e, bool galvena) override;
};
