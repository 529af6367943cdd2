#pragma once
#include "documents/izrakstisana/kase/KasesLasitaji.h"
#include "platform/db/Connection.h"
#include <QDate>

struct KasesVide;

// Rikar POS (kind 22) and AL POS (kind 24) keep their sales in Firebird databases of their own: a
// day's sales summed per goods code are read there and booked into the open waybill.

// The day's sales of a Rikar POS database: types 11 and 4 apart, each line's amount after the
// document's discount rounded to cents before it is summed, type 4 negated.
std::vector<KasesPardosana> LasitRikarPos(db::Connection& pos, const QDate& diena);
// The day's sales of an AL POS report database.
std::vector<KasesPardosana> LasitAlPos(db::Connection& pos, const QDate& diena);

// The connection to a Rikar POS (Firebird, no character set asked) or AL POS (UTF8) database of
// `baze`: its user and password are settings of the cash-register key, by default the installation's
// administrator. The reception and the exports of goods and of the TOP tables all reach the point of
// sale through these, so the password is set in one place and never shown or logged.
db::ConnectParams RikarPosSavienojums(const QString& baze);
db::ConnectParams AlPosSavienojums(const QString& baze);

// The whole reception of kind 22 or 24 for the waybill. The outside database's user and password
// are settings of the cash-register key (defaults: the installation's administrator); neither
// reaches a message or a log.
void NolasitFirebirdPos(db::Connection& c, qint64 pavadzime, int veids, const KasesVide& v);
