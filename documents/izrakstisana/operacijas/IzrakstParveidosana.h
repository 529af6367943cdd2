#pragma once
#include <QDate>
#include <QtGlobal>

class TMainFormDati;

struct Lietotajs;

namespace db {
class Connection;
}

// Whole sales waybills turned into documents of another kind, each written whole through its
// document writer (one unit, stock moved line by line), or nothing.

// A return waybill of the buyer dated `sodien` with every line of the sales waybill (quantities with
// their sign, prices, adjustments, certificates and cost prices). Refused with core::Error on a
// locked date of the sales waybill. Returns the return waybill's key.
qint64 AtgrieztVisuPavadzimi(db::Connection& c, TMainFormDati& sesija, const Lietotajs& l, qint64 pavadzime,
                             const QDate& sodien);

// The price a whole-waybill transfer takes: sale price 1 to 16 of the goods, or 17 "Pavadzīmes cenās"
// (the line's price with its adjustment and VAT).
inline constexpr int kPavadzimesCenas = 17;

// A transfer waybill dated `sodien` from department `nodalaNo` into the sales waybill's department
// with the waybill's goods, each line capped at what `nodalaNo` holds (what earlier lines of the same
// goods took counts; a service always goes whole; nothing in stock leaves the line out). Refused with
// core::Error, before anything is written: no price chosen, no department, the waybill's own
// department, a waybill without lines. Returns the transfer's key.
qint64 ParvietotVisuPavadzimi(db::Connection& c, TMainFormDati& sesija, const Lietotajs& l, qint64 pavadzime,
                              int nodalaNo, int cenasNr, const QDate& sodien);
