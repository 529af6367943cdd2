#pragma once
#include "documents/parvietosana/druka/ParvDrukasForma.h"

// "IEKRAUŠANAS LAPA" in English: the transfer's goods with purchase prices with VAT and comments,
// the waybill's total and the weight of all lines.
class TPrPackListParv : public TParvDrukasForma {
public:
    explicit TPrPackListParv(db::Connection& db);

    void QuickRep1BeforePrint() override;
};
