#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include <QString>

class TMainFormDati;

namespace db {
class Connection;
}

// Both tools refuse a locked day, a locked or an exported waybill (core::Error) before anything
// changes, and are one unit whose log rows follow the commit.

// Adds the crates the waybill's goods fill (per crate goods, the pieces over the pieces per crate,
// summed and rounded up) as lines through the line save, so their stock moves; crates already on
// the waybill count, so a second run adds only the missing ones. Returns the lines added. Written in
// the name of `l`, through the line save of `l` and `f`.
int PievienotTaru(db::Connection& c, TMainFormDati& sesija, const Lietotajs& l, const FirmasIestatijumi& f,
                  qint64 pavadzime);

// Charges transport as the waybill's other costs: by weight (litres of the lines times the client's
// price per unit) when the client's threshold is below the sum without VAT, else the client's percent
// of that sum; the VAT of the charge is 21 %. Returns the charge.
double TransportaAprekins(db::Connection& c, TMainFormDati& sesija, qint64 pavadzime);
