#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace office {

// One worksheet as a table: the first row gives the field names, the rows below are the records.
// Values: QString for text, double for numbers, QDate or QDateTime for date-formatted numbers,
// bool for logical cells, an invalid QVariant for an empty cell.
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
    // One sheet by name (case-insensitive); an empty name reads the first sheet.
    static bool readSheet(const QString& path, const QString& sheetName, SheetTable& sheet,
                          QString* error = nullptr);
};

} // namespace office
