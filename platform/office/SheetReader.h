#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace office {

// One worksheet as a table: the first row gives the field names, the rows below are the records.
// Values: QString for text (and error values such as "#DIV/0!"), double for numbers, QDate or
// QDateTime for date-formatted numbers, QTime for a time of day, bool for logical cells, an
// invalid QVariant for an empty cell. Formula cells give the result the file holds.
// A value in a column without a name in the first row is an error, as is a file past the limits
// of SheetCells.h; the error then names the file and what is wrong.
struct SheetTable {
    QString name;
    QStringList fieldNames;
    QVector<QVector<QVariant>> rows;

    int fieldIndex(const QString& field) const; // case-insensitive, -1 when missing
};

// Reads .xlsx (Office Open XML) and old binary .xls workbooks.
class SheetReader {
public:
    static bool read(const QString& path, QVector<SheetTable>& sheets, QString* error = nullptr);
    // Every sheet, then every named range of an .xlsx workbook (one area on one sheet, as a
    // database driver over a workbook lists it) as a table of its own named after the range.
    static bool readTables(const QString& path, QVector<SheetTable>& tables, QString* error = nullptr);
    // One sheet by name (case-insensitive); an empty name reads the first sheet.
    static bool readSheet(const QString& path, const QString& sheetName, SheetTable& sheet,
                          QString* error = nullptr);
    // One sheet without a title row: every row is a record, the first included, and the columns go by
    // position (fields "F1", "F2", …); a column holding texts beside numbers or dates is read as text
    // throughout (see sheetcells::toTableByPosition).
    static bool readSheetByPosition(const QString& path, const QString& sheetName, SheetTable& sheet,
                                    QString* error = nullptr);
};

} // namespace office
