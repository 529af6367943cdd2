#pragma once
#include "platform/db/Connection.h"
#include "platform/db/Value.h"
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

// Payments (O_APMAKS) and their links (O_APMPAV) to the opening balance, waybills and orders: the rows
// and links every register that takes a payment writes. Each function works in the caller's unit
// (its save scope); none commits or writes a log row of its own.

// Link number and key that mark a link of the client's opening balance.
inline constexpr char SakumaAtlikumaNr[] = "*******";
inline constexpr int SakumaAtlikumaIsn = 10;
// Day zero of the date scale: the date of opening-balance links and of an empty date.
QDate NullesDiena();

// One payment row as the register edits it.
struct Apmaksa {
    int isn = 0;
    int klients = 0, nodala = 0, agents = 0, veids = 0;
    QDate datums;
    QString dok;
    double summa = 0;       // distributed amount (as entered, before the save spreads it)
    double parpalikums = 0; // overpayment
    QString valuta;
    double kurss = 0; // base amount for one unit of the currency; 0 = none
    int puse = 0;     // 1 pays receiving waybills, 2 sales waybills
    QString nelegaliz = QStringLiteral("F"), quivoExport = QStringLiteral("F");
    QString quivoTips, quivoPamats, debets, kredits, debetsPvn, kreditsPvn;
    db::Value kaseNr;
    QDateTime ievDat, editDat;
    QString ievKods, editKods;

    double kopa() const { return summa + parpalikums; }
    // The whole amount in the payment's currency (a rate of 0 counts as 1).
    double valutasSumma() const { return kurss != 0 ? kopa() / kurss : kopa(); }
};

// What a paid document takes over as its latest payment, and the side that tells the waybill table.
struct Maksajums {
    int isn = 0;
    QString dok;
    QDate datums;
    int veids = 0;
    int puse = 2;
    std::optional<QString> audits; // links carry this user and the time (the bank booking's links do)
    static Maksajums no(const Apmaksa& a) { return {a.isn, a.dok, a.datums, a.veids, a.puse}; }
};

// ---- rows and links

// A document read under a row lock, so another workstation's payment waits or fails instead of
// both counting the same unpaid amount.
struct ApmaksajamsDokuments {
    bool ir = false;
    double apmaksats = 0, kopsumma = 0, atgriezts = 0, valutarPvn = 0, valutBezPvn = 0, kurss = 0;
    QDate datums;
    QString nr, valuta;
};

ApmaksajamsDokuments LasitApmaksajamoDokumentu(db::Connection& c, const QString& tabula, int isn);
// The waybill table of a payment side: 1 receiving, 2 sales.
QString ApmaksuDokumentuTabula(int puse);
// A valid date, or null.
db::Value DatumsVaiTukss(const QDate& d);
// The columns that both the insert and the edit of a payment row write.
db::Params ApmaksasRindasParametri(const Apmaksa& a);
// Inserts the payment row as it is; returns its key.
int IevietotApmaksu(db::Connection& c, const Apmaksa& a);
// Stamps a row with the user and the time (the entry stamp only when it has none).
void StampetApmaksu(Apmaksa& a, const QString& lietotajs);
// One link row; `audits` writes who made it and when.
void IevietotPiesaisti(db::Connection& c, int apmaksa, int dokuments, const QString& nr, const QDate& datums,
                       double summa, bool pasutijums, const std::optional<QString>& audits = std::nullopt);
// Moves an order's prepayment links onto the waybill made from it (they stop being order links);
// the number of links moved.
int PasutijumaPiesaistesUzPavadzimi(db::Connection& c, int pasutijums, int pavadzime);
// Raises the paid sum relative to the stored value and makes the payment the document's latest.
void PaaugstinatApmaksato(db::Connection& c, const QString& tabula, int isn, double summa,
                          const Maksajums& m);
// Links `summa` of the payment to the document read by LasitApmaksajamoDokumentu and raises its paid sum.
void PiesaistitDokumentam(db::Connection& c, const Maksajums& m, int dokuments, bool pasutijums,
                          const ApmaksajamsDokuments& d, double summa);

// ---- allocation: each returns the amount it linked

double ApmaksatSakumaAtlikumu(db::Connection& c, int klients, int apmaksa, double summa);
double ApmaksatDokumentu(db::Connection& c, const Maksajums& m, int dokuments, bool pasutijums, double kurss,
                         bool valutaUzPavadz, double pieejams);
// A new payment row stamped with the user and the time; returns its key. No links, no log row.
int IevietotApmaksasRindu(db::Connection& c, Apmaksa& a, const QString& lietotajs);
// The "J" log rows of new payments, written in the caller's unit so that a payment and its row are
// kept or undone together; a statement per thousand payments, not one per payment.
void ZurnaletJaunasApmaksas(db::Connection& c, const QList<int>& apmaksas, const QString& lietotajs);
// Sets the distributed sum and the overpayment of a payment row.
void IestatitApmaksasSummas(db::Connection& c, int isn, double summa, double parpalikums);
