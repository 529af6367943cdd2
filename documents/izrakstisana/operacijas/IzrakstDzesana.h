#pragma once
#include <QString>
#include <functional>
#include <vector>

class TMainFormDati;

namespace db {
class Connection;
}

// Deletes the waybills with their lines (stock back to the department, order lines given back),
// or, when the settings name a deletion department, moves them there with their stock. Each
// waybill is one unit: a failure rolls it back whole, is reported and the next goes on; its
// log rows follow the commit. Paid, locked-day, locked and exported waybills are reported and
// kept. Returns how many were deleted or moved.
int DzestPavadzimes(db::Connection& c, TMainFormDati& sesija, const std::vector<qint64>& pavadzimes,
                    const std::function<void(const QString&)>& zinojums);
