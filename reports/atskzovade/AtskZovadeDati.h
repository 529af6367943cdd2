#pragma once
#include "platform/db/Condition.h"

#include <QString>

namespace db {
class Connection;
}

// A sale price number typed by the user: trimmed and read as a whole number; text that is no number
// reads as 1. `derigs` is false outside 1 to 16; `teksts` is what the field shows afterwards.
struct CenasNumurs {
    int numurs = 1;
    bool derigs = true;
    QString teksts = QStringLiteral("1");
};
CenasNumurs ParbauditCenasNr(const QString& teksts);

// The price number that the first of the chosen departments sells with (N_DEPART.CENKODS); empty
// when it has none or nothing is chosen. `nodalas` is a condition on ISN.
QString NodalasCenuKods(db::Connection& c, const db::Condition& nodalas);
