#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace db {
class Connection;
}

// The posting pop-up of a waybill's further data: one caption per account group of each posting
// variant (groups with no account left out), "<variant> Prece 21% D-<debit> K-<credit> PVN-<vat>".
QStringList KontejumuIzvelnes(db::Connection& c);

// What a chosen caption sets: the goods accounts ("Prece" anywhere in the caption), else the tare's.
struct KontejumaIzvele {
    bool Prece = false;
    QString Debets, Kredits, PVN;
};
KontejumaIzvele ParsetKontejumu(const QString& teksts);

// The receiving bank list of the client: its main bank and account first, then its further
// accounts (bank key ":" account "|" each), as "%-30s | %-15s".
QStringList BankuKonti(db::Connection& c, int klients);

// Customs, excise and VAT taxes of the waybill by net weight against the receiving waybills of
// the declaration number; nothing when those weigh nothing.
struct MuitasNodokli {
    double Muita = 0, Akcize = 0, PVN = 0;
};
std::optional<MuitasNodokli> AprekinatMuitasNodoklus(db::Connection& c, qint64 pavadzime,
                                                     const QString& deklaracija);

// A rate row of the print currency exists for exactly that day.
bool IrValutasKurss(db::Connection& c, const QString& valuta, const QDate& datums);

// Free texts of earlier waybills of the user's departments (all departments for an empty list).
QStringList BrivieKomentari(db::Connection& c, const QString& lietotajaNodalas);
