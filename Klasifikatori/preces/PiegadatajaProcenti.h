#pragma once
#include "platform/ui/Busy.h"
#include <QString>

struct Lietotajs;

namespace db {
class Connection;
}

// Which supplier-wide percentage changes.
enum class PiegadatajaProcents { Logistika = 1, Bonuss = 2 };

// "Mainīt piegādātāja precēm": every goods item of the supplier gets the new logistics or bonus
// percentage, its NET price by the fixed formula NEWIEPCENA × (1 + (DRN % − logistics % − bonus %) /
// 100) + transport + excise + labelling, prices 1, 12–14 and 2 from their formulas, and, with a new
// purchase price, markups 3–7 over price 2 (an item whose price 2 is 0 keeps its markups). Needs the
// goods edit right; one unit, the operation-log rows written after the commit. Returns the number of
// goods items changed. `progress` ticks per goods item; a stop (core::Cancelled) changes nothing.
int MainitPiegadatajaPrecem(db::Connection& c, db::Connection* zurnals, const Lietotajs& lietotajs,
                            qint64 piegadatajs, PiegadatajaProcents veids, double procents,
                            ui::IProgress& progress = ui::noProgress());
