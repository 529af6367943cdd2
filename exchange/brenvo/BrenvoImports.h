#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <functional>
#include <vector>

namespace db {
class Connection;
}

// The partner's daily order file: colon-separated lines (the first character of each ignored), each
// order a header, its total and its goods lines, the orders' date from the file name's first eight
// digits. Each order becomes a buyer's order in the chosen department with the chosen driver; buyers
// and goods not known yet are created; the total is spread over the lines by their purchase values.
struct BrenvoImportaDarbs {
    QString fails;
    int nodala = 0, soferis = 0;
    // the partner's name and free information line in every order's comment
    QString partneris, infoTalrunis;
    QDate sodien; // the purchase prices up to this day
};

struct BrenvoImportaRezultats {
    int pasutijumi = 0, klienti = 0, preces = 0;
};

// The order's comment as every imported order carries it.
QString BrenvoKomentars(const QString& partneris, const QString& talrunis);
// The buyer's name a header line gives: both name parts, then the kind letter and the buyer's code.
QString BrenvoKlientaVards(const QString& galva);

// One line of the order file with its numbers read: an order's header, the order's total (with VAT) or
// a goods line. A file that is not text, a line far longer than a record, or a number that is no
// number (point or comma) or past its kind's bound throws core::Error naming the file and the line.
struct BrenvoRinda {
    enum Veids { Galva, Kopsumma, Prece } veids = Prece;
    int nr = 0;
    QString teksts;
    double summa = 0, daudzums = 0;
};
std::vector<BrenvoRinda> BrenvoRindas(const QByteArray& baiti, const QString& vards);

// Imports the file; `zinot` gets the log lines, `bezCenas` the goods lines without a purchase price.
// Each order with its pricing is one save: an order the database refuses leaves nothing of it, and
// the error (core::Error, db::Error) ends the import with the orders before it kept. A file name
// without a date, a file over its size or with a line BrenvoRindas refuses is refused before anything
// is written; an order met before is not written again. One workstation at a time imports: the next
// is refused in the job lock's words. It makes orders and the buyers and goods it does not know: a
// user who may not add all three is refused before anything is read.
bool BrenvoImportsDrikst(const Lietotajs& l);
BrenvoImportaRezultats BrenvoImportet(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                                      const BrenvoImportaDarbs& d, const std::function<void(const QString&)>& zinot,
                                      const std::function<void(const QString&)>& bezCenas);
