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
    QString codec; // the code page the texts were read with ("windows-1257", "UTF-8", "IBM850", ...)
    // 'C' QString (trailing blanks removed), 'N' double (null when blank), 'D' QDate (null when blank),
    // 'L' bool (null when unknown).
    QVector<QVector<QVariant>> records;
};

// Where a value of a read file could not be read: the record (1-based, as a DBF viewer counts
// them) and the field.
struct DbfBadValue {
    int record = 0;
    QString field;
    QString value;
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
    // field's width; a number that does not fit its width fails and writes nothing. A text with
    // characters code page 1257 cannot hold is written with "?" in their place, and `warning`
    // names the first such field and the record.
    bool append(const QVector<QVariant>& values, QString* error = nullptr, QString* warning = nullptr);
    // Writes the record count and the end mark.
    bool close(QString* error = nullptr);
    bool isOpen() const { return m_file.isOpen(); }
    const QVector<DbfField>& fields() const { return m_fields; }

    // Reads the whole file or nothing. Texts are decoded by the code-page mark of the header (1257 when
    // the mark is 0 or unknown). A number or date that cannot be read fails the read: `error` names the
    // file, record and field, and `bad` gives them to importers that list bad rows their own way.
    static bool read(const QString& path, DbfTable& table, QString* error = nullptr,
                     DbfBadValue* bad = nullptr);
    // Name of the code page of a header mark; 1257's for 0 and unknown marks.
    static const char* codecForMark(unsigned char mark);
    // More cells than this (records times fields) is refused rather than read into memory.
    static constexpr qint64 kMaxCells = 10'000'000;

    // Language driver mark of code page 1257 in the header.
    static constexpr unsigned char kLanguageDriver1257 = 0xCC;

private:
    QFile m_file;
    QVector<DbfField> m_fields;
    quint32 m_count = 0;
    int m_recordLength = 1;
};

} // namespace office
