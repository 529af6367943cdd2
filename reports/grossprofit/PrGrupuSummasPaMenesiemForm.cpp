/*
 * Supplies the month side of the shared group report: the query lists the months, and two matching
 * keys, one in SQL and one from the row, tie the sums to them.
 */
#include "reports/grossprofit/PrGrupuSummasPaMenesiemForm.h"

#include <QDateTime>

TPrGrupuSummasPaMenesiem::TPrGrupuSummasPaMenesiem(db::Connection& db)
    : TGrupuSummas(db, QStringLiteral("PrGrupuSummasPaMenesiem"),
                   QStringLiteral("Preču gruppu summas pa mēnešiem"), 12, false, QStringLiteral("Mēnesis")) {}

QString TPrGrupuSummasPaMenesiem::BazesSql() const {
    // OrderBy sorts by position, so the year must stay first and the month second.
    return QStringLiteral(
        "SELECT DISTINCT EXTRACT(YEAR FROM DATUMS) GADS, EXTRACT(MONTH FROM DATUMS) MENESIS "
        "FROM O_PAVOUT WHERE O_PAVOUT.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ");
}

void TPrGrupuSummasPaMenesiem::Parametri() {
    ReportSQL.setParam(QStringLiteral("DAT_NO"), QDateTime(DatumsNo, QTime(0, 0)));
    ReportSQL.setParam(QStringLiteral("DAT_LIDZ"), QDateTime(DatumsLidz, QTime(0, 0)));
}

// Must give the same number as RindasAtslega. December 2023 is 2023 * 12 + 12 = 24288 and January
// 2024 is 24289, so no two months share a key.
QString TPrGrupuSummasPaMenesiem::KolonnasAtslega() const {
    return QStringLiteral("EXTRACT(YEAR FROM O_PAVOUT.DATUMS) * 12 + EXTRACT(MONTH FROM O_PAVOUT.DATUMS)");
}

int TPrGrupuSummasPaMenesiem::RindasAtslega() {
    return ReportSQL.field(u"GADS").asInt() * 12 + ReportSQL.field(u"MENESIS").asInt();
}

QString TPrGrupuSummasPaMenesiem::RindasVirsraksts() {
    static const char* const menesi[] = {"Janvāris",   "Februāris", "Marts",     "Aprīlis",
                                         "Maijs",      "Jūnijs",    "Jūlijs",    "Augusts",
                                         "Septembris", "Oktobris",  "Novembris", "Decembris"};
    // The month is checked before it indexes the names; outside 1 to 12 only the year prints.
    const int m = ReportSQL.field(u"MENESIS").asInt();
    return ReportSQL.field(u"GADS").asString() + QStringLiteral(".gada ") +
           (m >= 1 && m <= 12 ? QString::fromUtf8(menesi[m - 1]) : QString());
}
