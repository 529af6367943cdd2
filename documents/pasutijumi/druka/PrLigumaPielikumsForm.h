#pragma once
#include "documents/pasutijumi/druka/PasutDrukasForma.h"

#include "platform/report/Columns.h"

// The annex to a purchase contract: the order's lines with prices before discount, the stored totals and the
// VAT split at the reduced rates.
class TPrLigumaPielikums : public TPasutDrukasForma {
public:
    explicit TPrLigumaPielikums(db::Connection& db);

    rep::Table Tabula;

    void QuickRep1BeforePrint() override;
};
