#pragma once
#include "platform/db/Value.h"
#include <QString>

// The SELECT that yields one row per document line (or goods item, or storage place) with every
// column a label or document layout may show. Kinds: 1, 3 sales waybills; 2 returns to suppliers;
// 4 goods items; 5 repricing acts; 6 transfers; 7 orders; 8 receiving waybills; 9 storage places.
// `nosacijums` is appended with " AND " (e.g. "O_PAVOUT.ISN=12"); `kartiba` after " ORDER BY ".
// `kurss` divides the sales amounts of kinds 1 and 3. The user's full name is bound as the
// parameter FULLNAME (see UzlimjuParametri). Throws core::Error on an unknown kind.
QString PlauktuZimjuDati(unsigned veids, const QString& nosacijums, const QString& kartiba, QString& sql,
                         double kurss = 1.0);

// The parameters a statement of PlauktuZimjuDati needs (the current user's full name).
db::Params UzlimjuParametri();
