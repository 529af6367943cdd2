#pragma once
#include "documents/izrakstisana/druka/IzrDrukasForma.h"
#include "platform/report/Columns.h"

// The dangerous goods declaration of a waybill: its lines whose goods carry dangerous-goods data,
// grouped by substance with weight subtotals, the remaining quantity that is not dangerous cargo,
// the totals and the sender's statement.
class TPrBistamaKrava : public TIzrDrukasForma {
public:
    explicit TPrBistamaKrava(db::Connection& db);

    void QuickRep1BeforePrint() override;

    rep::Table Tabula;

private:
    void veidotJoslas();
};
