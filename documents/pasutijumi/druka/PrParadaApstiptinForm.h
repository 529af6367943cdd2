#pragma once
#include "documents/pasutijumi/druka/PasutDrukasForma.h"

#include "platform/report/Columns.h"

// The notice of ordered goods not yet delivered: the approved quantity less what was shipped, for the lines
// that still have some.
class TPrParadaApstiptin : public TPasutDrukasForma {
public:
    explicit TPrParadaApstiptin(db::Connection& db);

    rep::Table Tabula;

    void QuickRep1BeforePrint() override;
};
