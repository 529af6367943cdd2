#pragma once
#include "platform/core/Clock.h"
#include "platform/db/Connection.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class TMainFormDati;

// Payment orders to suppliers (O_MAKSDOK): one order is every row of one date and number, each row
// paying one receiving waybill (or, with no waybill, carrying the whole amount). Data side of the
// payment-order window: the list, paying, deleting, the remittance text and the bank files.

// One row of the order list.
struct MaksUzdevums {
    QDate datums;
    QString numurs; // as stored (right-aligned); files and payments take it trimmed
    double summa = 0;
    QString klients, irApmaksa;
    int klientaIsn = 0, banka = 0;
    QString konts, pvnKods, korKonts, valuta;
    int rekviziti2 = 0; // the payee's name and number come from the client's second requisites
    QString maksatajs, maksatRegNr, adrese, valstsKods, regNr;
    bool bankaIr = false;          // the client's bank row exists
    QString bankasNos, bankasKods; // the client's bank
    QString pzNumuri;              // the order's waybill numbers, comma-joined, at most 100 characters
    QString pamats;                // the text typed on the order for this client
};

// 0 unpaid orders only, 1 every order; a department key above 1 narrows the list.
QList<MaksUzdevums> MaksUzdevumuSaraksts(db::Connection& c, bool visi, int nodala);

// The remittance text of one order: its waybills (with a supplier return's number) or its free text,
// and the VAT share of its amount when it pays waybills whose total is not 0.
QString VeidotMaksajumaPamatu(db::Connection& c, const QString& numurs, const QDate& datums);

// The firm's own accounts that are set, in the settings' order.
struct FirmasKonts {
    QString konts, kods, banka;
    QString teksts() const { return konts + QLatin1Char('|') + kods + QLatin1Char('|') + banka; }
};
QList<FirmasKonts> FirmasKonti(db::Connection& c);

struct Firma {
    QString nosaukums, regNr, pvnNr;
};
Firma FirmasDati(db::Connection& c);

// ---- paying and deleting

struct MaksUzdApmaksasVide {
    int veids = 0; // payment kind
    QDate datums;  // payment date
    std::function<void(const QString&)> pazinot;
    QString lietotajs; // whose payments and log rows they are
};
struct MaksUzdApmaksasRezultats {
    QString atteikums;    // a refusal: nothing was written
    QList<int> apmaksas;  // payments made, in list order
    QStringList izlaisti; // numbers of orders without a waybill, left unpaid
};
// One unit for all marked orders: a supplier payment per order spread over its waybills, the rest
// kept as overpayment, its rows marked paid, and the "J" log rows of the payments. Refused
// (TiesibuAtteikums) before anything is read unless the session's user may add payments. Throws on a
// database error, and then nothing stays.
MaksUzdApmaksasRezultats ApmaksatMaksUzdevumus(db::Connection& c, TMainFormDati& sesija,
                                               const QList<MaksUzdevums>& atzimeti,
                                               const MaksUzdApmaksasVide& v);
// Deletes the marked orders as one unit and frees their waybills for a new order; a "D" log row per
// order. Refused (TiesibuAtteikums) unless the session's user may delete payments.
void DzestMaksUzdevumus(db::Connection& c, TMainFormDati& sesija, const QList<MaksUzdevums>& atzimeti);

// ---- bank files: each takes the marked orders and gives the file's bytes

// What every file writer reads besides the orders.
struct MaksFailaVide {
    Firma firma;
    FirmasKonts konts; // the payer's account
    QDateTime tagad = core::now();
    QString zinojumaId; // pain.001 message id, unique per file
    // The remittance text of an order (VeidotMaksajumaPamatu over the connection).
    std::function<QString(const MaksUzdevums&)> maksajumaPamats;
};

// TeleHansaNet.txt of Swedbank: tagged lines in code page 1257, a blank line after each order. An order
// whose client has no account is left out with a message in `zinas`.
bool IrSwedbankasKonts(const FirmasKonts& k);
QByteArray TeleHansaNetFails(const QList<MaksUzdevums>& u, const MaksFailaVide& v, QStringList& zinas);
// APMAKSAS.XML of Parex in code page 1257.
QByteArray ParexFails(const QList<MaksUzdevums>& u, const MaksFailaVide& v);
// IMPORT.ILU of Rietumu Banka in code page 1257, three values in the bank's letter table.
QByteArray RietumuFails(const QList<MaksUzdevums>& u, const MaksFailaVide& v);
// FiDAViSta 1.01 payment orders: UTF-8 with a byte-order mark.
QByteArray FidaVistaFails(const QList<MaksUzdevums>& u, const MaksFailaVide& v);

// ISO 20022 pain.001.001.03 (ISO_Sepa.xml): UTF-8 with a byte-order mark, CR LF lines. Accounts and
// bank codes go in the forms the schema allows (an IBAN without blanks, upper case); what cannot be
// made valid (a missing number, name, account or bank code, a negative amount, the firm's own data)
// is listed in `atteikumi`, each order by its number, and then no file is made.
QByteArray Pain001Fails(const QList<MaksUzdevums>& u, const MaksFailaVide& v, QStringList& atteikumi);

// A value for a tagged or XML file: CR and LF become blanks, and in XML the markup characters
// are escaped, so no stored text can add a line or an element.
QString FailaVertiba(const QString& teksts, bool xml);
