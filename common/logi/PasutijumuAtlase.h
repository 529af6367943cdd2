#pragma once
#include "platform/db/Value.h"
#include <QDate>
#include <QString>
#include <vector>

namespace db {
class Connection;
class Query;
} // namespace db

// An order offered to a waybill, with its key and its sum kept beside its list text.
struct AtlasesPasutijums {
    int isn = 0;
    QString numurs;
    QDate datums;
    double summa = 0;
    QString no, uz, pircejs;
};
// The order of a row "ISN, NR_PAVADZ, DATUMS, sum, MARSRUTS_NO, MARSRUTS_UZ, name" (number trimmed).
AtlasesPasutijums LasitPasutijumu(const db::Query& q);
// "|number|": how a document's text names an order it has taken.
QString PasutijumaZime(const QString& numurs);
// The timber goods group of the settings (null: none set).
db::Value KokmaterialuGrupa(db::Connection& c);
struct PasutijumaRinda {
    int prece = 0;
    double cena = 0, daudzums = 0, nodoklis = 0;
};
// The order's lines in entry order: those of the timber goods group, or (`kokmaterialu` false) all
// the others.
std::vector<PasutijumaRinda> PasutijumaRindas(db::Connection& c, int pasutijums, bool kokmaterialu);
