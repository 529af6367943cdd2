#pragma once
#include "documents/sanemsana/PavadzDati.h"
#include <functional>

class TMainFormDati;

struct AtgrStarpibuRezultats {
    int atgpav = 0; // the new return waybill, 0 when none was written
    int rindas = 0;
    PavadzKluda kluda;
};

// A return waybill to the supplier holding, with quantity 0, the price difference of every line of
// the receiving waybill charged more than the goods' agreed purchase price. `jautat` is asked after
// the checks; No writes nothing. Header, lines and log rows are one unit. Refused: no right to write
// returns, a locked receiving date, a line whose currency differs from the agreed price's, and a
// second return from price differences for the same supplier's waybill.
AtgrStarpibuRezultats AtgriesanaNoStarpibam(TMainFormDati& sesija, db::Connection& c, int pavadzime,
                                            const std::function<bool()>& jautat);
