#pragma once
#include "common/data/Lietotajs.h"
#include "platform/db/Condition.h"
#include <QString>
#include <QStringList>

// A statement of label or document data and the values of its parameters; whoever opens the
// statement binds them.
struct UzlimjuVaicajums {
    QString sql;
    db::Params parametri;
};

// The SELECT that yields one row per document line (or goods item, or storage place) with every
// column a label or document layout may show. Kinds: 1, 3 sales waybills; 2 returns to suppliers;
// 4 goods items; 5 repricing acts; 6 transfers; 7 orders; 8 receiving waybills; 9 storage places.
// The condition and the order name columns as "TABLE.COLUMN" of the tables the kind reads (e.g.
// O_PAVOUT.ISN); an order item may end in DESC. Kind 9 has a fixed statement and ignores both.
// `kurss` divides the sales amounts of kinds 1 and 3. The parameters carry the condition's values
// and the full name of `l` (FULLNAME); the columns are checked, and the sales kinds' accounts read, on
// `c`. Throws core::Error on an unknown kind, an empty condition, or a column the kind does not read.
UzlimjuVaicajums PlauktuZimjuDati(db::Connection& c, const Lietotajs& l, unsigned veids,
                                  const db::Condition& nosacijums, const QStringList& kartiba = {},
                                  double kurss = 1.0);
