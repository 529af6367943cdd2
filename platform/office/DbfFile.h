#pragma once
#include <QDate>
#include <QFile>
#include <QString>
#include <QVariant>
#include <QVector>

namespace office {

// One field of a dBASE III table: 'C' text, 'N' number, 'D' date, 'L' logical.
struct DbfField {
    QString name; // at most 10 bytes in code page 1257
    char type = 'C';
    int length = 0;
    int decimals = 0;
};

struct DbfTable {
    QVector<DbfField> fields;
    // 'C' QString (trailing blanks removed), 'N' double (null when blank), 'D' QDate (null when blank),
    // 'L' bool (null when unknown).
    QVector<QVector<QVariant>> records;
};

// A dBASE III file in code page 1257, written record by record.
class DbfFile {
public:
    DbfFile() = default;
    ~DbfFile();
    DbfFile(const DbfFile&) = delete;
    DbfFile& operator=(const DbfFile&) = delete;

    // Creates (replaces) the file with these fields. Fails on a bad field list.
    bool create(const QString& path, const QVector<DbfField>& fields, QString* error = nullptr);
    // Appends one record; values follow the fields. A text longer than its field is cut to the
    // field's width; a number that does not fit its width fails and writes nothing.
    bool append(const QVector<QVariant>& values, QString* error = nullptr);
    // Writes the record count and the end mark.
    bool close(QString* error = nullptr);
    bool isOpen() const { return m_file.isOpen(); }
    const QVector<DbfField>& fields() const { return m_fields; }

    static bool read(const QString& path, DbfTable& table, QString* error = nullptr);

    // Language driver mark of code page 1257 in the header.
    static constexpr unsigned char kLanguageDriver1257 = 0xCC;

private:
    QFile m_file;
    QVector<DbfField> m_fields;
    quint32 m_count = 0;
    int m_recordLength = 1;
};

} // namespace office
