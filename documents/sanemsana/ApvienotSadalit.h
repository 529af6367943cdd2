#pragma once
#include "documents/sanemsana/PavadzDati.h"
#include <functional>
#include <vector>

class TMainFormDati;

struct PavadzApvienosanasRezultats {
    int apvienotas = 0; // waybills emptied into the target and deleted
    PavadzKluda kluda;
};

// Moves the lines of every marked waybill into the target, deletes the emptied headers and gathers
// their order numbers into the target's PASUT_NR (a number already inside the gathered text is not
// added again). Lines from another department or approval flag take their stock to the target's.
// Everything is checked before `jautat` is asked and anything changes: the right to edit and delete
// receiving waybills, the target (none, locked by PZ_BLOK or on a locked day) and each marked waybill
// (paid or linked to a payment, sold or transferred whole, locked, on a locked day), the message
// naming the waybill. The merge with its log rows is one unit.
PavadzApvienosanasRezultats ApvienotPavadzimes(TMainFormDati& sesija, db::Connection& c, int merkis,
                                               const std::vector<int>& atzimetas,
                                               const std::function<bool()>& jautat);

struct SadalisanasRezultats {
    std::vector<int> preces; // the new goods cards, in order
    PavadzKluda kluda;
};

// Splits a line of quantity n (rounded) into n lines of quantity 1: the line keeps one piece, and
// each other piece gets a copy of the goods card (every stored column, a new automatic article, new
// entry and edit stamps) with a line of its own carrying the line's price, VAT, discount, sale price,
// certificate and place. Stock moves piece by piece. Refuses a user without the right to new lines and new
// goods, a line without quantity and a waybill locked by PZ_BLOK or on a locked day. One unit.
SadalisanasRezultats SadalitPaGabaliem(TMainFormDati& sesija, db::Connection& c,
                                       const QString& lietotajaVards, int rinda);
