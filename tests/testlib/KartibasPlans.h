#pragma once
#include "platform/db/Query.h"
#include <QRegularExpression>
#include <QStringList>

// The index a list statement's plan walks for its ORDER BY: "SORT" when the engine sorts the rows
// first, "" when it reads them in no order at all (a statement without ORDER BY).
inline QString KartibasIndekss(db::Connection& c, const QString& sql) {
    db::Query q(c, sql);
    const QString plans = q.plan();
    if (plans.contains(QLatin1String("SORT"))) return QStringLiteral("SORT");
    static const QRegularExpression re(QStringLiteral("\\bORDER ([A-Z0-9_$]+)"));
    return re.match(plans).captured(1);
}

// The plan of a list statement itself: the engine names the plans of its subqueries first.
inline QString SarakstaPlans(db::Connection& c, const QString& sql) {
    db::Query q(c, sql);
    const QStringList plani = q.plan().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return plani.isEmpty() ? QString() : plani.last();
}

// Index statistics of a table read anew, so that a test's few hundred rows give the plans a filled
// database gets (a new database's indexes claim that every key is unique).
inline void AtjaunotIndeksuStatistiku(db::Connection& c, const QString& tabula) {
    // a block's own variables are no statement parameters: the table's name goes in as text, checked
    if (!QRegularExpression(QStringLiteral("^[A-Z0-9_]+$")).match(tabula).hasMatch()) return;
    c.executeImmediate(QStringLiteral("EXECUTE BLOCK AS DECLARE N VARCHAR(63); BEGIN FOR SELECT "
                                      "TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE RDB$RELATION_NAME = '%1' "
                                      "INTO :N DO EXECUTE STATEMENT 'SET STATISTICS INDEX ' || :N; END")
                           .arg(tabula));
}
