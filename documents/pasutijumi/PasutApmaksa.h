#pragma once
#include "common/numbering/Apmaksa.h"
#include <QDate>
#include <QString>
#include <array>

namespace db {
class Connection;
}

// What paying an order starts from: the order's total, paid sum and payment kind, and the payment's
// direction (1 an order to a supplier, 2 every other kind). `ir` is false when there is no such order.
struct PasutApmaksasSakums {
    bool ir = false;
    double kopsumma = 0, apmaksats = 0;
    int veids = 0, virziens = 2;
    QString numurs;
    bool neapstiprinats = false; // the order's NELEGALIZ
    // Paid in full to within a cent: no dialog.
    bool apmaksatsPilniba() const;
    // The rest the dialog offers, rounded to cents (negative when overpaid).
    double atlikums() const;
};
// With `bloket` the order is read under a row lock, which holds until the caller's unit ends, so the
// rest offered is the rest paid: another workstation's payment of it waits or fails meanwhile.
PasutApmaksasSakums PasutApmaksasStavoklis(db::Connection& c, int pasutijums, bool bloket = false);

// What the payment dialog holds, and the side (1 to a supplier).
struct PasutApmaksa : ApmaksasIevade {
    int Virziens = 2;
};

// Pays the order: the order is read under a row lock, each amount that reads as a number other than 0
// becomes a payment of its kind in the order's client, department and agent; the part the order still
// needs is linked to it and raises its paid sum, the rest stays unallocated; the order's payment
// document, kind and date follow. All of it is one unit, the "J" rows follow the commit. A locked date
// (unless the settings allow payments on locked days) or a date other than today for a today-only user
// gives its message and writes nothing; otherwise the text is empty. Throws (nothing written) when a
// write fails.
// The payment is the orders window's work: it asks the orders' edit right (TiesibuAtteikums).
QString PasutApmaksat(db::Connection& c, const Lietotajs& l, int pasutijums, const PasutApmaksa& a);
