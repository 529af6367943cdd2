#pragma once
#include "platform/db/Condition.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace db {
class Connection;
}

// The buyers with sales waybills still open, for reminders: the hub's period (by the waybill's date or
// its due date), the approval choice and the selection of the planned payments tab.
struct ParadniekuAtlase {
    QDate no, lidz;
    int apstiprinasana = 0;
    bool periodsPlanotajam = false;
    db::Condition nodalas, klGrupas, klienti, agenti;
};

struct ParadniekaPavadzime {
    QString numurs;
    QDate datums, apmLidz; // apmLidz invalid when the waybill has none
    double kavetaSumma = 0; // the open rest when due today or earlier, else 0
    int kavetasDienas = 0;
    double soda = 0; // the charge at the client's penalty percent
};

// One debtor: one client key (two clients of one name are two debtors), its waybills in date order.
struct Paradnieks {
    qint64 klients = 0;
    QString nosaukums;
    QString mobilie; // the card's mobile numbers, "," between them
    std::vector<ParadniekaPavadzime> pavadzimes;
};

// The debtors in name order; a missing paid or returned sum counts as nothing paid or returned.
std::vector<Paradnieks> LasitParadniekus(db::Connection& c, const ParadniekuAtlase& atlase, const QDate& sodien);

// The client's e-mail addresses of its structural-unit card, non-empty ones in order.
QStringList ParadniekaAdreses(db::Connection& c, qint64 klients);

// The reminder text of a template (its lines) for one debtor: every line holding "[" is repeated above
// itself for each waybill overdue by more than 0.01 and at least `dienuRobeza` days, with the marks
// removed and <NR_PAVADZ>, <DATUMS>, <SUMMA>, <APM_LIDZ>, <KAVETAS_DEINAS>, <SODA_PRCENTI> filled; lines
// holding "[" or "]" are then left out; <KLIENTS>, <DAT_UZ> and <KOP_PARADS> are filled everywhere. The
// lines end with a line break. Empty when none of the debtor's waybills qualifies.
QString AtgadinajumaTeksts(const QStringList& sablons, const Paradnieks& p, int dienuRobeza, const QDate& datUz);

// A well-formed single address: no blanks, no second "@", nothing the mailto scheme would read as a
// further field or recipient.
bool DerigaAdrese(const QString& adrese);

// The mailto link of one reminder, address, subject and body percent-encoded.
QString AtgadinajumaSaite(const QString& adrese, const QString& teksts);
