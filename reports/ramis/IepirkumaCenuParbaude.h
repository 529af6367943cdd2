#pragma once
#include "platform/db/Condition.h"

#include <QDate>
#include <QString>
#include <functional>

namespace db {
class Connection;
class Transaction;
} // namespace db
namespace rep {
class Band;
}

// Document lines without a cost price (0 or NULL) make a purchase-price report wrong. The checks
// run in this order and stop at the first that finds a line; each reads one row through an index.
enum class BezPasizmaksas {
    Nav = 0,
    Izrakstisana = 1, // sales lines of the period
    Parvietosana = 2, // transfer lines of the period
    Atgriesana = 3,   // return lines of any date
};

// The query of one check (1 to 3) with :DAT_NO and :DAT_PEC, the day after the period (the third has
// no period).
QString BezPasizmaksasSql(BezPasizmaksas parbaude);

// The first check that finds a line, or Nav; the period's days both included.
BezPasizmaksas AtrastBezPasizmaksas(db::Connection& c, db::Transaction* tr, const QDate& no,
                                    const QDate& lidz);

// The question asked when a check finds a line. It names the cost-price menu item only while that
// item opens its window (IzvelnesPunktsPieejams); its last line is the question itself.
QString BezPasizmaksasJautajums();

// The note under a profit report's figures while `rindas` of its sales lines have no cost price yet:
// how many, and the run that gives it (its menu path while that item opens its window); empty for none.
QString BezPasizmaksasPiezime(int rindas);

// The same note in a band under a print form's totals (a child of its summary band), `platums` wide and
// left out while there is none: `rindas` counts the form's lines without a cost price at each run (0
// for a user the form hides purchase figures from).
void BezPasizmaksasRinda(rep::Band& kopsumma, double platums, std::function<int()> rindas);

// The whole check: at most one question (`jautat` with its text: true to list the lines), then
// `radit` for Yes. Nothing happens when every check comes back empty. Database errors are thrown.
void ParbaudaIepirkumaCenas(db::Connection& c, const QDate& no, const QDate& lidz,
                            const std::function<bool(const QString& jautajums)>& jautat,
                            const std::function<void()>& radit);

// Stock-taking acts dated after the period's first day up to its last, of the departments the
// condition (on ISNODALA) leaves in: the query (:DATUMSNO the second day, :DATUMSPEC the day after the
// period), and whether there is one.
QString InventarizacijaPeriodaSql(const db::Condition& nodalas);
bool InventarizacijaPerioda(db::Connection& c, db::Transaction* tr, const QDate& no, const QDate& lidz,
                            const db::Condition& nodalas);
