#pragma once
#include <QDate>
#include <QString>

namespace db {
class Connection;
class Transaction;
} // namespace db

// The stored procedures of the shared database, run in the shared transaction of the connection.

// Moves the current stock row of goods, department and flag by a signed quantity (mode `flag`).
void UpdateTekAtlik(db::Connection& c, int prece, int nodala, double daudzums, const QString& nelegaliz,
                    int flag);
// Recomputes a department's current stock from its stock-taking acts and documents.
void TekAtlikProcOptimiz(db::Connection& c, int nodala);
// Recomputes a receiving waybill's or a sales waybill's header totals from its lines.
void UpdSanPavSum(db::Connection& c, int pavadzime);
void UpdIzrakstPavSum(db::Connection& c, int pavadzime);

// The stock of goods in a department at the close of a day: all, approved only, not approved, of one
// certificate.
double PrecValid(db::Connection& c, int prece, int nodala, const QDate& datums);
double PrecValidApstiprin(db::Connection& c, int prece, int nodala, const QDate& datums);
double PrecValidNeapstiprin(db::Connection& c, int prece, int nodala, const QDate& datums);
double PrecValidSert(db::Connection& c, int prece, int nodala, int sertifikats, const QDate& datums);
// The quantity turned over by the day.
double ApgrozDaudz(db::Connection& c, int prece, int nodala, const QDate& datums);

// A repricing act's totals: with VAT and the VAT.
struct ParcenosanasSummas {
    double ArPvn = 0;
    double Pvn = 0;
};
// In `tr` when given (a report run's snapshot), else in the shared transaction.
ParcenosanasSummas ParcenPavSum(db::Connection& c, qint64 akts, db::Transaction* tr = nullptr);

// A sales waybill's totals as the procedure gives them, unrounded.
struct IzrakstisanasSummas {
    double BEZPVN = 0;
    double PVN = 0;
    double ATLAIDE = 0;
    double ATLAIDARPVN = 0;
};
IzrakstisanasSummas IzrPavSum(db::Connection& c, int pavadzime);
