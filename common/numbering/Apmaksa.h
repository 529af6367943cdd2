#pragma once
#include "platform/db/Value.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <array>
#include <vector>

struct Lietotajs;
namespace db {
class Connection;
}

// One payment against a receiving (O_PAVADZ) or sales (O_PAVOUT) waybill, or against an order
// (O_PASPAV, its link marked as an order's).
struct PavadzimesMaksajums {
    bool Izrakstisana = true; // sales waybill, payment side 2; else receiving, side 1
    bool Pasutijums = false;  // an order: the side says only whether it goes to a supplier (1) or not (2)
    qint64 Pavadzime = 0;
    db::Value Klients, Nodala, Agents;
    QString Numurs;             // the waybill number as the link keeps it
    db::Value PavadzimesDatums; // the link's DAT_PAVADZ
    double Piesaistits = 0;     // the part that pays the waybill
    double Parpalikums = 0;     // the part left unallocated
    double BijaApmaksats = 0;   // the waybill's paid sum before this payment
    QString Dokuments;          // the payment document (first 15 characters kept)
    QDate Datums;               // the payment's date
    QDateTime GalvasDatums;     // the waybill's payment date
    int Veids = 0;
    QString Debets, Kredits, DebetsPVN, KreditsPVN;
    bool Neapstiprinats = false;
};
// Whether a payment may be dated on the day: a day not locked, or any day when the setting
// N_ISI2.ISILAUTAPMAKSAT allows payments on locked days.
bool ApmaksaDrikstDatuma(db::Connection& c, const QDate& datums);
// Writes the payment row, its link (only when a part pays the waybill) and the waybill's paid sum
// (rounded), payment document, kind and date in the caller's unit. Returns the payment's key. A
// waybill's payment asks the new payments right, an order's the orders' edit right (the orders window
// pays under it); refused (TiesibuAtteikums), nothing is written.
qint64 IerakstitPavadzimesMaksajumu(db::Connection& c, const Lietotajs& l, const PavadzimesMaksajums& m);

// A payment written for the log: its key, the part that paid the document and its kind.
struct IerakstitaApmaksa {
    qint64 Isn = 0;
    double Summa = 0;
    int Veids = 0;
};
// Up to three amounts as typed, each with its kind, paid on one document whose unpaid rest is
// `atlikums`: each amount that reads as a number other than 0 becomes a payment whose part up to the
// rest still open pays the document and whose excess stays unallocated (once the rest is 0 or less a
// whole amount is excess; a negative amount is a refund and pays back whole). Written in the caller's
// unit; `m` holds the document, date, document number and accounts.
std::vector<IerakstitaApmaksa> IerakstitMaksajumus(db::Connection& c, const Lietotajs& l,
                                                   PavadzimesMaksajums m, double atlikums,
                                                   const std::array<QString, 3>& summas,
                                                   const std::array<int, 3>& veidi);
// What a payment dialog holds: up to three amounts (as typed) with their kinds, the date, the payment
// document and the accounts.
struct ApmaksasIevade {
    std::array<QString, 3> Summas;
    std::array<int, 3> Veidi{};
    QDate Datums;
    QString Dokuments, Debets, Kredits, DebetsPVN, KreditsPVN;
    QString Lietotajs; // who pays: the log rows' name
    bool Neapstiprinata = false;
    bool TikaiTekosaDiena = false; // the user may pay only with today's date
};
// Why such a payment may not be written (a locked date, unless the setting allows it, or a date other
// than today for a today-only user); empty when it may.
QString ApmaksasIevadesKluda(db::Connection& c, const ApmaksasIevade& a);
// The dialog's date, document and accounts into the payment.
void ApmaksasIevadeMaksajuma(const ApmaksasIevade& a, PavadzimesMaksajums& m);
// The "J" log rows of those payments on `c` in the name of `lietotajs`; after the unit's commit.
void ZurnaletMaksajumus(db::Connection& c, const QString& lietotajs,
                        const std::vector<IerakstitaApmaksa>& maksajumi, const QString& dokuments,
                        const QDate& datums);

// Pays the unpaid rest of a sales waybill in one step: a payment, its allocation and the
// waybill's paid sum, all committed together or (reported) none of them; logged and reported in the
// name of `lietotajs`.
void ApmaksaPavadzimi(db::Connection& c, const Lietotajs& l, int pavadzime);
// A client's prepayments against orders dated on or before the day.
double PasutijumuApmaksuSumma(db::Connection& c, int klients, const QDate& datums);
