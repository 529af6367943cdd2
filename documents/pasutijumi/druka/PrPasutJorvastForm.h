#pragma once
#include "documents/pasutijumi/druka/PasutDrukasForma.h"

#include "platform/report/Columns.h"

// The order for one customer firm: "PASŪTĪJUMS" with its number and date, the bank codes of both
// parties, the stored totals, the VAT split only at 5 % and three fixed conditions at the foot of every
// page. It never locks the order.
class TPrPasutJorvast : public TPasutDrukasForma {
public:
    explicit TPrPasutJorvast(db::Connection& db);

    rep::Table Tabula;

    void QuickRep1BeforePrint() override;

private:
    void veidotJoslas();
};
