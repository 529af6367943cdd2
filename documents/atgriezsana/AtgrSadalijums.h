#pragma once
#include "common/data/Lietotajs.h"
#include "platform/db/Connection.h"
#include <QDate>
#include <QString>
#include <vector>

// One waybill of the return's client that the return can be split onto: receiving waybills for a
// return to the supplier, sales waybills for one from a buyer.
struct AtgrKlientaPZ {
    int isn = 0;
    QDate datums;
    QString nr, nodala;
    double kopsumma = 0, apmaksats = 0, atgriezts = 0;
    int apmaksasVeids = 1;
    double atlikums() const { return kopsumma - apmaksats - atgriezts; }
};
// Which waybills by approval: all, only approved, only unapproved.
enum class AtgrApstiprinajums { Visas, Apstiprinatas, Neapstiprinatas };
// The client's waybills over 0.01 in date and number order; `tikaiArAtlikumu` keeps those with more
// than 0.01 still open.
std::vector<AtgrKlientaPZ> AtgrKlientaPavadzimes(db::Connection& c, int atgriezsana, bool tikaiArAtlikumu,
                                                 AtgrApstiprinajums apstiprinajums);

// The return's total less what is split already.
double AtgrNesadalitaSumma(db::Connection& c, int atgriezsana);

// Splits what is left of the return over the marked waybills in the given order as one unit: each
// waybill's open amount is read again under its row lock, the share is the smaller of it and the
// remainder in cents (the whole remainder on the first waybill with `lautAr0`, which also takes
// waybills with nothing open), the waybill's ATGPRECSUM grows by it and ATGRPRDAT becomes the return's
// date. Returns the rows written; core::Error with the Latvian message on a locked date.
int AtgrSadalit(db::Connection& c, const Lietotajs& l, int atgriezsana, const std::vector<int>& pavadzimes,
                bool lautAr0);

// Removes the split rows as one unit, each share taken off its waybill's ATGPRECSUM.
void AtgrDzestSadalijumu(db::Connection& c, const Lietotajs& l, int atgriezsana,
                         const std::vector<int>& rindas);

// Takes a removed share off its waybill's ATGPRECSUM (the waybill table by the return's direction).
void AtgrNonemtDalu(db::Connection& c, int virziens, int pavadzime, double summa);
