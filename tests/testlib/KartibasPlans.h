#pragma once
#include "platform/db/Query.h"
#include <QRegularExpression>

// The index a list statement's plan walks for its ORDER BY: "SORT" when the engine sorts the rows
// first, "" when it reads them in no order at all (a statement without ORDER BY).
inline QString KartibasIndekss(db::Connection& c, const QString& sql) {
    db::Query q(c, sql);
    const QString plans = q.plan();
    if (plans.contains(QLatin1String("SORT"))) return QStringLiteral("SORT");
    static const QRegularExpression re(QStringLiteral("\\bORDER ([A-Z0-9_$]+)"));
    return re.match(plans).captured(1);
}
