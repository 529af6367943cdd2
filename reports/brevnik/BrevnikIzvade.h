#pragma once
#include "platform/db/Connection.h"
#include "reports/brevnik/BrevnikDati.h"
#include <QString>
#include <vector>

// A confirmed run's file outputs, without windows. Both read the report's statement in a read-only
// transaction of their own and leave the named file whole or not at all: a failure throws
// core::Error with the reason and nothing is put in place.

// The workbook: one sheet "Sheet", one column per result column named by it ("SUM" as "SUMMA"),
// numbers as number cells, large objects as long texts (UTF-8 bytes decoded when `utf8`). False when
// the workbook could not be written, which the exporter has then reported itself.
bool EksportetXLSX(db::Connection& c, const QString& fails, const QString& sql, bool utf8);

// The text file in code page 1257: the columns' descriptions, then one line per row, every value
// followed by ";" (a value holding ";", a quote or a line break quoted), "%" in values made "_".
// Numbers with a decimal comma, dates dd.mm.yyyy.
void OutputToCSV(db::Connection& c, const QString& fails, const QString& sql,
                 const std::vector<MyRec>& ailes);

// Where a typed output name goes: a bare name into the user's report folder.
QString IzvadesFails(const QString& vards);
