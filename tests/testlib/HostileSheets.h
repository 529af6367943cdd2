#pragma once
#include "platform/office/SheetReader.h"
#include <QString>

namespace testlib {

// What the workbook reader itself says of a hostile file (testlib::hostileFiles) before an import's
// mapping sees a cell: empty when it read the sheet. `byPosition` reads the sheet named `sheet` as the
// imports that take the first sheet do.
inline QString sheetRefusal(const QString& path, const QString& sheet = {}, bool byPosition = false) {
    office::SheetTable t;
    QString kluda;
    const bool read = byPosition ? office::SheetReader::readSheetByPosition(path, sheet, t, &kluda)
                                 : office::SheetReader::readSheet(path, sheet, t, &kluda);
    return read ? QString() : kluda;
}

} // namespace testlib
