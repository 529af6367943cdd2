#pragma once
// The old binary workbook (.xls): a compound file whose "Workbook" (or "Book") stream holds BIFF8
// (or BIFF5/7) records. Only what importers need is read: sheet names and cell values.
#include "platform/office/SheetCells.h"

#include <QByteArray>

namespace office::xls {

// Reads the sheets chosen as sheetcells::sheetWanted does; `found` tells whether one matched.
// Returns an empty string on success, else what is wrong with the file (without its name).
QString readWorkbook(const QByteArray& file, const QString& only, QVector<sheetcells::RawSheet>& sheets,
                     bool& found);

} // namespace office::xls
