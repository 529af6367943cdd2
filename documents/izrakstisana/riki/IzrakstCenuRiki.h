#pragma once
struct Lietotajs;
#include <QtGlobal>

class TMainFormDati;

namespace db {
class Connection;
}
class TVidSvPasizm;

// Whole-waybill price and discount tools. Each refuses a locked day, a locked or an exported
// waybill with its message (core::Error) before anything changes, and is one unit whose log rows
// follow the commit.

// The percentage of the discount scale for the waybill: by its total when the scale has rows by
// amount, else by the quantity of its lines; 0 when no row applies.
double AtlaideNoSaraksta(db::Connection& c, qint64 pavadzime);
// Puts the scale's percentage on every line (a percentage of 0 changes nothing; the log row
// is written anyway). Returns the percentage.
double DotAtlaidiNoSaraksta(db::Connection& c, TMainFormDati& sesija, qint64 pavadzime);
// The locks the scale tool checks, before its question.
void ParbauditAtlaidesBloku(db::Connection& c, qint64 pavadzime);

// Every line's price becomes its cost: first in, first out when N_ISI.ISIFIFO is 1, otherwise the
// weighted average cost up to the waybill date.
void PardCenasUzIepirkuma(db::Connection& c, TMainFormDati& sesija, qint64 pavadzime, TVidSvPasizm& vid);

// Every line's discounted price without VAT rounded to cents, its discount kept; a line with a
// discount of -100 has no such price and stays as it is.
void ApalotPardCenas(db::Connection& c, TMainFormDati& sesija, qint64 pavadzime);

// Sets the header's and every line's discount so that the waybill's total falls by `summa`
// (a negative amount raises it). core::Error with nothing changed for a total of 0 and for an
// amount that reaches the total.
double IestatitPavadzimesAtlaidi(db::Connection& c, const Lietotajs& l, qint64 pavadzime, double summa);
