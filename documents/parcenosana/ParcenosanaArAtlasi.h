#pragma once
#include "documents/parcenosana/ParcenosanaOperacijas.h"
#include "platform/db/Condition.h"
#include "platform/ui/Busy.h"

class TMainFormDati;

struct FirmasIestatijumi;

// How repricing by selection derives the new prices.
struct ParcenAtlasesIestatijumi {
    int cenasNr = 1;     // 1 to 13
    double izmaina = 0;  // negative lowers
    bool summa = false;  // an amount added instead of a percent
    bool apalot = false; // to whole euros
};

// The price numbers the dialog offers.
constexpr int ParcenAtlasesCenuSkaits = 13;

// The new price from the old one: a percent rounded to cents, or the amount added as it is; then,
// when asked, to whole euros. Both roundings are the money rule's (half to even).
double AtlasesJaunaCena(double vecaCena, const ParcenAtlasesIestatijumi& i);

// One line in act `akts` for every goods item of the selection (goods groups, goods, extra groups,
// suppliers), all in one save with one "AUTO ATL" log row after it. A repricing act also puts the
// new prices in force: the department's special price when prices are kept per department, else the
// goods' price of the number. `progress` ticks per goods item; a stop (core::Cancelled) leaves no
// line and no price changed. Answers the number of lines, or the refused check.
struct ParcenAtlasesRezultats {
    int rindas = 0;
    std::optional<ParcenKluda> kluda;
};
ParcenAtlasesRezultats ParcenotArAtlasi(TMainFormDati& sesija, db::Connection& c,
                                        const FirmasIestatijumi& firma, int akts,
                                        const ParcenAtlasesIestatijumi& i, const db::Condition& atlase,
                                        ui::IProgress& progress = ui::noProgress());
