/*
 * Turns the bytes of a binary .xls workbook into raw sheets of typed cells, in layers. Compound
 * unpacks the container and hands over the workbook stream, Records cuts that stream into records,
 * Parts reads the fields inside one, and Biff gives them meaning. Biff::globals must run before
 * Biff::sheet, because it fills the text table, number kinds, date base and code page that cells
 * depend on. The layers hold references and views into the byte arrays they are given, so those
 * must outlive them. A failed check throws XlsFault, which ends the whole read.
 */
#include "platform/office/XlsBook.h"

#include "platform/core/CodePage.h"

#include <QBitArray>
#include <QHash>
#include <QStringDecoder>
#include <cstring>

namespace office::xls {
namespace {

using sheetcells::Cell;
using sheetcells::NumberKind;
using sheetcells::RawSheet;

// Thrown inside the reader only; readWorkbook turns it into its answer.
struct XlsFault {
    // The message readWorkbook returns unchanged.
    QString what;
};

// Being noreturn lets a caller end a branch with it, as the password case in Biff::globals does
// without a break.
[[noreturn]] void xlsFail(const QString& what) {
    throw XlsFault{what};
}

// Bytes go through uchar first, since a plain char may be signed and 0x80 and above would smear
// ones over the high byte. Bytes 34 12 give 0x1234.
quint16 le16(const char* p) {
    return quint16(uchar(p[0]) | uchar(p[1]) << 8);
}
quint32 le32(const char* p) {
    return quint32(uchar(p[0])) | quint32(uchar(p[1])) << 8 | quint32(uchar(p[2])) << 16 |
           quint32(uchar(p[3])) << 24;
}
// The bits are assembled as an integer and copied, so the source needs no alignment and the host's
// byte order does not matter.
double leDouble(const char* p) {
    const quint64 bits = quint64(le32(p)) | quint64(le32(p + 4)) << 32;
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

// Ends a chain in both the FAT and the mini FAT. A chain that starts with this value is empty.
constexpr quint32 EndOfChain = 0xFFFFFFFE;

// The compound file: sectors chained by the FAT, small streams in the mini stream.
class Compound {
public:
    // Works in dependency order: header, list of FAT sectors, the FAT itself, then the directory,
    // which is read through the FAT. The mini stream is only located here and loaded when a small
    // stream is asked for.
    explicit Compound(const QByteArray& file) : m_file(file) {
        static const char signature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
        // 512 bytes cover the header reads below: the last of the 109 FAT slots ends at 0x4C + 4 *
        // 109 = 512.
        if (file.size() < 512 || std::memcmp(file.constData(), signature, 8) != 0)
            xlsFail(QStringLiteral("tā nav XLS darba burtnīca"));
        const char* h = file.constData();
        const quint16 shift = le16(h + 0x1E);
        if (shift != 9 && shift != 12) xlsFail(QStringLiteral("nederīgs sektora izmērs galvenē"));
        // A shift of 6 means 64-byte mini sectors, the unit stream() passes to chain().
        if (le16(h + 0x20) != 6) xlsFail(QStringLiteral("nederīgs mazā sektora izmērs galvenē"));
        m_sectorSize = 1u << shift;
        // Sectors after the header, which takes up one sector itself; a partial last sector
        // counts. With 512-byte sectors, 1536 bytes give 1535 / 512 = 2 and 1537 bytes give 3.
        m_sectors = (qint64(file.size()) - m_sectorSize + m_sectorSize - 1) / m_sectorSize;
        if (m_sectors <= 0) xlsFail(QStringLiteral("fails ir nepilnīgs"));
        m_miniCutoff = le32(h + 0x38);

        // The FAT's own sectors: 109 in the header, the rest in the DIFAT chain.
        const quint32 fatCount = le32(h + 0x2C);
        // Checked before the reserves below, so a false count cannot ask for memory out of
        // proportion to the file.
        if (fatCount > m_sectors) xlsFail(QStringLiteral("FAT ir lielāka par failu"));
        QVector<quint32> fatSectors;
        fatSectors.reserve(fatCount);
        for (int i = 0; i < 109 && quint32(fatSectors.size()) < fatCount; ++i)
            fatSectors.append(le32(h + 0x4C + 4 * i));
        quint32 dif = le32(h + 0x44);
        const quint32 perSector = m_sectorSize / 4;
        qint64 steps = 0;
        // Runs when the header's 109 slots are not enough: with 120 FAT sectors the remaining 11
        // come from the first DIFAT sector.
        while (quint32(fatSectors.size()) < fatCount) {
            if (dif >= m_sectors) xlsFail(QStringLiteral("DIFAT ķēde beidzas par agru"));
            // A chain without a loop cannot have more links than the file has sectors.
            if (++steps > m_sectors) xlsFail(QStringLiteral("DIFAT ķēdē ir cilpa"));
            const char* s = sector(dif);
            // The last slot of a DIFAT sector links to the next one, so 512-byte sectors carry 127
            // FAT sector numbers, not 128.
            for (quint32 i = 0; i + 1 < perSector && quint32(fatSectors.size()) < fatCount; ++i)
                fatSectors.append(le32(s + 4 * i));
            dif = le32(s + 4 * (perSector - 1));
        }
        m_fat.reserve(qsizetype(fatCount) * perSector);
        // The order must be kept: entry i of the joined table names the sector that follows sector
        // i.
        for (quint32 fs : fatSectors) {
            if (fs >= m_sectors) xlsFail(QStringLiteral("FAT sektors ārpus faila"));
            const char* s = sector(fs);
            for (quint32 i = 0; i < perSector; ++i)
                m_fat.append(le32(s + 4 * i));
        }

        // The header gives the directory's start but no length is taken from it, hence -1: read
        // until the chain ends.
        const QByteArray dir = chain(m_fat, le32(h + 0x30), -1, m_sectorSize, nullptr);
        for (qsizetype off = 0; off + 128 <= dir.size(); off += 128) {
            const char* e = dir.constData() + off;
            Entry en;
            en.type = uchar(e[0x42]);
            // The length is in bytes and includes the closing zero character: "Book" is stored as
            // 10, giving 10 / 2 - 1 = 4 characters. The cap of 64 keeps the read inside the name
            // field, and the max below turns a length of 0 into an empty name.
            const int nameBytes = std::min<int>(le16(e + 0x40), 64);
            en.name =
                QString::fromUtf16(reinterpret_cast<const char16_t*>(e), std::max(0, nameBytes / 2 - 1));
            en.start = le32(e + 0x74);
            en.size = le32(e + 0x78);
            // The high half of the size is taken with 4096-byte sectors; with 512-byte sectors it
            // is ignored.
            if (shift == 12) en.size |= qint64(le32(e + 0x7C)) << 32;
            m_entries.append(en);
        }
        // Unused entries are kept in the list too, so the root storage (type 5) stays at index 0,
        // where loadMini looks for it.
        if (m_entries.isEmpty() || m_entries[0].type != 5)
            xlsFail(QStringLiteral("trūkst saknes ieraksta direktorijā"));
        m_miniFatStart = le32(h + 0x3C);
        m_miniFatCount = le32(h + 0x40);
    }

    // The stream of that name; null when the file has none.
    QByteArray stream(const QString& name) {
        // Takes the first stream entry (type 2) whose name matches, whatever storage it sits in. A
        // stream of size 0 also comes back null, because chain() then appends nothing.
        for (const Entry& e : std::as_const(m_entries)) {
            if (e.type != 2 || e.name.compare(name, Qt::CaseInsensitive) != 0) continue;
            if (e.size > qint64(m_file.size()))
                xlsFail(QStringLiteral("straume \"%1\" ir garāka par failu").arg(name));
            // The size alone decides where the data lies: with a cutoff of 4096, a stream of 4096
            // bytes is in ordinary sectors and one of 4095 in the mini stream. The start number
            // means a different place in each case.
            if (e.size >= m_miniCutoff) return chain(m_fat, e.start, e.size, m_sectorSize, nullptr);
            loadMini();
            return chain(m_miniFat, e.start, e.size, 64, &m_mini);
        }
        return QByteArray();
    }

private:
    struct Entry {
        QString name;
        int type = 0;
        quint32 start = 0;
        qint64 size = 0;
    };

    // Demands a complete sector, as FAT and DIFAT sectors are read to their last slot. chain() is
    // more lenient about the file's last sector.
    const char* sector(quint32 id) const {
        const qint64 off = (qint64(id) + 1) * m_sectorSize;
        if (off + m_sectorSize > m_file.size()) xlsFail(QStringLiteral("fails ir nepilnīgs"));
        return m_file.constData() + off;
    }

    // Follows a chain through `table`; size -1 reads to its end. Units come from the file, or from
    // `area` (the mini stream).
    QByteArray chain(const QVector<quint32>& table, quint32 start, qint64 size, quint32 unit,
                     const QByteArray* area) const {
        QByteArray out;
        if (size > 0) out.reserve(size);
        quint32 s = start;
        // A chain visits each unit at most once; a unit seen again means a loop.
        const qint64 units = area ? (area->size() + unit - 1) / unit : m_sectors;
        // Sized by the smaller of table and area, so the two range checks in the loop keep both
        // testBit() and table[s] within bounds.
        QBitArray seen(qsizetype(std::min<qint64>(units, table.size())));
        // With a known size the loop stops once enough bytes are gathered and does not require the
        // chain to end there; a chain that ends sooner is an error.
        while (size < 0 ? s != EndOfChain : out.size() < size) {
            if (s == EndOfChain) xlsFail(QStringLiteral("sektoru ķēde beidzas par agru"));
            if (s >= quint32(table.size())) xlsFail(QStringLiteral("sektoru ķēde iziet ārpus tabulas"));
            if (s >= quint32(seen.size())) xlsFail(QStringLiteral("fails ir nepilnīgs"));
            if (seen.testBit(s)) xlsFail(QStringLiteral("sektoru ķēdē ir cilpa"));
            seen.setBit(s);
            // Taking just the bytes still needed lets a stream end in a cut-off last sector. In a
            // 1300-byte file with 512-byte sectors, sector 1 starts at 1024 and has 276 bytes; a
            // stream needing 200 of them is read.
            const qint64 take = size < 0 ? unit : std::min<qint64>(unit, size - out.size());
            if (area) {
                const qint64 off = qint64(s) * unit;
                if (off + take > area->size()) xlsFail(QStringLiteral("mazā straume ir nepilnīga"));
                out.append(area->constData() + off, take);
            } else {
                // The + 1 steps over the header. The mini stream has no header, so its units count
                // from offset 0.
                const qint64 off = (qint64(s) + 1) * unit;
                if (off + take > m_file.size()) xlsFail(QStringLiteral("fails ir nepilnīgs"));
                out.append(m_file.constData() + off, take);
            }
            s = table[s];
        }
        return out;
    }

    // Needs the FAT and the directory in place. The mini FAT has a chain of its own, while the
    // mini stream's bytes are the data of the root entry.
    void loadMini() {
        if (m_miniLoaded) return;
        m_miniLoaded = true;
        if (qint64(m_miniFatCount) > m_sectors) xlsFail(QStringLiteral("mazā FAT ir lielāka par failu"));
        const QByteArray mf =
            chain(m_fat, m_miniFatStart, qint64(m_miniFatCount) * m_sectorSize, m_sectorSize, nullptr);
        m_miniFat.reserve(mf.size() / 4);
        for (qsizetype i = 0; i + 4 <= mf.size(); i += 4)
            m_miniFat.append(le32(mf.constData() + i));
        const Entry& root = m_entries[0];
        if (root.size > qint64(m_file.size())) xlsFail(QStringLiteral("mazā straume ir garāka par failu"));
        m_mini = chain(m_fat, root.start, root.size, m_sectorSize, nullptr);
    }

    // A reference, not a copy: the file's bytes must outlive this object.
    const QByteArray& m_file;
    quint32 m_sectorSize = 512;
    qint64 m_sectors = 0;
    quint32 m_miniCutoff = 4096;
    quint32 m_miniFatStart = EndOfChain;
    quint32 m_miniFatCount = 0;
    QVector<quint32> m_fat;
    QVector<quint32> m_miniFat;
    QByteArray m_mini;
    bool m_miniLoaded = false;
    QVector<Entry> m_entries;
};

// A record's data with the CONTINUE records after it, read as one run of bytes, except that text
// split between two parts starts the next part with a new flag byte (8 or 16 bits a character).
class Parts {
public:
    // The views point into the workbook stream and must be in file order, the record's own data
    // first.
    explicit Parts(QVector<QByteArrayView> parts) : m_parts(std::move(parts)) {}

    // Also moves on to the next part that has bytes left, passing over empty ones. Code that must
    // notice a part boundary, as chars() does, has to test for it before calling this.
    bool atEnd() {
        while (m_part < m_parts.size() && m_pos >= m_parts[m_part].size()) {
            ++m_part;
            m_pos = 0;
        }
        return m_part >= m_parts.size();
    }
    uchar u8() {
        if (atEnd()) xlsFail(QStringLiteral("ieraksts ir īsāks, nekā tā saturs prasa"));
        return uchar(m_parts[m_part][m_pos++]);
    }
    // Built from single bytes, so a field split between two parts is read correctly.
    quint16 u16() {
        const quint16 lo = u8();
        return quint16(lo | u8() << 8);
    }
    quint32 u32() {
        const quint32 lo = u16();
        return lo | quint32(u16()) << 16;
    }
    void skip(qint64 n) {
        while (n > 0) {
            if (atEnd()) xlsFail(QStringLiteral("ieraksts ir īsāks, nekā tā saturs prasa"));
            const qint64 k = std::min<qint64>(n, m_parts[m_part].size() - m_pos);
            m_pos += k;
            n -= k;
        }
    }
    // BIFF8 text: a character count, flags, optional rich-text runs and phonetic data.
    QString unicode(qint64 count) {
        // The optional counts stand before the characters but their data after them, so both are
        // read first and skipped at the end; otherwise the next text of the table would start at
        // the wrong byte. Flag 0x01 means 16-bit characters, 0x08 rich-text runs of 4 bytes each,
        // 0x04 phonetic data.
        const uchar flags = u8();
        const quint16 runs = (flags & 0x08) ? u16() : 0;
        const quint32 ext = (flags & 0x04) ? u32() : 0;
        QString s = chars(count, flags & 0x01);
        skip(qint64(runs) * 4 + ext);
        return s;
    }
    QString chars(qint64 count, bool wide) {
        QString s;
        s.reserve(std::min<qint64>(count, 1 << 16));
        while (count > 0) {
            // Tested before atEnd(), which would step into the next part without a trace, and its
            // flag byte would then be read as a character. The new flag may switch the width in
            // the middle of a text.
            if (m_part < m_parts.size() && m_pos >= m_parts[m_part].size()) {
                if (m_part + 1 >= m_parts.size()) xlsFail(QStringLiteral("teksts ir garāks par ierakstu"));
                ++m_part;
                m_pos = 0;
                wide = u8() & 0x01;
            }
            if (atEnd()) xlsFail(QStringLiteral("teksts ir garāks par ierakstu"));
            const QByteArrayView p = m_parts[m_part];
            const qint64 avail = (p.size() - m_pos) / (wide ? 2 : 1);
            // Reached when a single byte is left for a 16-bit character; without this check the
            // loop would make no progress.
            if (avail == 0) xlsFail(QStringLiteral("teksts ir garāks par ierakstu"));
            const qint64 k = std::min(count, avail);
            for (qint64 i = 0; i < k; ++i) {
                if (wide) {
                    s.append(QChar(le16(p.data() + m_pos)));
                    m_pos += 2;
                } else {
                    // A narrow character is the low byte of its UTF-16 code, so no code page is
                    // involved.
                    s.append(QChar(uchar(p[m_pos++])));
                }
            }
            count -= k;
        }
        return s;
    }

private:
    QVector<QByteArrayView> m_parts;
    qsizetype m_part = 0;
    qsizetype m_pos = 0;
};

// One logical record. The views stay valid as long as the stream that Records was given.
struct Record {
    quint16 type = 0;
    QByteArrayView data;
    QVector<QByteArrayView> parts; // data and the CONTINUE records after it
};

// Walks the stream from a given offset and joins CONTINUE records (0x003C) to the record before
// them, so callers do not meet them separately after a record.
class Records {
public:
    Records(const QByteArray& stream, qint64 at) : m_s(stream), m_pos(at) {
        if (at < 0 || at > stream.size()) xlsFail(QStringLiteral("lapas sākums ir ārpus straumes"));
    }
    // Returns false exactly at the end of the stream. A leftover too short for a header, or a
    // length reaching past the end, is an error instead.
    bool next(Record& r) {
        if (m_pos >= m_s.size()) return false;
        r.type = header(m_pos, r.data);
        r.parts = {r.data};
        QByteArrayView more;
        while (m_pos < m_s.size() && peekType() == 0x003C) {
            header(m_pos, more);
            r.parts.append(more);
        }
        return true;
    }
    qint64 pos() const { return m_pos; }

private:
    // Returns 0 when fewer than two bytes are left, which ends the CONTINUE loop; next() deals
    // with the leftover on its following call.
    quint16 peekType() const { return m_pos + 2 <= m_s.size() ? le16(m_s.constData() + m_pos) : 0; }
    // A record is a 2-byte type, a 2-byte length and the data. Moves `pos` past the record after
    // both bounds are checked.
    quint16 header(qint64& pos, QByteArrayView& data) {
        if (pos + 4 > m_s.size()) xlsFail(QStringLiteral("ieraksts iziet ārpus straumes"));
        const quint16 type = le16(m_s.constData() + pos);
        const quint16 len = le16(m_s.constData() + pos + 2);
        if (pos + 4 + len > m_s.size()) xlsFail(QStringLiteral("ieraksts iziet ārpus straumes"));
        data = QByteArrayView(m_s.constData() + pos + 4, len);
        pos += 4 + len;
        return type;
    }
    const QByteArray& m_s;
    qint64 m_pos;
};

// The text a spreadsheet shows for an error value's code.
QString errorText(uchar code) {
    static const std::pair<uchar, const char*> names[] = {{0x00, "#NULL!"},  {0x07, "#DIV/0!"},
                                                          {0x0F, "#VALUE!"}, {0x17, "#REF!"},
                                                          {0x1D, "#NAME?"},  {0x24, "#NUM!"}};
    for (const auto& [c, name] : names)
        if (c == code) return QLatin1String(name);
    // Covers the code of #N/A itself, 0x2A, and codes not in the table.
    return QStringLiteral("#N/A");
}

// Unpacks a number squeezed into 32 bits. Bit 1 selects a signed 30-bit integer, otherwise the
// value is the top of a double whose lower bits are zero; bit 0 divides by 100. 0x134B has both
// bits set: 0x134B >> 2 = 1234, giving 12.34. 0x3FF00000 has neither and gives 1.0.
double rkValue(quint32 rk) {
    double d;
    if (rk & 0x02) {
        d = double(qint32(rk) >> 2);
    } else {
        const quint64 bits = quint64(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&d, &bits, sizeof d);
    }
    return (rk & 0x01) ? d / 100.0 : d;
}

// Interprets the records of one workbook stream. The cell count and the walked bytes add up over
// the sheets, so one object serves one workbook.
class Biff {
public:
    explicit Biff(const QByteArray& stream) : m_s(stream) {}

    struct SheetRef {
        QString name;
        qint64 offset = 0;
    };

    // Reads the workbook-wide records at the start of the stream and returns the worksheets in
    // file order. Call it once, before sheet().
    QVector<SheetRef> globals() {
        Records recs(m_s, 0);
        Record r;
        if (!recs.next(r) || r.type != 0x0809 || r.data.size() < 4)
            xlsFail(QStringLiteral("darba burtnīcas straume nesākas ar BOF ierakstu"));
        // The version decides how text() reads: 0x0600 has Unicode text with flags, 0x0500 has
        // bytes in the workbook's code page.
        const quint16 version = le16(r.data.data());
        if (version == 0x0500)
            m_biff8 = false;
        else if (version != 0x0600)
            xlsFail(QStringLiteral("neatbalstīta BIFF versija %1").arg(version, 4, 16, QLatin1Char('0')));
        QVector<SheetRef> sheets;
        QHash<int, QString> formats;
        QVector<int> xfFormats;
        while (recs.next(r)) {
            const char* d = r.data.data();
            const qsizetype n = r.data.size();
            // EOF closes the globals. The sheets' own records lie elsewhere in the same stream and
            // are reached by offset.
            if (r.type == 0x000A) break;
            switch (r.type) {
            // Record contents are encrypted from here on, so reading stops instead of yielding
            // garbage.
            case 0x002F:
                xlsFail(QStringLiteral("darba burtnīca ir aizsargāta ar paroli"));
            case 0x0042: // CODEPAGE
                if (n >= 2) m_codepage = le16(d);
                break;
            case 0x0022: // DATEMODE
                if (n >= 2) m_date1904 = le16(d) == 1;
                break;
            case 0x041E: { // FORMAT
                Parts p({r.data});
                const int id = p.u16();
                formats.insert(id, text(p, m_biff8 ? p.u16() : p.u8()));
                break;
            }
            case 0x00E0: // XF
                if (n < 4) xlsFail(QStringLiteral("bojāts XF ieraksts"));
                // Cells name an XF by its position, so the order of these records must be kept.
                xfFormats.append(le16(d + 2));
                break;
            case 0x0085: { // BOUNDSHEET
                Parts p({r.data});
                const quint32 pos = p.u32();
                p.u8(); // visibility
                const uchar kind = p.u8();
                const QString name = text(p, p.u8());
                // Kind 0 is a worksheet; charts and macro sheets are left out. Visibility is not
                // looked at, so hidden sheets are returned too.
                if (kind == 0) sheets.append({name, qint64(pos)});
                break;
            }
            case 0x00FC: { // SST
                // Uses all parts, since a large text table runs over many CONTINUE records. The
                // first number, the count of uses, is passed over.
                Parts p(r.parts);
                p.u32();
                const quint32 unique = p.u32();
                if (unique > quint32(sheetcells::MaxCells))
                    xlsFail(
                        QStringLiteral("teksta tabulā ir vairāk nekā %1 tekstu").arg(sheetcells::MaxCells));
                for (quint32 i = 0; i < unique; ++i) {
                    const quint16 count = p.u16();
                    m_sst.append(p.unicode(count));
                }
                break;
            }
            default:
                break;
            }
        }
        // Done after the loop so that FORMAT and XF records may come in either order. A format
        // defined in the file takes precedence over the built-in one with the same number.
        m_xfKinds.reserve(xfFormats.size());
        for (int id : std::as_const(xfFormats))
            m_xfKinds.append(formats.contains(id) ? sheetcells::kindOfFormatCode(formats.value(id))
                                                  : sheetcells::kindOfBuiltinFormat(id));
        return sheets;
    }

    // Appends the sheet's cells to `out` in record order, which need not be sorted. Cells without
    // a value, such as formatted blanks, are not added.
    void sheet(const SheetRef& ref, RawSheet& out) {
        Records recs(m_s, ref.offset);
        Record r;
        if (!recs.next(r) || r.type != 0x0809)
            xlsFail(QStringLiteral("lapa \"%1\" nesākas ar BOF ierakstu").arg(ref.name));
        int depth = 1; // charts inside the sheet have their own BOF..EOF
        // Cell of a formula whose text result is still to come; -1 when none is waiting.
        int stringRow = -1, stringCol = -1;
        while (depth > 0 && recs.next(r)) {
            // Sheets do not share records; one read twice would make the work grow with the
            // square of the file.
            if (m_walked + (recs.pos() - ref.offset) > m_s.size())
                xlsFail(QStringLiteral("lapas \"%1\" ieraksti pārklājas ar citu lapu").arg(ref.name));
            if (r.type == 0x0809) {
                ++depth;
                continue;
            }
            if (r.type == 0x000A) {
                --depth;
                continue;
            }
            if (depth > 1) continue;
            const char* d = r.data.data();
            const qsizetype n = r.data.size();
            if (r.type == 0x0207) { // STRING: the text result of the formula before it
                // A STRING with no formula waiting is ignored. Clearing the row afterwards keeps a
                // second STRING from adding the same cell again.
                if (stringRow >= 0) {
                    Parts p(r.parts);
                    const quint16 count = p.u16();
                    add(out, stringRow, stringCol, text(p, count));
                }
                stringRow = -1;
                continue;
            }
            // These may stand between a formula and its STRING record, so they must leave the
            // waiting cell untouched.
            if (r.type == 0x04BC || r.type == 0x0221 || r.type == 0x0236) continue; // formula parts
            // Called before fixed offsets are read, because the view does not guard reads through
            // the raw pointer.
            auto need = [&](qsizetype len) {
                if (n < len) xlsFail(QStringLiteral("lapā \"%1\" ir bojāts šūnas ieraksts").arg(ref.name));
            };
            switch (r.type) {
            case 0x00FD: { // LABELSST
                need(10);
                const quint32 i = le32(d + 6);
                if (i >= quint32(m_sst.size()))
                    xlsFail(QStringLiteral("šūna %1 norāda uz teksta tabulā neesošu tekstu %2")
                                .arg(sheetcells::cellName(le16(d), le16(d + 2)))
                                .arg(i));
                add(out, le16(d), le16(d + 2), m_sst[i]);
                break;
            }
            case 0x0204:   // LABEL
            case 0x00D6: { // RSTRING
                need(8);
                Parts p({r.data});
                p.skip(6);
                const quint16 count = p.u16();
                add(out, le16(d), le16(d + 2), text(p, count));
                break;
            }
            case 0x027E: // RK
                need(10);
                add(out, le16(d), le16(d + 2), number(le16(d + 4), rkValue(le32(d + 6))));
                break;
            case 0x00BD: { // MULRK
                need(6);
                const int row = le16(d), first = le16(d + 2);
                // Row and first column take 4 bytes, each cell 6 (XF and RK value), the last
                // column 2. A length of 18 gives (18 - 6) / 6 = 2 cells, at offsets 4 and 10.
                const qsizetype count = (n - 6) / 6;
                for (qsizetype i = 0; i < count; ++i) {
                    const char* c = d + 4 + 6 * i;
                    add(out, row, first + int(i), number(le16(c), rkValue(le32(c + 2))));
                }
                break;
            }
            case 0x0203: // NUMBER
                need(14);
                add(out, le16(d), le16(d + 2), number(le16(d + 4), leDouble(d + 6)));
                break;
            case 0x0205: // BOOLERR
                need(8);
                // Byte 7 tells what byte 6 is: an error code when set, otherwise a logical value.
                add(out, le16(d), le16(d + 2), d[7] ? QVariant(errorText(uchar(d[6]))) : QVariant(d[6] != 0));
                break;
            case 0x0006: { // FORMULA with its last result
                need(20);
                const int row = le16(d), col = le16(d + 2);
                // The result is 8 bytes at offset 6, and these are its top two. 0xFFFF there would
                // make a double NaN, so it marks a result that is not a number, with its kind in
                // byte 6.
                if (le16(d + 12) != 0xFFFF) {
                    add(out, row, col, number(le16(d + 4), leDouble(d + 6)));
                    break;
                }
                switch (uchar(d[6])) {
                case 0:
                    stringRow = row;
                    stringCol = col;
                    // Continues the record loop, not just the switch, and so passes by the reset
                    // below that would forget the waiting cell.
                    continue; // the text comes in the STRING record
                case 1:
                    add(out, row, col, d[8] != 0);
                    break;
                case 2:
                    add(out, row, col, errorText(uchar(d[8])));
                    break;
                default:
                    // A formula with an empty result becomes an empty text, not an empty cell.
                    add(out, row, col, QString());
                    break;
                }
                break;
            }
            default:
                break;
            }
            // Another cell record means the waiting formula gets no STRING; without the reset, a
            // later one would land in the wrong cell.
            if (r.type == 0x00FD || r.type == 0x0204 || r.type == 0x00D6 || r.type == 0x027E ||
                r.type == 0x00BD || r.type == 0x0203 || r.type == 0x0205 || r.type == 0x0006)
                stringRow = -1;
        }
        if (depth > 0) xlsFail(QStringLiteral("lapa \"%1\" beidzas bez EOF ieraksta").arg(ref.name));
        // Counted once the sheet is complete. In a 10000-byte stream, a 6000-byte sheet listed
        // twice passes the first time and fails the second time, once it goes beyond 4000 bytes.
        m_walked += recs.pos() - ref.offset;
    }

    // `count` is in characters for BIFF8 and in bytes otherwise. The caller reads it first, as its
    // width differs from record to record.
    QString text(Parts& p, qint64 count) {
        if (m_biff8) return p.unicode(count);
        QByteArray bytes;
        bytes.reserve(count);
        for (qint64 i = 0; i < count; ++i)
            bytes.append(char(p.u8()));
        return decode8bit(bytes);
    }

private:
    QString decode8bit(const QByteArray& bytes) {
        // 1200 stands for UTF-16, which names no 8-bit character set, so each byte is taken as the
        // character with that number. It is also the value when the file has no CODEPAGE record.
        if (m_codepage == 1200) return QString::fromLatin1(bytes);
        if (!m_decoderReady) {
            m_decoderReady = true;
            // Translates the code page number into a name QStringDecoder may know: 1251 becomes
            // "windows-1251", 850 becomes "IBM850". The decoder is built once and kept.
            const int cp = m_codepage == 32769 ? 1252 : m_codepage;
            QByteArray name;
            if (cp == 10000 || cp == 32768)
                name = "macintosh";
            else if (cp >= 1250 && cp <= 1258)
                name = "windows-" + QByteArray::number(cp);
            else if (cp == 367)
                name = "US-ASCII";
            else if (cp > 0 && cp < 1000)
                name = "IBM" + QByteArray::number(cp);
            if (!name.isEmpty()) m_decoder = QStringDecoder(name.constData());
        }
        // Taken when the number has no name here or Qt has no codec of that name.
        if (!m_decoder.isValid()) return core::fromCp1257(bytes);
        return m_decoder.decode(bytes);
    }

    // The cell's XF decides whether the value is a plain number or a date or time. An index past
    // the table counts as a plain number.
    QVariant number(int xf, double v) const {
        const NumberKind kind = xf < m_xfKinds.size() ? m_xfKinds[xf] : NumberKind::Number;
        return sheetcells::serialValue(v, kind, m_date1904);
    }

    // The single way into a sheet's cells, so both limits hold for every kind of record. Columns
    // count from 0, so MaxColumns itself is already outside; the message counts from 1.
    void add(RawSheet& out, int row, int col, QVariant v) {
        if (col >= sheetcells::MaxColumns)
            xlsFail(QStringLiteral("šūnas kolonna %1 ir ārpus lapas robežām").arg(col + 1));
        // The count runs over the whole workbook, not one sheet.
        if (++m_cellCount > sheetcells::MaxCells)
            xlsFail(QStringLiteral("darba burtnīcā ir vairāk nekā %1 šūnu").arg(sheetcells::MaxCells));
        out.cells.append({row, col, std::move(v)});
    }

    const QByteArray& m_s;
    bool m_biff8 = true;
    bool m_date1904 = false;
    int m_codepage = 1200;
    bool m_decoderReady = false;
    QStringDecoder m_decoder;
    QStringList m_sst;
    qsizetype m_cellCount = 0;
    qint64 m_walked = 0; // bytes of sheet records read so far
    QVector<NumberKind> m_xfKinds;
};

} // namespace

// Returns an empty string on success, otherwise the error text. Sheets finished before a fault
// stay in `sheets`, so look at the result before using them.
QString readWorkbook(const QByteArray& file, const QString& only, QVector<RawSheet>& sheets, bool& found) {
    found = false;
    try {
        Compound cf(file);
        QByteArray stream = cf.stream(QStringLiteral("Workbook"));
        // BIFF8 workbooks use the name "Workbook" and BIFF5 ones "Book"; a file with both is read
        // from the first.
        if (stream.isNull()) stream = cf.stream(QStringLiteral("Book"));
        if (stream.isNull()) xlsFail(QStringLiteral("failā nav darba burtnīcas straumes"));
        Biff biff(stream);
        const auto refs = biff.globals();
        for (const auto& ref : refs) {
            // A sheet that is not wanted is skipped before its records are read, so damage inside
            // it does not fail the call.
            if (!sheetcells::sheetWanted(ref.name, only, found)) continue;
            RawSheet raw;
            raw.name = ref.name;
            biff.sheet(ref, raw);
            sheets.append(std::move(raw));
        }
    } catch (const XlsFault& f) {
        return f.what;
    }
    return QString();
}

} // namespace office::xls
