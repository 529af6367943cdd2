/*
 * Writes and reads dBASE tables: a 32-byte header, 32 bytes describing each field, a 0x0D mark,
 * then records of fixed width. Writing runs create(), append() once per record, then close(),
 * which puts the record count into the header. All three share the open file, the field list and
 * that count. read() stands apart from them: it loads the file whole, checks the header's lengths
 * against each other and against the file's size, and only then cuts records into values by the
 * offsets it worked out. It either fills the table or leaves it empty with a reason.
 */
#include "platform/office/DbfFile.h"
#include "platform/core/Clock.h"

#include "platform/core/CodePage.h"
#include "platform/core/FileLimits.h"

#include <QSet>
#include <QStringDecoder>
#include <QtEndian>
#include <cmath>
#include <optional>

namespace office {
namespace {

void setDbfError(QString* error, const QString& text) {
    if (error) *error = text;
}

// Right-aligns a number in its field. Text is accepted with a comma or a point, so "12,5" is 12.5,
// while "1.234,5" turns into "1.234.5" and is refused. `*ok` is false for what is no finite number
// or does not fit; append() then refuses the whole record.
QByteArray numberField(const QVariant& v, const DbfField& f, bool* ok) {
    *ok = true;
    // No value gives blanks rather than 0, and read() turns blanks back into a null, so an empty
    // cell stays distinct from a zero.
    if (!v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty()))
        return QByteArray(f.length, ' ');
    bool conv = false;
    double d = 0;
    if (v.typeId() == QMetaType::QString) {
        QString s = v.toString().trimmed();
        s.replace(QLatin1Char(','), QLatin1Char('.'));
        d = s.toDouble(&conv);
    } else {
        d = v.toDouble(&conv);
    }
    if (!conv || !std::isfinite(d)) {
        *ok = false;
        return {};
    }
    QByteArray text = QByteArray::number(d, 'f', f.decimals);
    // A small negative rounds to a signed zero: -0.004 with 2 decimals gives "-0.00", whose three
    // zeros equal its size less 2, so the minus goes. "-0.05" has only two zeros and keeps it.
    // This comes before the length check because the dropped sign can make the text fit.
    if (text == "-0" || (text.startsWith("-0.") && text.count('0') == text.size() - 2)) text.remove(0, 1);
    // Measured after rounding, which can add a digit: 999.999 in N 6.2 becomes "1000.00", seven
    // characters, and is refused rather than cut.
    if (text.size() > f.length) {
        *ok = false;
        return {};
    }
    return QByteArray(f.length - text.size(), ' ') + text;
}

} // namespace

// A table dropped while still open gets its end mark and count here too, but a failure goes
// unreported; a caller that needs to know calls close() first.
DbfFile::~DbfFile() {
    close();
}

bool DbfFile::create(const QString& path, const QVector<DbfField>& fields, QString* error) {
    // A table still open in this object is completed before the new one begins.
    close();
    if (fields.isEmpty() || fields.size() > 255) {
        setDbfError(error, QStringLiteral("DBF tabulai jābūt no 1 līdz 255 laukiem"));
        return false;
    }
    QSet<QByteArray> names;
    // Starts at 1 for the deletion mark that precedes the fields of each record.
    int recordLength = 1;
    QByteArray header(32, '\0');
    QByteArray descriptors;
    for (const DbfField& f : fields) {
        // Names are cut to 10 bytes before they are compared, so KLIENTS_NR1 and KLIENTS_NR2 both
        // become KLIENTS_NR and the second is refused as a repeat. The 11th byte of the
        // descriptor's name stays zero and ends it.
        const QByteArray name = core::toCp1257(f.name).left(10);
        const bool badLength = f.type == 'C' ? (f.length < 1 || f.length > 255)
                               : f.type == 'N'
                                   ? (f.length < 1 || f.length > 20 || f.decimals < 0 || f.decimals > 15 ||
                                      (f.decimals && f.decimals > f.length - 2))
                               : f.type == 'D' ? f.length != 8
                               : f.type == 'L' ? f.length != 1
                                               : true;
        if (name.isEmpty() || names.contains(name) || badLength) {
            setDbfError(error, QStringLiteral("Nederīgs vai atkārtots DBF lauks: %1").arg(f.name));
            return false;
        }
        names.insert(name);
        QByteArray d(32, '\0');
        memcpy(d.data(), name.constData(), size_t(name.size()));
        d[11] = f.type;
        d[16] = char(f.length);
        d[17] = char(f.type == 'N' ? f.decimals : 0);
        descriptors += d;
        recordLength += f.length;
    }
    if (recordLength > 65535) {
        setDbfError(error, QStringLiteral("DBF ieraksts ir par garu"));
        return false;
    }
    const QDate today = core::today();
    header[0] = 0x03;
    header[1] = char(today.year() - 1900);
    header[2] = char(today.month());
    header[3] = char(today.day());
    // For two fields, C 30 and N 10.2, the header is 32 + 64 + 1 = 97 bytes and a record 1 + 30 +
    // 10 = 41.
    qToLittleEndian<quint16>(quint16(32 + descriptors.size() + 1), header.data() + 8);
    qToLittleEndian<quint16>(quint16(recordLength), header.data() + 10);
    header[29] = char(kLanguageDriver1257);

    // The file is opened, and any old content cut off, only after the whole field list has passed,
    // so a refused list leaves an existing file alone.
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        setDbfError(error, QStringLiteral("Nevar izveidot failu %1: %2").arg(path, m_file.errorString()));
        return false;
    }
    m_fields = fields;
    m_count = 0;
    m_recordLength = recordLength;
    m_file.write(header + descriptors + QByteArray(1, '\x0D'));
    return true;
}

// Builds the whole record in memory and writes it in one piece, so a value that is refused leaves
// no part of its record in the file and the count unchanged. Missing values at the end are written
// as nulls; surplus ones are ignored.
bool DbfFile::append(const QVector<QVariant>& values, QString* error, QString* warning) {
    if (!m_file.isOpen()) {
        setDbfError(error, QStringLiteral("DBF fails nav atvērts"));
        return false;
    }
    QByteArray rec(1, ' ');
    rec.reserve(m_recordLength);
    for (qsizetype i = 0; i < m_fields.size(); ++i) {
        const DbfField& f = m_fields[i];
        const QVariant v = i < values.size() ? values[i] : QVariant();
        QByteArray cell;
        if (f.type == 'C') {
            const QString text = v.toString().left(f.length);
            // Only the first loss is described: once `warning` holds text, later records leave it
            // as it is.
            if (warning && warning->isEmpty() && core::through1257(text) != text)
                *warning = QStringLiteral("Laukā %1 ierakstā %2 ir rakstzīmes, ko DBF fails (kodu lapa 1257) "
                                          "nevar saturēt: tās ierakstītas kā \"?\"")
                               .arg(f.name)
                               .arg(m_count + 1);
            cell = core::toCp1257(text);
            cell += QByteArray(f.length - cell.size(), ' ');
        } else if (f.type == 'N') {
            bool ok = false;
            cell = numberField(v, f, &ok);
            if (!ok) {
                setDbfError(error, QStringLiteral("Vērtība \"%1\" neiekļaujas laukā %2 (N %3.%4)")
                                       .arg(v.toString(), f.name)
                                       .arg(f.length)
                                       .arg(f.decimals));
                return false;
            }
        } else if (f.type == 'D') {
            const QDate d = v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
            // An invalid date is refused only when the value has some text; a null or blank one is
            // written as eight blanks.
            if (!v.isNull() && v.isValid() && !d.isValid() && !v.toString().trimmed().isEmpty()) {
                setDbfError(error,
                            QStringLiteral("Nederīgs datums \"%1\" laukā %2").arg(v.toString(), f.name));
                return false;
            }
            cell = d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")).toLatin1() : QByteArray(8, ' ');
            // A year past 9999 takes more than four digits and would shift every later field of
            // the record.
            if (cell.size() != 8) {
                setDbfError(error,
                            QStringLiteral("Nederīgs datums \"%1\" laukā %2").arg(v.toString(), f.name));
                return false;
            }
        } else {
            cell = QByteArray(1, !v.isValid() || v.isNull() ? '?' : (v.toBool() ? 'T' : 'F'));
        }
        rec += cell;
    }
    if (m_file.write(rec) != rec.size()) {
        setDbfError(error, QStringLiteral("Kļūda rakstot DBF failu: %1").arg(m_file.errorString()));
        return false;
    }
    ++m_count;
    return true;
}

// Does nothing, and succeeds, when no table is open, so it can be called repeatedly.
bool DbfFile::close(QString* error) {
    if (!m_file.isOpen()) return true;
    m_file.write("\x1A", 1);
    char count[4];
    // create() left this count at zero, so until this step the file claims to hold no records.
    qToLittleEndian<quint32>(m_count, count);
    bool ok = m_file.seek(4) && m_file.write(count, 4) == 4;
    m_file.close();
    // Asked after closing, because closing flushes buffered bytes and may be where the disk
    // refuses them.
    ok = ok && m_file.error() == QFileDevice::NoError;
    if (!ok) setDbfError(error, QStringLiteral("Kļūda rakstot DBF failu: %1").arg(m_file.errorString()));
    return ok;
}

// Never returns null: a mark not listed, zero included, is taken as windows-1257.
const char* DbfFile::codecForMark(unsigned char mark) {
    switch (mark) {
    case 0x01:
        return "IBM437";
    case 0x02:
        return "IBM850";
    case 0x03:
    case 0x57:
    case 0x58:
    case 0x59:
        return "windows-1252";
    case 0x26:
    case 0x65:
        return "IBM866";
    case 0x64:
        return "IBM852";
    case 0xC8:
        return "windows-1250";
    case 0xC9:
        return "windows-1251";
    case 0xF0:
        return "UTF-8";
    default:
        return "windows-1257";
    }
}

namespace {

// dBASE numbers: sign, digits with at most one point, an exponent for 'F'; no comma, no junk.
std::optional<double> dbfNumber(const QByteArray& t) {
    qsizetype i = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    int digits = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9')
            ++digits;
        else if (t[i] == '.' && !point)
            point = true;
        else
            break;
    }
    if (!digits) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
        const qsizetype from = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            ++i;
        if (i == from) return std::nullopt;
    }
    if (i != t.size()) return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

} // namespace

bool DbfFile::read(const QString& path, DbfTable& table, QString* error, DbfBadValue* bad) {
    table = {};
    if (bad) *bad = {};
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        setDbfError(error, QStringLiteral("Nevar atvērt failu %1").arg(path));
        return false;
    }
    // The size is judged before readAll() takes the file into memory.
    if (const QString tooLarge = core::outerFileSizeError(path, f.size(), core::OuterFile::Dbf);
        !tooLarge.isEmpty()) {
        setDbfError(error, tooLarge);
        return false;
    }
    const QByteArray data = f.readAll();
    // Whole or nothing: a failed read leaves no half-filled table behind.
    const auto broken = [&](const QString& what) {
        table = {};
        setDbfError(error, QStringLiteral("Bojāts DBF fails %1: %2").arg(path, what));
        return false;
    };
    if (data.size() < 33) {
        setDbfError(error, QStringLiteral("Nav DBF fails: %1").arg(path));
        return false;
    }
    const quint32 count = qFromLittleEndian<quint32>(data.constData() + 4);
    const int headerLength = qFromLittleEndian<quint16>(data.constData() + 8);
    const int recordLength = qFromLittleEndian<quint16>(data.constData() + 10);
    // Keeps the descriptor loop below inside the bytes that were read.
    if (headerLength < 33 || headerLength > data.size())
        return broken(QStringLiteral("galvenes garums %1 neatbilst faila garumam %2")
                          .arg(headerLength)
                          .arg(data.size()));

    const char* codec = codecForMark(uchar(data[29]));
    table.codec = QString::fromLatin1(codec);
    const bool is1257 = qstrcmp(codec, "windows-1257") == 0;
    // Stateless, so a character cut off at the end of one cell does not spill into the next one
    // decoded.
    QStringDecoder decoder(codec, QStringDecoder::Flag::Stateless);
    if (!is1257 && !decoder.isValid())
        return broken(QStringLiteral("nav pieejama kodu tabula %1").arg(table.codec));
    const auto text = [&](const QByteArray& b) { return is1257 ? core::fromCp1257(b) : QString(decoder(b)); };

    QVector<int> offsets;
    int offset = 1;
    int pos = 32;
    for (; pos + 32 <= headerLength && data[pos] != '\x0D'; pos += 32) {
        DbfField fd;
        const QByteArray raw = data.mid(pos, 11);
        fd.name = text(raw.left(raw.indexOf('\0') < 0 ? 11 : raw.indexOf('\0')));
        fd.type = data[pos + 11];
        // Read as unsigned: a length of 200 would come out as -56 where char is signed.
        fd.length = static_cast<unsigned char>(data[pos + 16]);
        fd.decimals = static_cast<unsigned char>(data[pos + 17]);
        // With this, each cell has at least one byte, which the 'L' case relies on when it takes
        // cell[0].
        if (fd.length == 0) return broken(QStringLiteral("lauka %1 garums ir 0").arg(fd.name));
        table.fields.append(fd);
        offsets.append(offset);
        offset += fd.length;
    }
    if (pos >= headerLength || data[pos] != '\x0D')
        return broken(QStringLiteral("lauku aprakstam nav beigu zīmes"));
    if (table.fields.isEmpty()) return broken(QStringLiteral("nav neviena lauka"));
    // Once the lengths agree, every offset plus its field's length lies within the record, so the
    // cells below can be cut without checks of their own.
    if (offset != recordLength)
        return broken(
            QStringLiteral("ieraksta garums %1 neatbilst laukiem (%2)").arg(recordLength).arg(offset));
    // Reckoned in 64 bits, as 100000 records of 30000 bytes already pass the range of an int.
    // Bytes after the last record, such as the 0x1A end mark, are allowed. It also stops a false
    // count before room is reserved for it.
    if (qint64(headerLength) + qint64(count) * recordLength > data.size())
        return broken(QStringLiteral("failā nav visu %1 ierakstu").arg(count));
    if (qint64(count) * table.fields.size() > kMaxCells)
        return broken(QStringLiteral("vairāk nekā %1 šūnu").arg(kMaxCells));

    const auto badValue = [&](quint32 r, const DbfField& fd, const QByteArray& cell, const QString& what) {
        // Copied out before the table is emptied: `fd` refers into table.fields and would dangle
        // afterwards. The record number starts at 1 and counts deleted records too.
        const DbfBadValue where{int(r + 1), fd.name, text(cell)};
        table = {};
        if (bad) *bad = where;
        setDbfError(error,
                    QStringLiteral("Failā %1 ierakstā %2 laukā %3 %4: \"%5\"")
                        .arg(path, QString::number(where.record), where.field, what, where.value.trimmed()));
        return false;
    };
    table.records.reserve(qsizetype(count));
    for (quint32 r = 0; r < count; ++r) {
        const char* rec = data.constData() + headerLength + qint64(r) * recordLength;
        // A deleted record is left out, so the table may hold fewer records than the header's
        // count.
        if (rec[0] == '*') continue;
        QVector<QVariant> values;
        values.reserve(table.fields.size());
        for (qsizetype i = 0; i < table.fields.size(); ++i) {
            const DbfField& fd = table.fields[i];
            const QByteArray cell(rec + offsets[i], fd.length);
            if (fd.type == 'C') {
                QByteArray t = cell;
                // Only the padding at the end goes; leading blanks belong to the text.
                while (t.endsWith(' '))
                    t.chop(1);
                values.append(text(t));
            } else if (fd.type == 'N' || fd.type == 'F') {
                const QByteArray t = cell.trimmed();
                if (t.isEmpty()) {
                    values.append(QVariant());
                    continue;
                }
                const auto v = dbfNumber(t);
                if (!v) return badValue(r, fd, cell, QStringLiteral("nav skaitlis"));
                values.append(*v);
            } else if (fd.type == 'D') {
                const QByteArray t = cell.trimmed();
                const QDate d = QDate::fromString(QString::fromLatin1(cell), QStringLiteral("yyyyMMdd"));
                // Blanks and eight zeros both stand for no date and give a null; anything else
                // that is not a date fails the whole read.
                if (!d.isValid() && !t.isEmpty() && t != "00000000")
                    return badValue(r, fd, cell, QStringLiteral("nav datums"));
                values.append(d.isValid() ? QVariant(d) : QVariant());
            } else if (fd.type == 'L') {
                const char c = cell[0];
                // Any other character, such as the '?' append() writes for a null, comes back as a
                // null.
                values.append(QByteArray("TtYy").contains(c)   ? QVariant(true)
                              : QByteArray("FfNn").contains(c) ? QVariant(false)
                                                               : QVariant());
            } else {
                // Field types not handled above are passed on as decoded text, blanks included.
                values.append(text(cell));
            }
        }
        table.records.append(values);
    }
    return true;
}

} // namespace office
