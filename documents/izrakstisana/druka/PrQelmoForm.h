#pragma once
#include "documents/izrakstisana/druka/PrTrelbonForm.h"

// The invoice with customs codes, packages, gross and net weights per code, the transport total and the
// supplier's bank line. Its runs write no report-run row.
class TPrQelmo : public TMuitasKodaRekins {
public:
    explicit TPrQelmo(db::Connection& db);

    void QuickRep1BeforePrint() override;

    // Packages of the current customs-code group and of the whole invoice.
    int VietasGrupa = 0;
    int VietasKopa = 0;
};

// A package counter after a line: whole boxes of the counter plus the line's quantity by its pieces per
// box, toward zero; goods without pieces per box add nothing.
int PieskaititVietas(int skaititajs, double daudzums, double gabKaste);
