#pragma once
#include <QDate>

namespace db {
class Connection;
}

// The latest day the firm's data were reduced to (the data reduction's D: the documents dated before it
// are folded into its opening balances, dated D, and are gone), read from the reduction's marks of its
// units; an empty date when the firm was never reduced. A run begun and not ended counts too: its day is
// the one the firm is being reduced to. Reads only, in a transaction of its own.
QDate AttirisanasDiena(db::Connection& c);
