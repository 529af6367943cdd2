#pragma once
#include <QDateTime>

namespace db {
class Condition;
class Connection;
} // namespace db

// The client's balance at the end of `datums`: its opening balance and the documents and
// payments after it; what a buyer owes the firm, or what the firm owes a supplier. `papildus`
// narrows every query and may name only columns that every table of the client's mode has
// (core::Error otherwise). A balance below half a cent is 0.
double KlientaBilance(db::Connection& c, int klients, bool tikaiLegalie, bool valuta,
                      const db::Condition& papildus, const QDateTime& datums);

// The client's sales waybills unpaid by more than a cent (sums in whole cents, so a remainder of
// exactly 0.01 counts as paid).
int NeapmaksatoPavadzimjuSkaits(db::Connection& c, int klients);
// The most days by which any of the client's sales waybills still owing more than a cent after its
// payments and returned goods is past its payment term on `sodien`; 0 when none.
double KlientaKavejumaDienas(db::Connection& c, int klients, const QDate& sodien);
