#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

namespace office {

enum class TextEncoding { Cp1257, Utf8 };

// Writes lines of fields. A field that holds the separator, a quote or a line break is quoted
// as RFC 4180 does (inner quotes doubled); every line ends in CR LF.
class CsvWriter {
public:
    explicit CsvWriter(QChar separator = QLatin1Char(';'), TextEncoding encoding = TextEncoding::Cp1257);

    QString formatLine(const QStringList& fields) const;
    void addLine(const QStringList& fields) { m_lines.append(formatLine(fields)); }
    int lineCount() const { return int(m_lines.size()); }
    // Replaces any file of that name.
    bool save(const QString& path, QString* error = nullptr) const;

private:
    QChar m_sep;
    TextEncoding m_encoding;
    QStringList m_lines;
};

// Reads a file written as above back into lines of fields. A file over its size limit, or one
// whose quoted field is never closed, gives no lines and the reason in `error`.
QVector<QStringList> readCsv(const QString& path, QChar separator = QLatin1Char(';'),
                             TextEncoding encoding = TextEncoding::Cp1257, QString* error = nullptr);
// A quote left open to the end gives no lines and, in `error`, the line where it opened.
QVector<QStringList> parseCsv(const QString& text, QChar separator = QLatin1Char(';'),
                              QString* error = nullptr);

} // namespace office
