#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include <QString>
#include <functional>
#include <vector>

class TMainFormDati;

namespace db {
class Connection;
}

// Merges the marked waybills into `merkis`: their lines (with their stock, when department,
// approval or date differ), the buyer payments of each waybill's own client, the paid sums and
// the order numbers; the merged headers are deleted. Buyer payments of the target's client
// linked only to it are then joined per payment kind. Refused (core::Error, nothing changed) for
// no target, a locked day, locked or exported waybills among the marked and the target, and an
// order-number text beyond 100 characters; nothing either when `apstiprinat` does not say Yes.
// One unit; the log rows follow the commit. Returns how many waybills were merged into it.
int ApvienotPavadzimes(db::Connection& c, TMainFormDati& sesija, qint64 merkis,
                       const std::vector<qint64>& iezimetas,
                       const std::function<bool(const QString&)>& apstiprinat);

// Splits every line of the waybill above 1 into lines of 1 (quantity rounded, halves to even);
// the rounding difference goes back to stock. Refused on the waybill's locks. One unit. Returns
// how many lines were split. Written in the name of `l`, through the line save of `l` and `f`.
int SadalitRindasPaGabalam(db::Connection& c, TMainFormDati& sesija, const Lietotajs& l,
                           const FirmasIestatijumi& f, qint64 pavadzime);

// Joins lines of the waybill with the same goods, certificate (none counted as 1), price to 6
// decimals, discount and VAT rate into the first of them. One unit. Returns how many lines went.
int ApvienotAtkartojososArtikulus(db::Connection& c, const Lietotajs& l, qint64 pavadzime);

// KOPSUMMA of the marked waybills added up; core::Error when none is marked.
double SummetIezimetas(db::Connection& c, const std::vector<qint64>& iezimetas);
