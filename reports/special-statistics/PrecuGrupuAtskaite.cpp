#include "reports/special-statistics/PrecuGrupuAtskaite.h"

#include "platform/db/Query.h"

#include <QDateTime>

void TPrPrecuGrupuAtskaite::UzstaditNosacijumu(const QString& loceklis, const db::Condition& c) {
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

std::map<qint64, std::pair<double, double>>
TPrPrecuGrupuAtskaite::PeriodaSummas(const QString& teksts, const db::Condition& c, const db::ColumnList& k) {
    QString sql = teksts;
    if (!c.isEmpty()) sql += QStringLiteral(" AND ") + c.sql(k);
    sql += QStringLiteral(" GROUP BY 1");
    m_grupetie << sql;
    db::Query q(Savienojums(), sql, &Lasisana());
    q.setParam(u"DAT_NO", QDateTime(DatumsNo, QTime(0, 0)));
    q.setParam(u"DAT_LIDZ", QDateTime(DatumsLidz, QTime(0, 0)));
    c.bind(q);
    std::map<qint64, std::pair<double, double>> r;
    for (q.open(); !q.eof(); q.next()) {
        auto& v = r[q.field(0).asInt64()];
        v.first += q.field(1).asDouble();
        v.second += q.field(2).asDouble();
    }
    return r;
}
