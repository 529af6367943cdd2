/*
 * Runs one existence query over promotion headers and their goods lines; the caller's department
 * condition goes into its text and is later bound under the same names.
 */
#include "reports/turnover/AkcijuAtlase.h"

#include "platform/db/Connection.h"
#include "platform/db/Query.h"

#include <QDateTime>

bool IrAkcijaPerioda(db::Connection& c, db::Transaction* tr, const db::Condition& nodalasWhere, int prece,
                     const QDate& no, const QDate& lidz) {
    db::ColumnList kolonnas;
    kolonnas.add(QStringLiteral("ISNODALA"), QStringLiteral("O_PARCPV.ISNODALA"));
    // The promotion must cover the whole range: for days 5 to 10, one running from 1 to 8 fails
    // because 8 < 10.
    QString sql = QStringLiteral(
        "SELECT FIRST 1 O_PARCPR.ISN FROM O_PARCPV JOIN O_PARCPR ON O_PARCPR.ISPARCPV = O_PARCPV.ISN "
        "WHERE O_PARCPV.PZ_VEIDS = 1 AND O_PARCPR.ISPRECE = :ISPRECE "
        "AND O_PARCPV.AKCIJA_NO <= :DAT_NO AND O_PARCPV.AKCIJA_LIDZ >= :DAT_LIDZ");
    if (!nodalasWhere.isEmpty()) sql += QStringLiteral(" AND ") + nodalasWhere.sql(kolonnas);
    db::Query q(c, sql, tr);
    q.setParam(u"ISPRECE", prece);
    q.setParam(u"DAT_NO", QDateTime(no, QTime(0, 0)));
    q.setParam(u"DAT_LIDZ", QDateTime(lidz, QTime(0, 0)));
    nodalasWhere.bind(q);
    q.open();
    return !q.eof() && q.field(u"ISN").asInt64() > 0;
}
