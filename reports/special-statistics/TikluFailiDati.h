#pragma once
#include "platform/db/Condition.h"

#include <QChar>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

namespace db {
class Connection;
}

// The bonus files a supplier hands to the retail chains, by the item of the chain choice.
enum class TiklaFails { Elvi, Lats, Beta, Baltstor, Aibe };
constexpr int TikluFailuSkaits = 5;

// What a file is made of: the period, the approval choice, the chosen chains (through the client and
// through the structural unit), the chosen agents (the waybill's in waybill selects, the client card's
// in the member lists), the firm's name and registration number, and the decimal separator.
struct TikluFailuPieprasijums {
    QDate no, lidz;
    int apstiprinasana = 0;
    db::Condition tikliKlients, tikliStrv, agenti;
    QString firma, regNr;
    QChar atdalitajs = QLatin1Char('.');
};

QString TiklaFailaVards(TiklaFails f);
// The file's lines as fields, read in one snapshot; a select that fails raises. `vaicajumi` gets the
// text of every statement the file ran.
QVector<QStringList> TiklaFailaRindas(db::Connection& c, TiklaFails f, const TikluFailuPieprasijums& p,
                                      QStringList* vaicajumi = nullptr);
// Writes the file whole into the report folder (code page 1257, no quoting, CR LF), replacing an older
// one only when every select succeeded and the file is complete; its full path. core::Error otherwise.
QString RakstitTiklaFailu(db::Connection& c, TiklaFails f, const TikluFailuPieprasijums& p);
