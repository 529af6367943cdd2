#include "platform/office/CsvWriter.h"

#include "platform/core/CodePage.h"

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

QVector<QStringList> parseCsv(const QString& text, QChar sep) {
    QVector<QStringList> lines;
    QStringList fields;
    QString cur;
    bool quoted = false, any = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        any = true;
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
        } else if (c == sep) {
            fields.append(cur);
            cur.clear();
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
            fields.append(cur);
            cur.clear();
            lines.append(fields);
            fields.clear();
            any = false;
        } else {
            cur += c;
        }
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
    const QByteArray data = f.readAll();
    return parseCsv(encoding == TextEncoding::Cp1257 ? core::fromCp1257(data) : QString::fromUtf8(data), sep);
}

} // namespace office
