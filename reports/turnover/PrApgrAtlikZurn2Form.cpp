#include "reports/turnover/PrApgrAtlikZurn2Form.h"

TPrApgrAtlikZurn2::TPrApgrAtlikZurn2(db::Connection& db)
    : TPrApgrAtlikZurn(db, QStringLiteral("PrApgrAtlikZurn2"),
                       QStringLiteral("APGROZĪJUMA ATSKAITE(ATLIKUMU ŽURNĀLS 2)")) {}

SakumaBaze TPrApgrAtlikZurn2::IzveletiesBazi(const ApgrozijumaPieprasijums&) {
    SakumaBaze b;
    b.optimizets = false;
    return b;
}

// The pair compared as a pair, so "A" + "BC" and "AB" + "C" stay two lines.
QVariant TPrApgrAtlikZurn2::GrupasAtslega() {
    return QStringList{ReportSQL.field(u"ARTIKULS").asString(), ReportSQL.field(u"PRECE").asString()};
}
