#pragma once
#include "platform/db/Query.h"
#include <QStringList>

// The current stock as "goods/department/approval=quantity", rows that are not zero, in key order:
// compared before and after a rebuild from the documents.
inline QStringList IzrKrajums(db::Connection& c) {
    QStringList r;
    db::Query q(
        c, QStringLiteral("SELECT ISPRECE, ISNODALA, NELEGALIZ, SUM(ATLIKUMS) FROM O_TEKATLIK GROUP BY 1, 2, "
                          "3 HAVING ABS(SUM(ATLIKUMS)) > 0.00001 ORDER BY 1, 2, 3"));
    for (q.open(); !q.eof(); q.next())
        r << QStringLiteral("%1/%2/%3=%4")
                 .arg(q.field(0).asInt())
                 .arg(q.field(1).asInt())
                 .arg(q.field(2).asString())
                 .arg(q.field(3).asDouble());
    return r;
}
