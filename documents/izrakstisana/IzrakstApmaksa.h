#pragma once
#include <QString>

namespace db {
class Connection;
}

// A buyer payment of `summa` of the payment kind for the waybill: the payment row, its link, the
// waybill's paid sum, payment document, kind and date, and the waybill's lock (unless the user is
// exempt), as one unit; the log row follows the commit. Returns the payment's key; core::Error
// (nothing written) for a waybill that does not exist.
qint64 VeicCekaApmaksu(db::Connection& c, qint64 pavadzime, int apmaksasVeids, double summa);

// Whether the waybill counts as paid: total less returned goods equals the paid sum within a cent.
bool PavadzimeApmaksata(double kopsumma, double atgriezts, double apmaksats);
