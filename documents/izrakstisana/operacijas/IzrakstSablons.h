#pragma once
#include "common/output/Fword.h"
#include "common/output/UzlimjuDati.h"
#include <QString>

class TMainFormDati;

namespace db {
class Connection;
}
class TIzrakstisana;

// The rows of a waybill's template statement with the purchase fields a template may also use:
// IepCena (the last purchase price with its receiving discount), IepSumma, BrutoPelna and
// UzcenojProc (empty without a purchase sum).
FWordDati IzrSablonaDati(db::Connection& c, TMainFormDati& sesija, const UzlimjuVaicajums& v);

// Where an invoice of the waybill is mailed: the first address of its structural unit, else the
// client's mail; the language is the client's.
struct IzrRekinaSanemejs {
    QString adrese, valoda;
};
IzrRekinaSanemejs IzrRekinaAdresats(db::Connection& c, qint64 pavadzime);
// The mail text in the language ("EE", "LT", else Latvian) with <KLIENTS>, <DATUMS> and <NUMURS> filled.
QString IzrRekinaVestule(db::Connection& c, qint64 pavadzime, const QString& valoda);
// Hands the mail over only when every PDF named is there (core::Error naming the missing one
// otherwise); the sender's answer (it reports its own failures).
int SutitIzrRekinu(const QString& pdf1, const QString& pdf2, const QString& adrese, const QString& teksts,
                   const QString& tema);

// "Šablona rēķins": the current waybill through a word-processor template or a report layout
// chosen now, the layout also mailed as PDF with the mail option.
void IzrDrukatNoSablona(TIzrakstisana& r);
