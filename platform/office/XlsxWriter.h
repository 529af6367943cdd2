#pragma once
#include <QString>
#include <QVariant>
#include <QVector>
#include <memory>

namespace office {

// Appends a text's UTF-8 bytes to a buffer, the same bytes as QString::toUtf8 (a lone surrogate
// as '?') without a new array per text; returns how many bytes it appended.
qsizetype appendUtf8(QByteArray& out, QStringView text);

// Writes an .xlsx workbook row by row through libxlsxwriter. In constant-memory mode each row goes
// to a temporary file as soon as the next one starts, so memory stays flat however many rows come;
// rows of one sheet must then be written top to bottom.
class XlsxWriter {
public:
    explicit XlsxWriter(const QString& path, bool constantMemory = true);
    ~XlsxWriter();
    XlsxWriter(const XlsxWriter&) = delete;
    XlsxWriter& operator=(const XlsxWriter&) = delete;

    // Adds a worksheet and makes it current. Names are at most 31 characters, without []:*?/\.
    bool addSheet(const QString& name, QString* error = nullptr);
    // Writes the next row of the current sheet: QString as text, numbers as numbers, bool as a
    // logical cell, QDate/QDateTime as dates (dd.mm.yyyy; before 1900 as their text), QTime as a
    // time of day (hh:mm:ss), null, an
    // invalid date or a non-finite number as an empty cell. A cell that cannot be written (a text
    // past 32,767 characters) makes it false, naming the cell; the row's other cells are written.
    bool writeRow(const QVector<QVariant>& values, QString* error = nullptr);

    // One cell for writeCells: a NUL-terminated UTF-8 text when text is set, else a number. A null
    // or empty text and a non-finite number are empty cells.
    struct Cell {
        const char* text = nullptr;
        double number = 0;
    };
    // The next row from unboxed values, for writers that keep their rows compact; the same limits
    // and errors as writeRow.
    bool writeCells(const Cell* cells, qsizetype count, QString* error = nullptr);
    // Writes the file. False when it cannot be written; then no file of that name is left.
    bool close(QString* error = nullptr);
    // Drops what was written without writing the file.
    void abandon();

    int rowsWritten() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace office
