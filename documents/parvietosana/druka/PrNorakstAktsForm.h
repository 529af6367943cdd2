#pragma once
#include "documents/parvietosana/druka/ParvDrukasForma.h"

// "NORAKSTĪŠANAS AKTS" of a transfer: its goods at purchase prices without VAT (CenuVeids 1) or at
// sale prices with VAT (2), the approval line, the write-off commission of the transfer or blank rules
// for it, and the commission's signature line (both lines may come from the settings).
class TPrNorakstAkts : public TParvDrukasForma {
public:
    explicit TPrNorakstAkts(db::Connection& db);

    int CenuVeids = 1; // or the run value of that name

    void QuickRep1BeforePrint() override;
};
