#include "platform/office/CsvWriter.h"

#include "platform/core/CodePage.h"
#include "platform/core/FileLimits.h"

#include <QFile>
#include <QSaveFile>

namespace office {

CsvWriter::CsvWriter(QChar separator, TextEncoding encoding) : m_sep(separator), m_encoding(encoding) {}

QString CsvWriter::formatLine(const QStringList& fields) const {
    QString line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i) line += m_sep;
        const QString& f = fields[i];
        if (f.contains(m_sep) || f.contains(QLatin1Char('"')) || f.contains(QLatin1Char('\n')) ||
            f.contains(QLatin1Char('\r'))) {
            QString q = f;
            q.replace(QLatin1String("\""), QLatin1String("\"\""));
            line += QLatin1Char('"') + q + QLatin1Char('"');
        } else {
            line += f;
        }
    }
    return line;
}

bool CsvWriter::save(const QString& path, QString* error) const {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        if (error) *error = QStringLiteral("Nevar izveidot failu %1: %2").arg(path, f.errorString());
        return false;
    }
    for (const QString& l : m_lines) {
        const QString withEnd = l + QStringLiteral("\r\n");
        f.write(m_encoding == TextEncoding::Cp1257 ? core::toCp1257(withEnd) : withEnd.toUtf8());
    }
    if (!f.commit()) {
        if (error) *error = QStringLiteral("Kļūda rakstot failu %1: %2").arg(path, f.errorString());
        return false;
    }
    return true;
}

QVector<QStringList> parseCsv(const QString& text, QChar sep, QString* error) {
    QVector<QStringList> lines;
    QStringList fields;
    QString cur;
    bool quoted = false, any = false;
    int line = 1, quoteLine = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        any = true;
        if (c == QLatin1Char('\n')) ++line;
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                    cur += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                cur += c;
            }
        } else if (c == QLatin1Char('"') && cur.isEmpty()) {
            quoted = true;
            quoteLine = line;
        } else if (c == sep) {
            fields.append(cur);
            cur.clear();
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
                ++i;
                ++line;
            }
            fields.append(cur);
            cur.clear();
            lines.append(fields);
            fields.clear();
            any = false;
        } else {
            cur += c;
        }
    }
    if (quoted) {
        // a lost closing quote would swallow every line after it into one field
        if (error) *error = QStringLiteral("%1. rindā atvērtās pēdiņas netiek aizvērtas").arg(quoteLine);
        return {};
    }
    if (any) {
        fields.append(cur);
        lines.append(fields);
    }
    return lines;
}

QVector<QStringList> readCsv(const QString& path, QChar sep, TextEncoding encoding, QString* error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("Nevar atvērt failu %1").arg(path);
        return {};
    }
    if (const QString tooLarge = core::outerFileSizeError(path, f.size(), core::OuterFile::Csv);
        !tooLarge.isEmpty()) {
        if (error) *error = tooLarge;
        return {};
    }
    const QByteArray data = f.readAll();
    QString parseError;
    const QVector<QStringList> lines =
        parseCsv(encoding == TextEncoding::Cp1257 ? core::fromCp1257(data) : QString::fromUtf8(data), sep,
                 &parseError);
    if (!parseError.isEmpty() && error) *error = QStringLiteral("Failā %1 %2").arg(path, parseError);
    return lines;
}

} // namespace office
