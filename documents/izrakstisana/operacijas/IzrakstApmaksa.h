#pragma once
#include "common/numbering/Apmaksa.h"
#include <QDate>
#include <QString>
#include <array>

class TMainFormDati;

struct Lietotajs;

namespace db {
class Connection;
}

// A buyer payment of `summa` of the payment kind for the waybill: the payment row, its link, the
// waybill's paid sum, payment document, kind and date, and the waybill's lock (unless the user is
// exempt), as one unit; the log row follows the commit. Returns the payment's key; core::Error
// (nothing written) for a waybill that does not exist.
qint64 VeicCekaApmaksu(db::Connection& c, TMainFormDati& sesija, const Lietotajs& l, qint64 pavadzime,
                       int apmaksasVeids, double summa);

// Whether the waybill counts as paid: total less returned goods equals the paid sum within a cent.
bool PavadzimeApmaksata(double kopsumma, double atgriezts, double apmaksats);

// What the payment window holds.
using IzrPavadzimesApmaksa = ApmaksasIevade;

// Pays the sales waybill: each amount that reads as a number other than 0 becomes a payment of its
// kind; the part up to the rest of the debt is linked to the waybill and raises its paid sum, the
// excess stays unallocated. All payments are one unit; their log rows follow the commit. A locked
// date (unless the setting allows it) or a date other than today for a today-only user gives the
// message and writes nothing; otherwise empty. Throws core::Error with nothing written on failure.
QString ApmaksatIzrPavadzimi(db::Connection& c, const Lietotajs& l, qint64 pavadzime,
                             const IzrPavadzimesApmaksa& a);
