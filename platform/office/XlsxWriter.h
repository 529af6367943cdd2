#pragma once
#include <QString>
#include <QVariant>
#include <QVector>
#include <memory>
#include <optional>

namespace office {

// Appends a text's UTF-8 bytes to a buffer, the same bytes as QString::toUtf8 (a lone surrogate
// as '?') without a new array per text; returns how many bytes it appended.
qsizetype appendUtf8(QByteArray& out, QStringView text);

// The spreadsheet serial of a date, date-time or time of day (1900 date system, days from
// 1.1.1900 with its 29.02.1900); nothing for an invalid one or a date outside 1900..9999.
std::optional<double> spreadsheetSerial(const QVariant& v);

// Whether a spreadsheet program takes the number: finite and within ±9.99999999999999E+307. The
// workbooks written for people leave other numbers' cells empty.
bool sheetHolds(double v);
// Whether a number's text has more whole digits than a spreadsheet keeps (15): such an integer
// (a code, a key) is written as its text so that every digit stays.
bool tooManyDigits(QStringView text);
// Text shown as written in a spreadsheet format: in quotes, without the quote character itself.
QString formatLiteral(const QString& text);
// A report number mask as a spreadsheet number format: "0", "#" and the first "." carry over, quoted
// and other characters stay text (so "0.00 %" shows the value itself, as the report does); an
// empty mask is "General".
QString numberFormatForMask(const QString& mask);

// Writes an .xlsx workbook row by row, each sheet top to bottom. A row becomes XML as it is written
// and the XML is deflated into the file as it grows, so memory stays flat however many rows come.
// The file is built under a name of its own beside the target and takes the target's name only
// when it is whole.
class XlsxWriter {
public:
    explicit XlsxWriter(const QString& path);
    ~XlsxWriter();
    XlsxWriter(const XlsxWriter&) = delete;
    XlsxWriter& operator=(const XlsxWriter&) = delete;

    // Adds a worksheet and makes it current; the sheet before it is finished. Names are 1 to 31
    // characters, without []:*?/\, not starting or ending with an apostrophe, and unique.
    bool addSheet(const QString& name, QString* error = nullptr);
    // Writes the next row of the current sheet: QString as text, numbers as numbers (a 64-bit
    // integer past 15 digits as its text), bool as a
    // logical cell, QDate/QDateTime as dates (dd.mm.yyyy; before 1900 as their text), QTime as a
    // time of day (hh:mm:ss), null, an
    // invalid date or a non-finite number as an empty cell. A cell that cannot be written (a
    // text past 32,767 characters) makes it false, naming the cell; the row's other cells are written.
    bool writeRow(const QVector<QVariant>& values, QString* error = nullptr);

    // A spreadsheet number format ("0.00", "dd.mm.yyyy") as a style for Cell::style; "General" and
    // an empty code are style 0.
    int numberFormat(const QString& code);

    // One cell for writeCells: a NUL-terminated UTF-8 text when text is set, else a number in the
    // given style. A null or empty text and a non-finite number are empty cells.
    struct Cell {
        const char* text = nullptr;
        double number = 0;
        int style = 0;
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
