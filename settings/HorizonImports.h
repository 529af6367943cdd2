#pragma once
#include "platform/ui/Busy.h"
#include <QString>
#include <functional>

struct Lietotajs;

namespace db {
class Connection;
}

// Fills the accounting-export posting map from the Horizon service's template workbook (first
// sheet, field names in the first row): one upsert per posting kind, department and payment kind,
// so a second import adds no row. A missing column ends the import with its message (rows written
// before it stay); an unknown department (reported once), posting kind or payment kind skips the
// row with a message through `zinot`. Commits every 500 rows and at the end. Returns the rows written.
// `progress` steps per row; a stop before a row undoes the running 500, tells through `zinot` how many
// rows stay and returns that number.
int ImportetHorizonSagatavi(db::Connection& c, const QString& fails, const Lietotajs& l,
                            const std::function<void(const QString&)>& zinot,
                            ui::IProgress& progress = ui::noProgress());
