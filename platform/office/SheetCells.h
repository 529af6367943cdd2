#pragma once
// Shared by the .xlsx and .xls readers of SheetReader: cells as read, before they become a table.
#include <QString>
#include <QVariant>
#include <QVector>

namespace office::sheetcells {

// Limits of what a sheet may hold; a file past them is refused, not read in part.
constexpr int MaxRows = 1048576;
constexpr int MaxColumns = 16384;
constexpr qsizetype MaxCells = 4000000; // cells with a value, and rows x fields of the table
constexpr int MaxCellChars = 32767;     // text of one cell

struct Cell {
    int row = 0; // 0-based
    int col = 0;
    QVariant value;
};

struct RawSheet {
    QString name;
    QVector<Cell> cells; // in any order; a later cell at the same place replaces an earlier one
};

// What a number format shows: a plain number, a date (perhaps with a time) or a time of day.
enum class NumberKind { Number, Date, Time };
NumberKind kindOfFormatCode(const QString& code);
NumberKind kindOfBuiltinFormat(int id);

// The value a spreadsheet shows for a serial number in a date or time format: QDate, QDateTime or
// QTime; the number itself when no calendar date of 1..9999 is behind it. A negative number in a
// date format is a date before 1900, counted back as office suites write them.
QVariant serialValue(double serial, NumberKind kind, bool date1904);

// The sheet as a table: first row gives the field names. Empty when it fits; else the reason.
QString toTable(RawSheet& raw, QString& name, QStringList& fieldNames, QVector<QVector<QVariant>>& rows);

// The sheet as a table without a title row: every row a record from the first, columns by position
// named "F1", "F2", … as a database driver names them. A column holding text and other values alike
// is read as text throughout (numbers in their shortest form, dates as dd.MM.yyyy), so a code typed as
// a number in one row and as text in the next reads the same. Empty when it fits; else the reason.
QString toTableByPosition(RawSheet& raw, QString& name, QStringList& fieldNames,
                          QVector<QVector<QVariant>>& rows);

// Whether a sheet is read when only one is asked for: `only` null reads all, empty the first.
bool sheetWanted(const QString& name, const QString& only, bool& found);

// "C7" for a 0-based row and column.
QString cellName(int row, int col);

} // namespace office::sheetcells
