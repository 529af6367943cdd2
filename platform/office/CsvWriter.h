#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>
#include <string>

namespace office {

enum class TextEncoding { Cp1257, Utf8 };
// How a field that holds the separator, a quote or a line break is written: quoted as RFC 4180 does, or,
// for readers that know no quoting, as it stands with the separator, CR and LF each made a blank.
enum class CsvQuoting { Rfc4180, Plain };

// Writes lines of fields. A field that holds the separator, a quote or a line break is quoted
// as RFC 4180 does (inner quotes doubled), or in the plain mode never; every line ends in CR LF. Lines are
// kept encoded, so a file of millions of cells costs its bytes once.
class CsvWriter {
public:
    explicit CsvWriter(QChar separator = QLatin1Char(';'), TextEncoding encoding = TextEncoding::Cp1257,
                       CsvQuoting quoting = CsvQuoting::Rfc4180);
    ~CsvWriter();
    CsvWriter(CsvWriter&&) noexcept;
    CsvWriter& operator=(CsvWriter&&) noexcept;

    // Sends the lines into a file as they come instead of keeping them: a file of a gigabyte holds a
    // few megabytes meanwhile, and the disk is written beside the caller's work. The file takes the
    // name only at finish(); a writer dropped before that (a stop, a failure) leaves any file of that
    // name as it was. False, with the reason in `error`, when the file cannot be made.
    bool open(const QString& path, QString* error = nullptr);
    // The lines after open() written out and the file put in place; false with the reason when the
    // disk refused any of it (nothing is then put in place).
    bool finish(QString* error = nullptr);

    void addLine(const QStringList& fields);
    // A line field by field, without building its list: the next field of the open line, and its end.
    void addField(QStringView field);
    // The same field `count` times over, as cheaply as one: long runs of zeros in a cross table.
    void addFields(QStringView field, qsizetype count);
    void endLine();
    int lineCount() const { return m_lineCount; }
    // Replaces any file of that name (a writer that keeps its lines, not one after open()).
    bool save(const QString& path, QString* error = nullptr) const;

private:
    struct Stream;
    void append(QStringView text);
    void sendFull();
    QChar m_sep;
    TextEncoding m_encoding;
    CsvQuoting m_quoting;
    std::string m_data; // appends far cheaper than QByteArray's
    int m_lineCount = 0;
    int m_fields = 0;                 // of the open line
    std::unique_ptr<Stream> m_stream; // after open()
};

// Reads a file written as above back into lines of fields. A file over its size limit, or one
// whose quoted field is never closed, gives no lines and the reason in `error`.
QVector<QStringList> readCsv(const QString& path, QChar separator = QLatin1Char(';'),
                             TextEncoding encoding = TextEncoding::Cp1257, QString* error = nullptr);
// A quote left open to the end gives no lines and, in `error`, the line where it opened.
QVector<QStringList> parseCsv(const QString& text, QChar separator = QLatin1Char(';'),
                              QString* error = nullptr);

} // namespace office
