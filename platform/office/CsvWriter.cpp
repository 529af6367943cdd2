#include "platform/office/CsvWriter.h"

#include "platform/core/CodePage.h"
#include "platform/core/FileLimits.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>

namespace office {

CsvWriter::CsvWriter(QChar separator, TextEncoding encoding) : m_sep(separator), m_encoding(encoding) {}

namespace {
bool csvNeedsQuotes(QStringView f, QChar sep) {
    for (const QChar c : f)
        if (c == sep || c == u'"' || c == u'\n' || c == u'\r') return true;
    return false;
}

QString csvQuoted(QStringView f) {
    QString q = f.toString();
    q.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}
} // namespace

void CsvWriter::append(QStringView text) {
    const QByteArray b = m_encoding == TextEncoding::Cp1257 ? core::toCp1257(text) : text.toUtf8();
    m_data.append(b.constData(), size_t(b.size()));
}

void CsvWriter::addField(QStringView field) {
    const char16_t sep = m_sep.unicode();
    if (m_fields++) {
        if (sep < 0x80)
            m_data.push_back(char(sep));
        else
            append(QStringView(&m_sep, 1));
    }
    // the usual field, short ASCII with nothing to quote, is its own bytes in either encoding
    const char16_t* in = field.utf16();
    const qsizetype n = field.size();
    if (n <= 64) {
        char bytes[64];
        qsizetype i = 0;
        for (; i < n; ++i) {
            const char16_t c = in[i];
            if (c >= 0x80 || c == sep || c == u'"' || c == u'\n' || c == u'\r') break;
            bytes[i] = char(c);
        }
        if (i == n) {
            m_data.append(bytes, size_t(n));
            return;
        }
    }
    if (csvNeedsQuotes(field, m_sep))
        append(csvQuoted(field));
    else
        append(field);
}

void CsvWriter::addFields(QStringView field, qsizetype count) {
    if (count <= 0) return;
    addField(field);
    if (count == 1) return;
    // the bytes of one more field, separator first, then what is written copied after itself until
    // the rest is there: a few copies instead of one append per field
    const size_t start = m_data.size();
    addField(field);
    const size_t want = (m_data.size() - start) * size_t(count - 1);
    m_data.reserve(start + want);
    while (m_data.size() - start < want) {
        const size_t have = m_data.size() - start;
        m_data.append(m_data, start, std::min(have, want - have));
    }
    m_fields += int(count - 2);
}

void CsvWriter::endLine() {
    m_data += "\r\n";
    m_fields = 0;
    ++m_lineCount;
}

void CsvWriter::addLine(const QStringList& fields) {
    for (const QString& f : fields)
        addField(f);
    endLine();
}

bool CsvWriter::save(const QString& path, QString* error) const {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        if (error) *error = QStringLiteral("Nevar izveidot failu %1: %2").arg(path, f.errorString());
        return false;
    }
    // a line left open is written as it stands, ended as the others
    f.write(m_data.data(), qint64(m_data.size()));
    if (m_fields) f.write("\r\n");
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
