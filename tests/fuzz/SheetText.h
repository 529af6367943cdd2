#pragma once
#include "platform/office/SheetReader.h"
#include <QByteArray>
#include <QVector>

namespace fuzz {

// Sheets written as text, for the targets of the spreadsheet imports' mappings: sheets split by form
// feeds; in each, lines split by newlines and cells by tabs; the first line names the sheet and the
// second is its header row. A cell "#…" is a number, "@yyyy-MM-dd" a date, "!" a truth value, an
// empty one a missing cell, anything else text.
QVector<office::SheetTable> sheetsFromText(const QByteArray& data);

} // namespace fuzz
