/*
 * Keeps a table's field definitions and rows in memory and turns them into a DATAPACKET XML
 * document and back. Definitions sit in m_defined, while rows read from XML wait in m_loaded until
 * load() hands them over to an opening table. Writing goes from toXml() through packetType(),
 * packetText() and appendEscaped(); reading goes from fromXml() through defFromPacket() and
 * packetValue(), so a change to one side's format needs the same change on the other. Fields can
 * be defined only while the table is closed.
 */
#include "platform/db/MemTable.h"

#include "platform/core/FileLimits.h"
#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <QXmlStreamReader>

namespace db {

namespace {

// Both kinds of blob go out as bin.hex; the SUBTYPE that toXml() adds tells them apart, and
// packetText() hex-encodes just the binary one.
const char* packetType(const FieldDef& d) {
    switch (d.type) {
    case FieldType::Integer:
        return "i4";
    case FieldType::Real:
        return "r8";
    case FieldType::DateTime:
        return d.dateOnly ? "date" : "dateTime";
    case FieldType::Blob:
        return "bin.hex";
    default:
        return "string";
    }
}

// Type names match in any letter case, and one not listed here becomes Text, so its values load as
// the plain strings they are. The name is upper-cased because fromXml() matches row attributes in
// upper case.
FieldDef defFromPacket(const QString& name, const QString& type, int width, const QString& subtype) {
    FieldDef d;
    d.name = name.toUpper();
    d.size = width;
    const QString t = type.toLower();
    if (t == u"i1" || t == u"i2" || t == u"i4" || t == u"i8" || t == u"ui1" || t == u"ui2" || t == u"ui4")
        d.type = FieldType::Integer;
    else if (t == u"r8" || t == u"r4" || t.startsWith(u"fixed"))
        d.type = FieldType::Real;
    else if (t == u"date") {
        d.type = FieldType::DateTime;
        d.dateOnly = true;
    } else if (t == u"datetime" || t == u"time")
        d.type = FieldType::DateTime;
    else if (t == u"bin.hex") {
        d.type = FieldType::Blob;
        d.binary = subtype.compare(QLatin1String("Binary"), Qt::CaseInsensitive) == 0;
    } else
        d.type = FieldType::Text;
    return d;
}

QString packetText(const Value& v, const FieldDef& d) {
    // The binary flag is tested before the type, here and in packetValue(), so a text blob falls
    // to the default branch and travels as readable text.
    if (d.binary) return QString::fromLatin1(v.toBytes().toHex());
    switch (d.type) {
    case FieldType::Integer:
        return QString::number(v.toInt64());
    case FieldType::Real:
        // The shortest digits that still read back as the same double: 0.1 is written as 0.1,
        // without a tail of rounding digits.
        return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    case FieldType::DateTime: {
        const QDateTime t = v.toDateTime();
        // Milliseconds follow the seconds with no separator: 5 March 2024 14:07:09.250 becomes
        // 20240305T14:07:09250, which packetValue() splits after character 17.
        return d.dateOnly ? t.date().toString(QStringLiteral("yyyyMMdd"))
                          : t.toString(QStringLiteral("yyyyMMdd'T'HH:mm:sszzz"));
    }
    default:
        return v.toString();
    }
}

// Throws core::Error on a number or date that does not parse, an empty one included, rather than
// storing a zero.
Value packetValue(const QString& s, const FieldDef& d) {
    if (d.binary) return Value(QByteArray::fromHex(s.toLatin1()));
    switch (d.type) {
    case FieldType::Integer: {
        bool ok = false;
        qint64 n = s.toLongLong(&ok);
        if (!ok) throw core::Error(QStringLiteral("Nepareizs skaitlis datu failā: ") + s);
        return Value(n);
    }
    case FieldType::Real: {
        bool ok = false;
        double x = s.toDouble(&ok);
        if (!ok) throw core::Error(QStringLiteral("Nepareizs skaitlis datu failā: ") + s);
        return Value(x);
    }
    case FieldType::DateTime: {
        QDateTime t;
        // Eight characters are a date alone and get midnight. A length of 9 to 16 matches neither
        // form, leaves t invalid and is refused below.
        if (s.size() == 8)
            t = QDateTime(QDate::fromString(s, QStringLiteral("yyyyMMdd")), QTime(0, 0));
        else if (s.size() >= 17)
            t = QDateTime::fromString(s.left(17), QStringLiteral("yyyyMMdd'T'HH:mm:ss"))
                    .addMSecs(s.size() > 17 ? s.mid(17).toInt() : 0);
        if (!t.isValid()) throw core::Error(QStringLiteral("Nepareizs datums datu failā: ") + s);
        return Value(t);
    }
    default:
        return Value(s);
    }
}

// Attribute text with markup, line breaks and every non-ASCII character as references.
void appendEscaped(QByteArray& out, const QString& s) {
    for (int i = 0; i < s.size(); ++i) {
        char32_t c = s[i].unicode();
        // A surrogate pair is joined into one code point, since XML allows no reference to half of
        // one: D83D DE00 goes out as &#128512;.
        if (QChar::isHighSurrogate(c) && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(s[i], s[i + 1]);
            ++i;
        }
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            // XML has no way to carry other control characters or a broken surrogate
            if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || (c >= 0xD800 && c <= 0xDFFF)) break;
            // Tab and line breaks must be references, as an XML parser turns literal ones in an
            // attribute into spaces. With the rest above 0x7e escaped too (ā is &#257;), the
            // output is pure ASCII and needs no encoding declaration.
            if (c < 0x20 || c > 0x7e)
                out += "&#" + QByteArray::number(uint(c)) + ';';
            else
                out += char(c);
        }
    }
}

} // namespace

void MemTable::defineField(const QString& name, FieldType type, int size, bool dateOnly) {
    FieldDef d;
    d.name = name.toUpper();
    d.type = type;
    d.size = size;
    d.dateOnly = dateOnly;
    defineField(d);
}

void MemTable::defineField(const FieldDef& def) {
    requireState(!active(), "Laukus var definēt tikai aizvērtai tabulai");
    FieldDef d = def;
    d.name = d.name.toUpper();
    // m_defined holds stored fields only; load() cuts rows to its size on that ground.
    d.calculated = false;
    m_defined.push_back(d);
}

void MemTable::defineFieldsFrom(const DataSet& other) {
    for (int i = 0; i < other.fieldCount(); ++i)
        if (!other.fieldDef(i).calculated) {
            defineField(other.fieldDef(i));
        }
}

void MemTable::clearFields() {
    close();
    m_defined.clear();
    m_loaded.clear();
}

// On a closed table just the waiting rows go. On an open one the pending edit is cancelled first,
// and the records are cleared between the two reset notices. The field definitions stay in both
// cases.
void MemTable::emptyTable() {
    if (!active()) {
        m_loaded.clear();
        return;
    }
    cancelPending();
    notify(DataChange::BeginReset, -1);
    records().clear();
    notify(DataChange::EndReset, -1);
    refresh();
}

// An open table has no other store to read again, so it gets a copy of its own records. A closed
// one is given the rows of m_loaded by move, so they are handed over once.
void MemTable::load(std::vector<FieldDef>& defs, std::vector<Record>& rows) {
    defs = m_defined;
    if (active()) {
        rows = records();
        for (Record& r : rows)
            r.resize(m_defined.size()); // calculated values are made again
    } else {
        rows = std::move(m_loaded);
        m_loaded.clear();
    }
}

// Nothing to do here or in erase(): the records in memory are themselves the storage.
void MemTable::write(Record&, const Record&, bool) {}

void MemTable::erase(const Record&) {}

QByteArray MemTable::toXml() const {
    QByteArray out =
        "<?xml version=\"1.0\" standalone=\"yes\"?>\n<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>";
    const std::vector<FieldDef>& defs = m_defined;
    // Works open or closed: a closed table is written from the rows still waiting in m_loaded.
    const int rows = active() ? count() : int(m_loaded.size());
    for (const FieldDef& d : defs) {
        out += "<FIELD attrname=\"";
        appendEscaped(out, d.name);
        out += "\" fieldtype=\"";
        out += packetType(d);
        out += '"';
        if (d.type == FieldType::Text && d.size > 0) out += " WIDTH=\"" + QByteArray::number(d.size) + '"';
        if (d.type == FieldType::Blob) out += d.binary ? " SUBTYPE=\"Binary\"" : " SUBTYPE=\"Text\"";
        out += "/>";
    }
    out += "</FIELDS><PARAMS/></METADATA><ROWDATA>";
    for (int r = 0; r < rows; ++r) {
        out += "<ROW";
        for (size_t c = 0; c < defs.size(); ++c) {
            const Value v = active() ? value(r, int(c)) : m_loaded[size_t(r)][c];
            // A null is written by leaving its attribute out; fromXml() then leaves that column at
            // its default Value.
            if (v.isNull()) continue;
            out += ' ';
            appendEscaped(out, defs[c].name);
            out += "=\"";
            appendEscaped(out, packetText(v, defs[c]));
            out += '"';
        }
        out += "/>";
    }
    out += "</ROWDATA></DATAPACKET>\n";
    return out;
}

// Parses into local vectors, so a damaged document throws before the table's present fields and
// rows are touched.
void MemTable::fromXml(const QByteArray& xml) {
    QXmlStreamReader x(xml);
    std::vector<FieldDef> defs;
    std::vector<Record> rows;
    bool packet = false;
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement) continue;
        const auto a = x.attributes();
        if (x.name() == u"DATAPACKET") {
            packet = true;
        } else if (x.name() == u"FIELD") {
            defs.push_back(defFromPacket(
                a.value(QLatin1String("attrname")).toString(), a.value(QLatin1String("fieldtype")).toString(),
                a.value(QLatin1String("WIDTH")).toInt(), a.value(QLatin1String("SUBTYPE")).toString()));
        } else if (x.name() == u"ROW") {
            // The record is sized by the fields read so far, so the FIELD elements must come
            // before the rows.
            Record rec(defs.size());
            for (const QXmlStreamAttribute& at : a) {
                const QString name = at.name().toString().toUpper();
                // An attribute that matches no field is ignored.
                for (size_t c = 0; c < defs.size(); ++c)
                    if (defs[c].name == name) rec[c] = packetValue(at.value().toString(), defs[c]);
            }
            rows.push_back(std::move(rec));
        }
    }
    if (x.hasError() || !packet)
        throw core::Error(QStringLiteral("Datu fails nav nolasāms: ") +
                          (x.hasError() ? x.errorString() : QStringLiteral("nav DATAPACKET")));
    close();
    // Both are set before open(), because load() takes the definitions and rows from them.
    m_defined = std::move(defs);
    m_loaded = std::move(rows);
    open();
}

void MemTable::saveToFile(const QString& path) const {
    // QSaveFile replaces the target at commit(), so a failed write leaves an existing file as it
    // was.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(toXml()) < 0 || !f.commit())
        throw core::Error(QStringLiteral("Nevar saglabāt failu ") + path);
}

void MemTable::loadFromFile(const QString& path) {
    fromXml(
        core::readOuterFile(path, core::OuterFile::DataPacket, QStringLiteral("Nevar atvērt failu ") + path));
}

} // namespace db
