#pragma once
#include "documents/izrakstisana/druka/IzrDrukasForma.h"
#include "platform/report/Columns.h"

// The deferred-payment invoice: sender and receiver, the lines at prices with VAT and the line's
// price change, the total, and the signatures of the issuer and of the agent who receives the goods.
class TPrAtliktMaks : public TIzrDrukasForma {
public:
    explicit TPrAtliktMaks(db::Connection& db);

    void QuickRep1BeforePrint() override;

    rep::Table Tabula;

private:
    void veidotJoslas();
};
