#pragma once
#include "documents/pasutijumi/druka/PasutDrukasForma.h"

#include "platform/report/Columns.h"

// The price sheet of the order's goods: prices with and without VAT after the line discount.
class TPrPasutCenuLapa : public TPasutDrukasForma {
public:
    explicit TPrPasutCenuLapa(db::Connection& db);

    rep::Table Tabula;

    void QuickRep1BeforePrint() override;
};
