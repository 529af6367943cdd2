#include "common/data/AttirisanasDiena.h"

#include "platform/db/Connection.h"
#include "platform/db/Sql.h"

#include <QDateTime>

QDate AttirisanasDiena(db::Connection& c) {
    auto tr = c.newTransaction(db::Transaction::Kind::ReadCommitted);
    // every unit of a run writes its mark under the run's day, so a firm reduced holds that day there
    const QDateTime d = db::scalar<QDateTime>(c, QStringLiteral("SELECT MAX(DATUMS) FROM O_ATTIRISANAS_SOLI"),
                                              {}, QDateTime(), tr.get());
    tr->commit();
    return d.date();
}
