#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>

namespace db {
class Connection;
class Query;
} // namespace db

// Makes sure the nine fixed payment kinds (-1 "Nav" .. 8 "Zaudējumi") exist; commits.
void IzveidotApmaksasKontus(db::Connection& c);
// Makes sure a payment kind of that name or key exists, inserting it with the key; commits.
void IzveidotApmaksasKontu(db::Connection& c, const QString& nosaukums, int atslega);
// What 1: the kind's name; 2: its payment type (integer); otherwise the empty text.
QVariant ApmKontaDati(db::Connection& c, int atslega, int kas);
// Sets the query to the payment kinds a window of the department offers, and opens it.
void ApmKontiKombo(db::Connection& c, int nodala, db::Query& vaicajums);
// The 29 cash-register kinds in their stored order (a window's list appends them).
const QStringList& KasesAparatuSaraksts();
// The names of the 16 sale prices.
void VisiCenuNosVeidi(db::Connection& c, QStringList& saraksts);
// The options of a web-shop attribute, or empty.
QString AtributaOpcijas(db::Connection& c, const QString& atributs);
// Units of measure: the setting's, else the goods' own units (read, not stored); the list may be null.
QString MervienibuSaraksts(db::Connection& c, QStringList* saraksts = nullptr);
QString PasutijumuRinduStatusi(db::Connection& c, QStringList* saraksts = nullptr);
// A column of lines split at CR LF (a CR alone also ends a line); no empty last item.
QStringList SadalitRindas(const QString& teksts);
