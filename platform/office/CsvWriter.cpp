#include "platform/office/CsvWriter.h"

#include "platform/core/CodePage.h"
#include "platform/core/FileLimits.h"
#include "platform/core/PrivateFile.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <future>
#ifdef Q_OS_LINUX
#include <fcntl.h>
#endif

namespace office {

namespace {
// What a streaming writer gathers before it hands the bytes to the disk.
constexpr size_t kSutijums = size_t(4) << 20;
} // namespace

// The file of a streaming writer and the bytes on their way into it. It lives on the heap, so the
// write running on its own thread keeps its place while the writer itself is moved.
struct CsvWriter::Stream {
    QSaveFile file;
    std::string sending;
    std::future<bool> pending;
    bool failed = false;
    explicit Stream(const QString& path) : file(path) {}
    // The write under way finished; false when it failed.
    void wait() {
        if (pending.valid() && !pending.get()) failed = true;
    }
};

CsvWriter::CsvWriter(QChar separator, TextEncoding encoding, CsvQuoting quoting)
    : m_sep(separator), m_encoding(encoding), m_quoting(quoting) {}

CsvWriter::~CsvWriter() {
    // a write under way finishes before its buffer goes; the unfinished file is then dropped
    if (m_stream) m_stream->wait();
}

CsvWriter::CsvWriter(CsvWriter&&) noexcept = default;
CsvWriter& CsvWriter::operator=(CsvWriter&& o) noexcept {
    if (this != &o) {
        if (m_stream) m_stream->wait();
        m_sep = o.m_sep;
        m_encoding = o.m_encoding;
        m_quoting = o.m_quoting;
        m_data = std::move(o.m_data);
        m_lineCount = o.m_lineCount;
        m_fields = o.m_fields;
        m_stream = std::move(o.m_stream);
    }
    return *this;
}

bool CsvWriter::open(const QString& path, QString* error) {
    auto s = std::make_unique<Stream>(path);
    if (!core::openPrivate(s->file)) {
        if (error) *error = QStringLiteral("Nevar izveidot failu %1: %2").arg(path, s->file.errorString());
        return false;
    }
    m_stream = std::move(s);
    // what was written before open() goes first
    if (m_data.size() >= kSutijums) sendFull();
    return true;
}

void CsvWriter::sendFull() {
    Stream* s = m_stream.get();
    s->wait();
    std::swap(s->sending, m_data);
    m_data.clear();        // keeps its room for the next bytes
    if (s->failed) return; // the file is lost anyway: finish() says so
    s->pending = std::async(std::launch::async, [s] {
        const qint64 n = qint64(s->sending.size());
        const qint64 kur = s->file.pos();
        if (s->file.write(s->sending.data(), n) != n || !s->file.flush()) return false;
#ifdef Q_OS_LINUX
        // the disk starts on these bytes now rather than all at once when the file is put in place,
        // which waits until it has them all
        ::sync_file_range(s->file.handle(), kur, n, SYNC_FILE_RANGE_WRITE);
#else
        Q_UNUSED(kur);
#endif
        return true;
    });
}

bool CsvWriter::finish(QString* error) {
    Stream* s = m_stream.get();
    if (!s) return false;
    if (m_fields) { // a line left open is ended as the others, here with the rest of the bytes
        m_data += "\r\n";
        m_fields = 0;
        ++m_lineCount;
    }
    s->wait();
    bool ok = !s->failed && s->file.write(m_data.data(), qint64(m_data.size())) == qint64(m_data.size());
    m_data.clear();
    const QString path = s->file.fileName();
    if (ok) ok = s->file.commit();
    if (!ok && error) *error = QStringLiteral("Kļūda rakstot failu %1: %2").arg(path, s->file.errorString());
    m_stream.reset();
    return ok;
}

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
    if (m_quoting == CsvQuoting::Plain) {
        // a reader without quoting would take these for a field's or a line's end
        QString f = field.toString();
        for (QChar& c : f)
            if (c == m_sep || c == u'\n' || c == u'\r') c = u' ';
        append(f);
    } else if (csvNeedsQuotes(field, m_sep))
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
    if (m_stream && m_data.size() >= kSutijums) sendFull();
}

void CsvWriter::addLine(const QStringList& fields) {
    for (const QString& f : fields)
        addField(f);
    endLine();
}

bool CsvWriter::save(const QString& path, QString* error) const {
    QSaveFile f(path);
    if (!core::openPrivate(f)) {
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
