#pragma once
#include "common/data/Epasts.h"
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

// The mailto link of one reminder, address, subject and body percent-encoded.
QString AtgadinajumaSaite(const QString& adrese, const QString& teksts);

struct IServisaEpasts;

// What a run of text reminders did: messages sent and failed, and the numbers left out with why.
struct IszinuRezultats {
    int nosutitas = 0, neizdevas = 0;
    QStringList izlaisti;
};

// The gateways' mail domains of the settings (empty when not set).
struct SmsVartejas {
    QString pirma;  // numbers beginning with 95 to 98
    QString otra;   // every other number
};
SmsVartejas LasitSmsVartejas(db::Connection& c);

// The text of one debtor's reminder: the firm, then each waybill overdue by more than 0.01 with its
// number, day.month and sum; empty when none is overdue.
QString IszinasTeksts(const Paradnieks& p, const QString& firma);

// Sends each debtor's reminder to each of its mobile numbers (digits only, "," between them, up to the
// first empty one) through the gateway of the number's operator as 371<number>@<domain>. A number that
// is not digits only, or whose operator has no domain, is left out and listed.
IszinuRezultats SutitIszinas(const std::vector<Paradnieks>& paradnieki, const QString& firma,
                            const SmsVartejas& vartejas, IServisaEpasts& sutitajs);
