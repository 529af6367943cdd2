#include "reports/turnover/PrApgrAtlikZurn2Form.h"

TPrApgrAtlikZurn2* PrApgrAtlikZurn2 = nullptr;

TPrApgrAtlikZurn2* GetPrApgrAtlikZurn2(QWidget* owner) {
    if (!PrApgrAtlikZurn2) {
        PrApgrAtlikZurn2 = new TPrApgrAtlikZurn2(owner);
        QObject::connect(PrApgrAtlikZurn2, &QObject::destroyed, [] { PrApgrAtlikZurn2 = nullptr; });
    }
    return PrApgrAtlikZurn2;
}

TPrApgrAtlikZurn2::TPrApgrAtlikZurn2(QWidget* owner)
    : TPrApgrAtlikZurn(owner, QStringLiteral("PrApgrAtlikZurn2"),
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
