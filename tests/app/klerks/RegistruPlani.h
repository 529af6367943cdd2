#pragma once
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include <QStringList>

// The plan of a register's list select: the engine names the plans of the select's subqueries first.
inline QString SarakstaPlans(db::Connection& c, const db::DataSet& ds) {
    db::Query q(c, ds.selectSql());
    const QStringList plani = q.plan().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return plani.isEmpty() ? QString() : plani.last();
}
