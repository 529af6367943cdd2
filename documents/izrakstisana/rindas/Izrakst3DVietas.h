#pragma once
#include "documents/ramis/Vietas3D.h"
#include <QtGlobal>
#include <vector>

class TMainFormDati;

namespace db {
class Connection;
}

// Splits the given lines of the waybill over the 3D storage places that hold their goods (nearest
// first, the rest on place 1); a line that already has a place (2 or more) or a quantity of 0 or less
// stays. The waybill's
// quantities per goods do not change. Refuses a locked day, a locked or an exported waybill and an
// empty list (core::Error) before anything changes; one unit whose log rows follow the commit.
// Returns the lines split.
int Sadalit3DVietas(db::Connection& c, TMainFormDati& sesija, qint64 pavadzime,
                    const std::vector<qint64>& rindas);

// The sales waybill's lines and their places.
inline constexpr ramis::Vietas3DTabula Izrakst3DTabula{"O_PRCOUT", "ISPAVOUT", "IS3DVIETA"};

// The waybill's lines without a place (none, 0 or 1): while there are any, no placement report.
int RindasBez3DVietas(db::Connection& c, qint64 pavadzime);
