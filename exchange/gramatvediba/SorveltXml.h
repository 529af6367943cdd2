#pragma once
#include <QString>

// The Sorvelt XML form of a finished workbook: one Record per row of its first sheet, one element per
// column named by the column's title, written in code page 1257 (a character it lacks as "?") with
// CR LF line ends beside the workbook, named as the workbook up to its first "." and ".XML". Nothing
// when the workbook is missing; a workbook that cannot be read throws core::Error and writes nothing.
// Returns the file written (empty when none).
QString XLSUzXML(const QString& cels);
