#include "platform/report/Fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QMap>
#include <QtEndian>

#include <algorithm>
#include <map>

namespace rep {

namespace {

// An installed family and its files: regular, bold, italic, bold italic (empty where the package has
// none; Qt slants or emboldens the regular one then).
struct InstalledFamily {
    const char* family;
    const char* files[4];
};

#define ZV_LIB2 "/usr/share/fonts/truetype/liberation2/"
#define ZV_DEJAVU "/usr/share/fonts/truetype/dejavu/"
#define ZV_WINE "/usr/share/wine/fonts/"

const InstalledFamily kInstalled[] = {
    {"Liberation Sans",
     {ZV_LIB2 "LiberationSans-Regular.ttf", ZV_LIB2 "LiberationSans-Bold.ttf",
      ZV_LIB2 "LiberationSans-Italic.ttf", ZV_LIB2 "LiberationSans-BoldItalic.ttf"}},
    {"Liberation Mono",
     {ZV_LIB2 "LiberationMono-Regular.ttf", ZV_LIB2 "LiberationMono-Bold.ttf",
      ZV_LIB2 "LiberationMono-Italic.ttf", ZV_LIB2 "LiberationMono-BoldItalic.ttf"}},
    {"Liberation Serif",
     {ZV_LIB2 "LiberationSerif-Regular.ttf", ZV_LIB2 "LiberationSerif-Bold.ttf",
      ZV_LIB2 "LiberationSerif-Italic.ttf", ZV_LIB2 "LiberationSerif-BoldItalic.ttf"}},
    {"Tahoma", {ZV_WINE "tahoma.ttf", ZV_WINE "tahomabd.ttf", "", ""}},
    {"DejaVu Sans",
     {ZV_DEJAVU "DejaVuSans.ttf", ZV_DEJAVU "DejaVuSans-Bold.ttf", ZV_DEJAVU "DejaVuSans-Oblique.ttf",
      ZV_DEJAVU "DejaVuSans-BoldOblique.ttf"}},
    {"DejaVu Sans Mono",
     {ZV_DEJAVU "DejaVuSansMono.ttf", ZV_DEJAVU "DejaVuSansMono-Bold.ttf",
      ZV_DEJAVU "DejaVuSansMono-Oblique.ttf", ZV_DEJAVU "DejaVuSansMono-BoldOblique.ttf"}},
    {"DejaVu Serif",
     {ZV_DEJAVU "DejaVuSerif.ttf", ZV_DEJAVU "DejaVuSerif-Bold.ttf", ZV_DEJAVU "DejaVuSerif-Italic.ttf",
      ZV_DEJAVU "DejaVuSerif-BoldItalic.ttf"}},
};

#undef ZV_LIB2
#undef ZV_DEJAVU
#undef ZV_WINE

// Named family (lower case) -> installed family. The Liberation fonts have the advances of Arial,
// Courier New and Times New Roman; Wine's Tahoma those of Tahoma, which the old MS Sans Serif
// dialogs were drawn with too.
const char* const kNamed[][2] = {
    {"arial", "Liberation Sans"},
    {"helvetica", "Liberation Sans"},
    {"courier new", "Liberation Mono"},
    {"courier", "Liberation Mono"},
    {"times new roman", "Liberation Serif"},
    {"times", "Liberation Serif"},
    {"tahoma", "Tahoma"},
    {"ms sans serif", "Tahoma"},
    {"microsoft sans serif", "Tahoma"},
};

// Letters a family lacks (Wine's Tahoma has no ķ, ļ, ņ) come from the nearest installed family,
// never from whatever fontconfig would pick.
const char* fallbackOf(const QString& installed) {
    if (installed == QLatin1String("Tahoma")) return "Liberation Sans";
    return "DejaVu Sans";
}

struct Registry {
    QHash<QString, QString> families; // lower-case name -> installed family
    QStringList missing;
    QHash<QString, QString> printFamilies; // installed family -> its print copy (itself when none)
};

quint16 be16(const QByteArray& d, qsizetype at) {
    return qFromBigEndian<quint16>(d.constData() + at);
}
quint32 be32(const QByteArray& d, qsizetype at) {
    return qFromBigEndian<quint32>(d.constData() + at);
}
void put16(QByteArray& d, quint16 v) {
    char b[2];
    qToBigEndian(v, b);
    d.append(b, 2);
}
void put32(QByteArray& d, quint32 v) {
    char b[4];
    qToBigEndian(v, b);
    d.append(b, 4);
}

// A TrueType file's tables by tag; empty when the directory does not hold together.
QMap<quint32, QByteArray> sfntTables(const QByteArray& font) {
    QMap<quint32, QByteArray> out;
    if (font.size() < 12) return out;
    const int n = be16(font, 4);
    if (font.size() < 12 + 16 * qsizetype(n)) return {};
    for (int i = 0; i < n; ++i) {
        const qsizetype at = 12 + 16 * qsizetype(i);
        const quint32 off = be32(font, at + 8), len = be32(font, at + 12);
        if (qsizetype(off) + qsizetype(len) > font.size()) return {};
        out.insert(be32(font, at), font.mid(off, len));
    }
    return out;
}

QByteArray sfntFile(quint32 version, const QMap<quint32, QByteArray>& tables) {
    const int n = int(tables.size());
    int pow2 = 1, log2 = 0;
    while (pow2 * 2 <= n) {
        pow2 *= 2;
        ++log2;
    }
    QByteArray out;
    put32(out, version);
    put16(out, quint16(n));
    put16(out, quint16(pow2 * 16));
    put16(out, quint16(log2));
    put16(out, quint16(n * 16 - pow2 * 16));
    QByteArray body;
    const quint32 start = 12 + 16 * quint32(n);
    for (auto it = tables.begin(); it != tables.end(); ++it) {
        QByteArray t = it.value();
        const quint32 len = quint32(t.size());
        while (t.size() % 4)
            t.append('\0');
        quint32 sum = 0;
        for (qsizetype i = 0; i < t.size(); i += 4)
            sum += be32(t, i);
        put32(out, it.key());
        put32(out, sum);
        put32(out, start + quint32(body.size()));
        put32(out, len);
        body += t;
    }
    return out + body;
}

// The text of a name record as characters: UTF-16 for the Unicode and Windows platforms, else the
// bytes as they are (Mac Roman, which is ASCII for ASCII).
QString nameText(quint16 platform, const QByteArray& bytes) {
    if (platform != 0 && platform != 3) return QString::fromLatin1(bytes);
    QString out;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        out += QChar(be16(bytes, i));
    return out;
}

// True for the names FreeType and Qt read a face by (family, style, full, version, PostScript and the
// typographic family and style): those keep every record they have.
bool namesTheFace(quint16 nameId) {
    return (nameId >= 1 && nameId <= 6) || nameId == 16 || nameId == 17;
}

// The name table with the family names (1 and the typographic 16) set to `family`; the full and
// PostScript names stay, so that a PDF names the embedded font as before. A notice the table holds
// twice, as a Mac record and as a Windows record of the same text (the licence text, 4.7 KB and
// 9.5 KB in the DejaVu faces), keeps its Mac record alone: every PDF file embeds the table with each
// face and deflates it again, and the notice still travels with the face once.
QByteArray renamedFamily(const QByteArray& name, const QString& family) {
    if (name.size() < 6) return {};
    const int count = be16(name, 2), storage = be16(name, 4);
    if (name.size() < 6 + 12 * qsizetype(count)) return {};
    auto textAt = [&](qsizetype at) { return name.mid(storage + be16(name, at + 10), be16(name, at + 8)); };
    QHash<quint16, QString> macNotices; // name id -> its ASCII Mac Roman text
    for (int i = 0; i < count; ++i) {
        const qsizetype at = 6 + 12 * qsizetype(i);
        const quint16 nameId = be16(name, at + 6);
        if (be16(name, at) != 1 || be16(name, at + 2) != 0 || namesTheFace(nameId)) continue;
        const QByteArray text = textAt(at);
        if (std::all_of(text.begin(), text.end(), [](char c) { return uchar(c) < 0x80; }))
            macNotices.insert(nameId, QString::fromLatin1(text));
    }
    QByteArray records, strings;
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        const qsizetype at = 6 + 12 * qsizetype(i);
        const quint16 platform = be16(name, at), nameId = be16(name, at + 6);
        QByteArray text = textAt(at);
        if (platform == 3 && !namesTheFace(nameId)) {
            const auto mac = macNotices.constFind(nameId);
            if (mac != macNotices.constEnd() && *mac == nameText(platform, text)) continue;
        }
        ++kept;
        if (nameId == 1 || nameId == 16) {
            if (platform == 0 || platform == 3) {
                text.clear();
                for (const QChar c : family)
                    put16(text, c.unicode());
            } else {
                text = family.toLatin1();
            }
        }
        records.append(name.constData() + at, 8);
        put16(records, quint16(text.size()));
        put16(records, quint16(strings.size()));
        strings += text;
    }
    QByteArray out;
    put16(out, 0);
    put16(out, quint16(kept));
    put16(out, quint16(6 + 12 * kept));
    return out + records + strings;
}

// The character map FreeType gives Qt for a face: the last Unicode subtable of the cmap table (Qt
// selects the last one FreeType lists, and FreeType lists them in the table's order). Its record's
// offset within `cmap`, or -1 when the face has none.
qsizetype unicodeRecord(const QByteArray& cmap) {
    if (cmap.size() < 4) return -1;
    const int n = be16(cmap, 2);
    if (cmap.size() < 4 + 8 * qsizetype(n)) return -1;
    qsizetype found = -1;
    for (int i = 0; i < n; ++i) {
        const qsizetype at = 4 + 8 * qsizetype(i);
        const quint16 platform = be16(cmap, at), encoding = be16(cmap, at + 2);
        // platform 0 encoding 5 holds variation sequences, not characters
        if ((platform == 0 && encoding != 5) || (platform == 3 && (encoding == 1 || encoding == 10)))
            found = at;
    }
    return found;
}

// Glyph of each character of a format 4 or 12 subtable at `at`, as FreeType reads them; empty for
// any other format or a subtable that does not hold together.
std::map<quint32, quint16> cmapGlyphs(const QByteArray& cmap, qsizetype at, int numGlyphs) {
    std::map<quint32, quint16> out;
    if (at < 0 || at + 8 > cmap.size()) return {};
    const quint16 format = be16(cmap, at);
    auto add = [&](quint32 code, quint32 glyph) {
        if (glyph != 0 && glyph < quint32(numGlyphs)) out[code] = quint16(glyph);
    };
    if (format == 4) {
        const int segs = be16(cmap, at + 6) / 2;
        const qsizetype ends = at + 14, starts = ends + 2 * segs + 2, deltas = starts + 2 * segs,
                        ranges = deltas + 2 * segs;
        if (ranges + 2 * segs > cmap.size()) return {};
        for (int i = 0; i < segs; ++i) {
            const quint32 end = be16(cmap, ends + 2 * i), start = be16(cmap, starts + 2 * i);
            const quint16 delta = be16(cmap, deltas + 2 * i), range = be16(cmap, ranges + 2 * i);
            for (quint32 c = start; c <= end; ++c) {
                if (range == 0) {
                    add(c, quint16(c + delta));
                    continue;
                }
                const qsizetype g = ranges + 2 * i + range + 2 * qsizetype(c - start);
                if (g + 2 > cmap.size()) return {};
                if (const quint16 v = be16(cmap, g)) add(c, quint16(v + delta));
            }
        }
        return out;
    }
    if (format == 12) {
        if (at + 16 > cmap.size()) return {};
        const quint32 groups = be32(cmap, at + 12);
        if (at + 16 + 12 * qsizetype(groups) > cmap.size()) return {};
        for (quint32 i = 0; i < groups; ++i) {
            const qsizetype g = at + 16 + 12 * qsizetype(i);
            const quint32 start = be32(cmap, g), end = be32(cmap, g + 4), glyph = be32(cmap, g + 8);
            if (end < start || end > 0x10FFFF) return {};
            for (quint32 c = start; c <= end; ++c)
                add(c, glyph + (c - start));
        }
        return out;
    }
    return {};
}

// The cmap table with the Unicode subtable Qt reads replaced by the same characters as one array
// from the first character to the last (format 10): Qt's PDF writer asks the face for the glyph
// of each of the 65,536 BMP characters of every font of every file it writes, and FreeType then
// looks each up in one step rather than by a binary search over the ranges. The other subtables
// stay. Empty when the table cannot be read so, or its characters spread too wide for one array.
QByteArray directCmap(const QByteArray& cmap, int numGlyphs) {
    const qsizetype record = unicodeRecord(cmap);
    if (record < 0) return {};
    const std::map<quint32, quint16> glyphs = cmapGlyphs(cmap, be32(cmap, record + 4), numGlyphs);
    if (glyphs.empty()) return {};
    const quint32 first = glyphs.begin()->first, count = glyphs.rbegin()->first - first + 1;
    if (count > 0x30000) return {};
    QByteArray table = cmap;
    while (table.size() % 4)
        table.append('\0');
    const quint32 offset = quint32(table.size());
    put16(table, 10);
    put16(table, 0);
    put32(table, 20 + 2 * count);
    put32(table, 0);
    put32(table, first);
    put32(table, count);
    QByteArray array(2 * qsizetype(count), '\0');
    for (const auto& [code, glyph] : glyphs)
        qToBigEndian(glyph, array.data() + 2 * qsizetype(code - first));
    table += array;
    qToBigEndian(offset, table.data() + record + 4);
    return table;
}

// A copy of a TrueType face for PDF output, under `family`: the same outlines, metrics, characters
// and layout tables, without the hinting 'prep' program and with a character map FreeType reads in
// a step (directCmap). Qt's PDF writer reads every glyph it embeds with hinting at the font's em
// size and resets the face's size before each one, so FreeType runs the whole 'prep' program again
// for every glyph of every file; a vector PDF has no use for it. Empty when neither applies to the
// face or the file cannot be read as one.
QByteArray printCopy(const QByteArray& font, const QString& family) {
    QMap<quint32, QByteArray> tables = sfntTables(font);
    const quint32 prep = 0x70726570, name = 0x6e616d65, cmap = 0x636d6170, maxp = 0x6d617870;
    if (!tables.contains(name)) return {};
    bool changed = tables.remove(prep) > 0;
    if (tables.value(maxp).size() >= 6) {
        const QByteArray direct = directCmap(tables.value(cmap), be16(tables.value(maxp), 4));
        if (!direct.isEmpty()) {
            tables.insert(cmap, direct);
            changed = true;
        }
    }
    if (!changed) return {};
    const QByteArray renamed = renamedFamily(tables.value(name), family);
    if (renamed.isEmpty()) return {};
    tables.insert(name, renamed);
    return sfntFile(be32(font, 0), tables);
}

Registry& registry() {
    static Registry r = [] {
        Registry reg;
        for (const InstalledFamily& f : kInstalled) {
            bool any = false;
            for (const char* file : f.files) {
                if (!*file) continue;
                const QString path = QString::fromLatin1(file);
                const int id = QFile::exists(path) ? QFontDatabase::addApplicationFont(path) : -1;
                if (id < 0)
                    reg.missing << path;
                else
                    any = true;
            }
            const QString name = QString::fromLatin1(f.family);
            if (any) reg.families.insert(name.toLower(), name);
        }
        for (const auto& n : kNamed) {
            const QString installed = QString::fromLatin1(n[1]);
            if (reg.families.contains(installed.toLower()))
                reg.families.insert(QString::fromLatin1(n[0]), installed);
        }
        return reg;
    }();
    return r;
}

} // namespace

QFont installedFont(const QFont& named) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return named;
    const Registry& r = registry();
    const QString key = named.family().trimmed().toLower();
    QString family = r.families.value(key);
    if (family.isEmpty()) family = r.families.value(QStringLiteral("dejavu sans"));
    if (family.isEmpty()) return named; // nothing installed: leave it to the system
    QFont out = named;
    // Light hinting, as Debian's fontconfig sets by default, whatever a machine's configuration says:
    // full hinting rounds the letters' advances and with them every measured width.
    out.setHintingPreference(QFont::PreferVerticalHinting);
    const QString fallback = QString::fromLatin1(fallbackOf(family));
    out.setFamilies(family == fallback ? QStringList{family} : QStringList{family, fallback});
    return out;
}

QFont printFont(const QFont& font) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return font;
    Registry& r = registry();
    QStringList families = font.families();
    bool changed = false;
    for (QString& family : families) {
        auto it = r.printFamilies.constFind(family);
        if (it == r.printFamilies.constEnd()) {
            // made on first use: registering fonts makes Qt drop the font engines it holds
            QString copy = family;
            for (const InstalledFamily& f : kInstalled) {
                if (family != QLatin1String(f.family)) continue;
                const QString name = QStringLiteral("Zovade PDF ") + family;
                bool all = true;
                for (const char* file : f.files) {
                    if (!*file) continue;
                    QFile in(QString::fromLatin1(file));
                    const QByteArray data =
                        in.open(QIODevice::ReadOnly) ? printCopy(in.readAll(), name) : QByteArray();
                    if (data.isEmpty() || QFontDatabase::addApplicationFontFromData(data) < 0) all = false;
                }
                if (all && QFontDatabase::hasFamily(name)) copy = name;
            }
            it = r.printFamilies.insert(family, copy);
        }
        if (*it != family) {
            family = *it;
            changed = true;
        }
    }
    if (!changed) return font;
    QFont out = font;
    out.setFamilies(families);
    return out;
}

QStringList missingFontFiles() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return {};
    return registry().missing;
}

} // namespace rep
