#pragma once
#include "common/data/Accessors.h"

#include <QDateTime>
#include <QHash>
#include <vector>

namespace db {
class Condition;
class Connection;
class Transaction;
} // namespace db

// The client's balance at the end of `datums`: its opening balance and the documents and
// payments after it; what a buyer owes the firm, or what the firm owes a supplier. `papildus`
// narrows every query and may name only columns that every table of the client's mode has
// (core::Error otherwise). A balance below half a cent is 0.
double KlientaBilance(db::Connection& c, int klients, bool tikaiLegalie, bool valuta,
                      const db::Condition& papildus, const QDateTime& datums);

// The SQL of an amount rounded to cents as ROUND_MONEY rounds it, calling that function only for an
// amount not in cents already (most stored totals are), so a read over many documents stays cheap.
QString CentosSql(const QString& summa);

// What KlientaBilance gives each of `klienti` in the base currency, read with one grouped statement per
// table (the same documents, amounts and rounding), in the transaction given or the shared one: a report
// over thousands of clients asks once instead of three times per client. Every client asked is in the
// result.
QHash<qint64, double> KlientuBilances(db::Connection& c, const std::vector<qint64>& klienti,
                                      bool tikaiLegalie, const db::Condition& papildus,
                                      const QDateTime& datums, db::Transaction* t = nullptr);

// The client's sales waybills unpaid by more than a cent (sums in whole cents, so a remainder of
// exactly 0.01 counts as paid).
int NeapmaksatoPavadzimjuSkaits(db::Connection& c, int klients);
// The most days by which any of the client's sales waybills still owing more than a cent after its
// payments and returned goods is past its payment term on `sodien`; 0 when none.
double KlientaKavejumaDienas(db::Connection& c, int klients, const QDate& sodien);

// The client balance report as a waybill register asks for it for its waybill's client: from the day
// after the client's opening date (every day when it has none) to the end of `sodien`'s year, approved
// documents only for a user restricted to them, clients of one name together, overdue days to the end,
// the title of the register's window and key.
PrKlBilanceIevade KlientaBilancesIevade(db::Connection& c, qint64 klients, bool tikaiApstiprinatas,
                                        const QDate& sodien, const QString& virsraksts);
