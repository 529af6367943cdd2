#pragma once
#include "documents/pasutijumi/druka/PasutDrukasForma.h"

#include "platform/report/Columns.h"

#include <vector>

// The window-sill cutting list of the listed orders by colour, type, width and length, with square and
// running metres.
class TPrPasutPalodzes : public TPasutDrukasForma {
public:
    explicit TPrPasutPalodzes(db::Connection& db);

    std::vector<qint64> Pasutijumi; // in the order the window lists them; the print sorts its own way

    rep::Table Tabula;

    void QuickRep1BeforePrint() override;
};
