/*
 * Reads goods-group figures for a report whose lines are goods groups. The department and
 * goods-group conditions are kept here, and other names go on to the base class. BazesSql gives
 * the lines, and PeriodaSummas gives the sums to be matched to them by the group's key.
 */
#include "reports/special-statistics/PrecuGrupuAtskaite.h"

#include "platform/db/Query.h"

#include <QDateTime>

void TPrPrecuGrupuAtskaite::UzstaditNosacijumu(const QString& loceklis, const db::Condition& c) {
    // Only the goods-group condition narrows the lines themselves, through Nosacijumi. The
    // department condition is merely stored for the group reads.
    if (loceklis == QLatin1String("NodaluIsnWhere"))
        NodaluIsnWhere = c;
    else if (loceklis == QLatin1String("PrGrupuIsnWhere"))
        PrGrupuIsnWhere = c;
    else
        TPrAtskaite::UzstaditNosacijumu(loceklis, c);
}

QString TPrPrecuGrupuAtskaite::BazesSql() const {
    return QStringLiteral("SELECT N_PRGRUP.GNOS, N_PRGRUP.ISN FROM N_PRGRUP WHERE N_PRGRUP.ISN IS NOT NULL");
}

std::map<qint64, TPrPrecuGrupuAtskaite::Summas>
TPrPrecuGrupuAtskaite::PeriodaSummas(const QString& teksts, const db::Condition& c, const db::ColumnList& k) {
    // The text passed in must already hold a WHERE clause, as the condition is joined on with AND,
    // and must have no GROUP BY of its own.
    QString sql = teksts;
    if (!c.isEmpty()) sql += QStringLiteral(" AND ") + c.sql(k);
    sql += QStringLiteral(" GROUP BY 1");
    m_grupetie << sql;
    db::Query q(Savienojums(), sql, &Lasisana());
    q.setParam(u"DAT_NO", QDateTime(DatumsNo, QTime(0, 0)));
    q.setParam(u"DAT_LIDZ", QDateTime(DatumsLidz, QTime(0, 0)));
    c.bind(q);
    std::map<qint64, Summas> r;
    for (q.open(); !q.eof(); q.next()) {
        // A new key starts at three zeros. A group without rows in the period gets no entry, so a
        // lookup must allow for a missing key.
        Summas& v = r[q.field(0).asInt64()];
        for (int i = 1; i < q.fieldCount() && i <= int(v.size()); ++i)
            v[i - 1] += q.field(i).asDouble();
    }
    return r;
}
