#pragma once
#include "platform/db/Condition.h"

#include <QDate>

namespace db {
class Connection;
class Transaction;
} // namespace db

// Whether a promotion act of the chosen departments (any, when none is chosen; condition on
// ISNODALA) lists the goods item with a promotion period from on or before `no` to on or after
// `lidz`. The act's approval plays no part.
bool IrAkcijaPerioda(db::Connection& c, db::Transaction* tr, const db::Condition& nodalasWhere, int prece,
                     const QDate& no, const QDate& lidz);
