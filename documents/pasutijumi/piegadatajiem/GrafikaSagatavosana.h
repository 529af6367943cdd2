#pragma once
#include "common/data/Lietotajs.h"
#include <QDate>
#include <QString>

namespace db {
class Connection;
}

// The schedule row an order is prepared for.
struct GrafikaRinda {
    int isn = 0, klients = 0, nodala = 0;
    QDate datums; // the next order date
};
struct GrafikaRezultats {
    QString kluda; // the refusal's message; empty when the order was written
    int isn = 0, rindas = 0;
    QString numurs;
};
// The order to the row's supplier from the buyers' order lines of the period that are not linked
// yet, of goods the supplier delivers: one line per goods item, rounded up to whole pallets when
// the supplier asks for it, and the buyers' lines linked to it with their shares (the smallest
// first, equal ones in key order; whole numbers, halves to the even neighbour; the last takes what
// makes the pallets when rounded). Goods whose buyers' quantities add up to 0 get no line. Header,
// lines and links are one unit; the number is the register's next free one; a locked date is
// refused.
GrafikaRezultats GrafikaPiegadatajaPasutijums(db::Connection& c, const Lietotajs& lietotajs,
                                              const GrafikaRinda& r, const QDate& no, const QDate& lidz,
                                              int& tekPZNr);
// The not-to-send mark: a header without lines, status 4 and the number "NESŪTĪT", refused when the
// row's client already has an order of that date in the department. Takes no order number.
GrafikaRezultats GrafikaNesutit(db::Connection& c, const Lietotajs& lietotajs, const GrafikaRinda& r);
