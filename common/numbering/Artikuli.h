#pragma once
#include <QString>

namespace db {
class Connection;
}

// The next free first / second article from the counters of N_ISI (12 digits get their EAN-13
// check digit); the counter moves past it and is committed. Empty when the numbering is off or
// failed (a failure is reported).
void Get1AutoArtikuls(db::Connection& c, QString& rezultats);
void Get2AutoArtikuls(db::Connection& c, QString& rezultats);
