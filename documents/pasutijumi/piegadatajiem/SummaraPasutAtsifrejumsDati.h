#pragma once
#include "common/data/Lietotajs.h"
#include <QDate>
#include <QString>
#include <vector>

namespace db {
class Connection;
}

// A buyer's order line behind a line of a summary order to a supplier, as the breakdown lists it
// (only lines whose order has its structural unit).
struct SummarasDetala {
    int isn = 0;
    QDate datums;
    QString numurs, klients, strukturvieniba;
    double daudzums = 0, apstiprinDaudz = 0;
};
std::vector<SummarasDetala> SummarasDetalas(db::Connection& c, int summarasRinda);
// The newest order to a supplier whose lines gather buyers' order lines (a summary order), 0 when
// there is none: the breakdown opened without an order handed over shows that one.
int JaunakaisSummaraisPasutijums(db::Connection& c);

// The summary line takes the quantity (ordered and approved) and the change is spread over its
// listed buyers' lines in proportion to their approved quantities, whole numbers with halves to the
// even neighbour; when the ratio is not exactly 1 the last line takes what makes them add up. One
// unit with its "L" rows after the commit. Buyers' lines whose approved quantities add up to 0
// cannot share a quantity: core::Error with the message, nothing changed. Both refused
// (TiesibuAtteikums) unless `l` may edit orders.
void SummaraIzkliedet(db::Connection& c, const Lietotajs& l, int summarasRinda, double daudzums);
// A buyer's line takes an approved quantity; its summary line becomes the new total of the buyers'
// lines and that total is spread again (ratio 1). One unit, log rows after the commit.
void SummaraPircejaDaudzums(db::Connection& c, const Lietotajs& l, int pircejaRinda, double daudzums);
// Whether a pallet entry changes the approved quantity by more than 30 % (always asked about a line
// approved at 0).
bool SummaraJautatParPaletem(double jaunais, double apstiprinats);
