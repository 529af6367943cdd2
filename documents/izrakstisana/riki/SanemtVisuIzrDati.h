#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include "platform/ui/Busy.h"
#include <QDate>
#include <QtGlobal>
#include <functional>
#include <vector>

namespace db {
class Connection;
}

// One receiving waybill of supplier `piegadatajs` dated `sodien` holding the lines of the sales
// waybills `pavadzimes`, summed per department, agent, goods, VAT rate, price, skonto and
// adjustment; the header takes the department and agent of the first such group (by the earliest
// line). The lines move stock into that department. Header and lines are one unit: committed
// once, or nothing stays (also when stopped: one progress step per line). Returns the new
// waybill's key; core::Error when the waybills have no lines or a row cannot be written. `c` is the
// shared connection, which the receiving writer writes on.
qint64 SanemtIezimetasPavadzimes(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                                 const std::vector<qint64>& pavadzimes, int piegadatajs, const QDate& sodien,
                                 ui::IProgress& progress = ui::noProgress());
