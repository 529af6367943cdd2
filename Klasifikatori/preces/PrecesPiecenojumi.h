#pragma once
#include "platform/ui/Busy.h"
#include <QString>

struct Lietotajs;

class TMainFormDati;

namespace db {
class Connection;
}

// Markup n of a goods item from its sale price without VAT against its latest net purchase price
// in the first department selling at price n (none: the first department that has one), stored
// rounded to three decimals. False when it stays (no sale price or no purchase price).
bool ParrekinatPiecenojumu(db::Connection& c, const Lietotajs& l, qint64 prece, int n);
// The markups 1 … 15 of every goods item of the group (not its sub-groups), with one log row, as one
// unit: a database error or a stop of `progress` (ticked per goods item) undoes all of it. The number
// of goods.
int ParrekinatGrupasPiecenojumus(TMainFormDati& sesija, db::Connection& c, qint64 grupa,
                                 ui::IProgress& progress = ui::noProgress());
