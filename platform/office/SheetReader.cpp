/*
 * Reads a spreadsheet workbook into tables of typed values. The public functions are thin calls of
 * readAny, which tells an .xlsx package from an .xls file by content, has it read into RawSheets,
 * adds named ranges as further RawSheets when asked, and turns them all into SheetTables. For
 * .xlsx, readXlsx streams the parts in a fixed order, since sheet cells refer to shared strings,
 * styles and the date system read before them. Faults in that reader travel as an exception up to
 * readAny; callers get false and an error text.
 */
#include "platform/office/SheetReader.h"

#include "platform/core/FileLimits.h"
#include "platform/office/SheetCells.h"
#include "platform/office/XlsBook.h"
#include "platform/proc/Zip.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

namespace office {
namespace {

using sheetcells::NumberKind;
using sheetcells::RawSheet;

void setSheetError(QString* error, const QString& text) {
    if (error) *error = text;
}

// Thrown inside the .xlsx reader only; readXlsx turns it into its answer.
struct XlsxFault {
    QString what;
};

// Ends the reading from any depth, through the callbacks of readPart too; the catch in readAny
// puts the file path before the text.
[[noreturn]] void xlsxFail(const QString& what) {
    throw XlsxFault{what};
}

// QXmlStreamReader ends its loops on an error as it does at the end of the document, so a broken
// part shows up here, after the loop.
void checkXml(const QXmlStreamReader& r, const QString& part) {
    if (r.hasError())
        xlsxFail(QStringLiteral("bojāta daļa %1 (rinda %2): %3")
                     .arg(part)
                     .arg(r.lineNumber())
                     .arg(r.errorString()));
}

// A cell's text as a spreadsheet holds it at most; a longer one is no file a spreadsheet wrote.
QString tooLongText(const QString& where) {
    return QStringLiteral("%1 teksts garāks par %2 rakstzīmēm").arg(where).arg(sheetcells::MaxCellChars);
}

// All text of an element (shared strings and inline strings), leaving out phonetic runs; longer
// than a cell may hold is refused as it is read.
QString readStringItem(QXmlStreamReader& r, const std::function<QString()>& where) {
    // Starts on the opening tag and stops at the closing tag of the same name. Rich text is
    // joined: t elements "ab" and "cd" in two runs give "abcd". readElementText consumes the
    // closing tag of t, so the loop does not meet it.
    QString s;
    const QString end = r.name().toString();
    int skip = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            if (r.name() == QLatin1String("rPh"))
                ++skip;
            else if (r.name() == QLatin1String("t") && !skip)
                s += r.readElementText();
            if (s.size() > sheetcells::MaxCellChars) xlsxFail(tooLongText(where()));
        } else if (r.isEndElement()) {
            if (r.name() == QLatin1String("rPh"))
                --skip;
            else if (r.name() == end)
                break;
        }
    }
    return s;
}

// No run of bytes between two '<' longer than this reaches the XML reader, so one huge text or
// attribute never sits in memory whole: a cell's 32,767 characters fit even as references.
constexpr qint64 kMaxRunBytes = qint64(1) << 20;

// A part of the package as the XML reader reads it, inflated as it goes.
class PartDevice : public QIODevice {
public:
    explicit PartDevice(std::unique_ptr<QIODevice> zipStream) : m_in(std::move(zipStream)) {
        QIODevice::open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    bool runTooLong() const { return m_tooLong; }
    QString zipError() const { return m_zipError; }

protected:
    // Counts bytes since the last '<' across reads and stops the input once a run passes the
    // limit. To the XML reader, -1 looks like input that ends early; runTooLong and zipError keep
    // the real reason for readPart.
    qint64 readData(char* data, qint64 maxSize) override {
        if (m_tooLong) return -1;
        // small reads keep every run inside one read shorter than the limit
        const qint64 n = m_in->read(data, std::min<qint64>(maxSize, 1 << 16));
        if (n < 0) {
            m_zipError = m_in->errorString();
            return -1;
        }
        // A read of 10 bytes with '<' at 3 and 7 adds 3 to the run carried over, then starts a new
        // one with the 2 bytes after the last '<'. What lies between the two is shorter than one
        // read of at most 65536 bytes and needs no test.
        const void* first = memchr(data, '<', size_t(n));
        if (!first) {
            m_run += n;
        } else {
            m_run += static_cast<const char*>(first) - data;
            if (m_run <= kMaxRunBytes)
                m_run = data + n - 1 - static_cast<const char*>(memrchr(data, '<', size_t(n)));
        }
        if (m_run > kMaxRunBytes) {
            m_tooLong = true;
            return -1;
        }
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    std::unique_ptr<QIODevice> m_in;
    qint64 m_run = 0;
    bool m_tooLong = false;
    QString m_zipError;
};

// Most entries of a list kept from the package's small parts (styles, number formats,
// relationships, sheets, names): a workbook's cell formats stop at 64,000.
constexpr int kMaxListItems = 65536;

// Called before an entry is added, so 65536 entries fit and the next one fails.
void checkListSize(qsizetype size, const QString& part) {
    if (size >= kMaxListItems)
        xlsxFail(QStringLiteral("daļā %1 ir vairāk nekā %2 ierakstu").arg(part).arg(kMaxListItems));
}

// Streams one part of the package through `body`, then turns what went wrong into the answer.
void readPart(proc::ZipArchive& zip, int index, const QString& part,
              const std::function<void(QXmlStreamReader&)>& body) {
    QString error;
    std::unique_ptr<QIODevice> in = zip.stream(index, &error);
    if (!in) xlsxFail(error);
    PartDevice dev(std::move(in));
    QXmlStreamReader r(&dev);
    body(r);
    // Cause before effect: when the device stopped the input, the XML error is a mere consequence
    // and would name the wrong reason.
    if (dev.runTooLong()) xlsxFail(tooLongText(QStringLiteral("daļā %1").arg(part)));
    if (!dev.zipError().isEmpty()) xlsxFail(dev.zipError());
    checkXml(r, part);
}

// "B12" -> column 1, row 11. Only A..XFD and 1..1048576; no row part gives row -1.
bool parseCellRef(QStringView ref, int& row, int& col) {
    // Reads letters as a number in base 26 with A as 1: XFD is 24 * 676 + 6 * 26 + 4 = 16384. Four
    // letters are enough to pass the limit (AAAA is 18279), so a longer run is refused before the
    // number can overflow.
    qsizetype i = 0;
    col = 0;
    for (; i < ref.size() && i < 4; ++i) {
        const char16_t c = ref[i].unicode();
        if (c >= u'A' && c <= u'Z')
            col = col * 26 + (c - u'A' + 1);
        else if (c >= u'a' && c <= u'z')
            col = col * 26 + (c - u'a' + 1);
        else
            break;
    }
    if (i == 0 || col > sheetcells::MaxColumns) return false;
    --col;
    row = -1;
    if (i == ref.size()) return true;
    bool ok = false;
    const int r = ref.mid(i).toInt(&ok);
    // toInt also takes a sign, so the first character has to be a digit: "A+5" is refused.
    if (!ok || r < 1 || r > sheetcells::MaxRows || !ref[i].isDigit()) return false;
    row = r - 1;
    return true;
}

// What the sheets need from the other parts: the texts that cells of type s name by index, the
// number kind of each cell format by its position, the date system, and the count of cells over
// all sheets read.
struct XlsxBook {
    QStringList shared;
    QVector<NumberKind> styleKinds;
    bool date1904 = false;
    qsizetype cellCount = 0;
};

// Turns c elements into typed cells. An untyped cell without v, which carries just a style, is
// left out; a formula is passed over and its saved result in v is taken.
void readXlsxSheet(QXmlStreamReader& r, const XlsxBook& book, qsizetype& cellCount, RawSheet& out) {
    // Stays -1 until the first row, so a c element before it is ignored. A row without a number
    // follows the one before: after row 5 comes index 5, which is row 6.
    int rowIndex = -1;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("row")) {
            const auto rr = r.attributes().value(QLatin1String("r"));
            bool ok = true;
            rowIndex = rr.isEmpty() ? rowIndex + 1 : rr.toInt(&ok) - 1;
            if (!ok || rowIndex < 0 || rowIndex >= sheetcells::MaxRows)
                xlsxFail(QStringLiteral("lapā \"%1\" nederīgs rindas numurs \"%2\"")
                             .arg(out.name, rr.isEmpty() ? QString::number(rowIndex + 1) : rr.toString()));
        } else if (r.isStartElement() && r.name() == QLatin1String("c") && rowIndex >= 0) {
            const auto attrs = r.attributes();
            const auto ref = attrs.value(QLatin1String("r"));
            int row = rowIndex, col = 0;
            if (ref.isEmpty()) {
                col = !out.cells.isEmpty() && out.cells.last().row == rowIndex ? out.cells.last().col + 1 : 0;
                if (col >= sheetcells::MaxColumns)
                    xlsxFail(QStringLiteral("lapā \"%1\" rindā %2 ir pārāk daudz šūnu")
                                 .arg(out.name)
                                 .arg(row + 1));
            } else if (!parseCellRef(ref, row, col)) {
                xlsxFail(
                    QStringLiteral("lapā \"%1\" nederīga šūnas adrese \"%2\"").arg(out.name, ref.toString()));
            } else if (row < 0) {
                // An address of letters alone, such as "C", takes the row from the enclosing
                // element.
                row = rowIndex;
            }
            // A function rather than a text, so the address is put together when something fails
            // and not for each cell of a large sheet.
            const std::function<QString()> where = [&] {
                return QStringLiteral("lapas \"%1\" šūnā %2").arg(out.name, sheetcells::cellName(row, col));
            };
            const QString type = attrs.value(QLatin1String("t")).toString();
            // A missing s means format 0; an unreadable or unknown one does not fail the cell but
            // leaves the number plain.
            bool styleOk = true;
            const auto styleText = attrs.value(QLatin1String("s"));
            const int style = styleText.isEmpty() ? 0 : styleText.toInt(&styleOk);
            QString v;
            QString inlineText;
            bool haveInline = false;
            while (!r.atEnd()) {
                r.readNext();
                if (r.isStartElement() && r.name() == QLatin1String("v")) {
                    v = r.readElementText();
                    if (v.size() > sheetcells::MaxCellChars) xlsxFail(tooLongText(where()));
                } else if (r.isStartElement() && r.name() == QLatin1String("is")) {
                    inlineText = readStringItem(r, where);
                    haveInline = true;
                } else if (r.isEndElement() && r.name() == QLatin1String("c")) {
                    break;
                }
            }
            // A half-read cell is not stored; readPart finds the error in the reader and reports
            // it.
            if (r.hasError()) return;
            QVariant value;
            if (type == QLatin1String("s")) {
                if (v.isEmpty()) continue;
                bool ok = false;
                const int i = v.toInt(&ok);
                // Without a shared string part the list is empty, so a cell that names a text
                // fails here.
                if (!ok || i < 0 || i >= book.shared.size())
                    xlsxFail(QStringLiteral("%1 ir atsauce uz neesošu kopīgo tekstu \"%2\"").arg(where(), v));
                value = book.shared[i];
            } else if (type == QLatin1String("inlineStr")) {
                value = haveInline ? inlineText : v;
            } else if (type == QLatin1String("str") || type == QLatin1String("e")) {
                value = v;
            } else if (type == QLatin1String("b")) {
                value = v.trimmed() == QLatin1String("1") || v.trimmed() == QLatin1String("true");
            } else if (type == QLatin1String("d")) {
                if (v.isEmpty()) continue;
                const QDateTime dt = QDateTime::fromString(v, Qt::ISODateWithMs);
                const QDate d = QDate::fromString(v, Qt::ISODate);
                if (d.isValid())
                    value = d;
                else if (dt.isValid())
                    value = dt;
                else
                    xlsxFail(QStringLiteral("%1 nav datums: \"%2\"").arg(where(), v.left(40)));
            } else if (!v.isEmpty()) {
                bool ok = false;
                const double d = v.toDouble(&ok);
                if (!ok || !std::isfinite(d))
                    xlsxFail(QStringLiteral("%1 nav skaitlis: \"%2\"").arg(where(), v.left(40)));
                // 45000 in a cell whose format is a date becomes 15.03.2023 here; the same number
                // in a plain format stays 45000.
                const NumberKind kind = styleOk && style >= 0 && style < book.styleKinds.size()
                                            ? book.styleKinds[style]
                                            : NumberKind::Number;
                value = sheetcells::serialValue(d, kind, book.date1904);
            } else {
                continue;
            }
            if (++cellCount > sheetcells::MaxCells)
                xlsxFail(QStringLiteral("darba burtnīcā ir vairāk nekā %1 šūnu").arg(sheetcells::MaxCells));
            out.cells.append({row, col, std::move(value)});
        }
    }
}

// A workbook-level named range: one rectangular area of one sheet.
struct NamedRange {
    QString name, sheet;
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
};

// "Sheet1!$A$1:$F$10", "'My sheet'!$A:$F" or "Sheet1!$B$2"; false for anything else (several areas,
// formulas, constants, references to other workbooks).
bool parseNamedRange(const QString& text, NamedRange& out) {
    // Works on local values and fills `out` at the end, so a false result leaves it as it was.
    // "Sheet1!$B$2:$D$9" gives rows 1 to 8 and columns 1 to 3, 0-based and inclusive.
    QString t = text.trimmed();
    if (t.startsWith(QLatin1Char('='))) t.remove(0, 1);
    const qsizetype bang = t.lastIndexOf(QLatin1Char('!'));
    if (bang <= 0 || t.contains(QLatin1Char(',')) || t.contains(QLatin1Char('['))) return false;
    QString sheet = t.left(bang);
    if (sheet.size() >= 2 && sheet.startsWith(QLatin1Char('\'')) && sheet.endsWith(QLatin1Char('\'')))
        sheet = sheet.mid(1, sheet.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    QString area = t.mid(bang + 1);
    area.remove(QLatin1Char('$'));
    const QStringList ends = area.split(QLatin1Char(':'));
    if (ends.isEmpty() || ends.size() > 2) return false;
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    // A single cell has one end, which serves as both corners. Whole rows such as "1:3" have no
    // letters and are refused.
    if (!parseCellRef(ends.first(), r1, c1) || !parseCellRef(ends.last(), r2, c2)) return false;
    if (r1 < 0 || r2 < 0) { // whole columns
        r1 = 0;
        r2 = sheetcells::MaxRows - 1;
    }
    out.sheet = sheet;
    out.r1 = std::min(r1, r2);
    out.r2 = std::max(r1, r2);
    out.c1 = std::min(c1, c2);
    out.c2 = std::max(c1, c2);
    return true;
}

// The order matters: relationships before the workbook part, whose sheets name their parts by
// relationship id; texts, styles and the date system before the sheets, whose cells are turned
// into values as they are read. `found` tells whether `only` met a sheet; a null `ranges` leaves
// named ranges out.
void readXlsx(const QString& path, QVector<RawSheet>& sheets, const QString& only, bool& found,
              QVector<NamedRange>* ranges = nullptr) {
    proc::ZipArchive zip;
    QString zipError;
    if (!zip.open(path, &zipError)) xlsxFail(zipError);
    const QString workbookPart = QStringLiteral("xl/workbook.xml");
    const int workbook = zip.find(workbookPart);
    if (workbook < 0) xlsxFail(QStringLiteral("tā nav XLSX darba burtnīca (trūkst %1)").arg(workbookPart));
    // Relationship id -> part name.
    QHash<QString, QString> targets;
    const QString relsPart = QStringLiteral("xl/_rels/workbook.xml.rels");
    if (const int rels = zip.find(relsPart); rels >= 0) {
        readPart(zip, rels, relsPart, [&](QXmlStreamReader& r) {
            while (!r.atEnd()) {
                r.readNext();
                if (r.isStartElement() && r.name() == QLatin1String("Relationship")) {
                    checkListSize(targets.size(), relsPart);
                    QString t = r.attributes().value(QLatin1String("Target")).toString();
                    // A target starting with '/' counts from the package root, any other from xl/:
                    // "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml".
                    t = t.startsWith(QLatin1Char('/')) ? t.mid(1) : QStringLiteral("xl/") + t;
                    targets.insert(r.attributes().value(QLatin1String("Id")).toString(), t);
                }
            }
        });
    }
    XlsxBook book;
    const QString sstPart = QStringLiteral("xl/sharedStrings.xml");
    if (const int sst = zip.find(sstPart); sst >= 0) {
        readPart(zip, sst, sstPart, [&](QXmlStreamReader& r) {
            const std::function<QString()> where = [&] {
                return QStringLiteral("kopīgajā tekstā nr. %1").arg(book.shared.size() + 1);
            };
            while (!r.atEnd()) {
                r.readNext();
                if (r.isStartElement() && r.name() == QLatin1String("si")) {
                    if (book.shared.size() >= sheetcells::MaxCells)
                        xlsxFail(QStringLiteral("kopīgo tekstu daļā ir vairāk nekā %1 tekstu")
                                     .arg(sheetcells::MaxCells));
                    book.shared.append(readStringItem(r, where));
                }
            }
        });
    }
    const QString stylesPart = QStringLiteral("xl/styles.xml");
    if (const int styles = zip.find(stylesPart); styles >= 0) {
        // Kinds of the workbook's own formats by id. In styles.xml the numFmt elements come before
        // cellXfs, so the map is filled when the xf elements look their ids up.
        QHash<int, NumberKind> custom;
        readPart(zip, styles, stylesPart, [&](QXmlStreamReader& r) {
            // xf elements also stand under cellStyleXfs, but a cell's s attribute counts those
            // under cellXfs.
            bool inXfs = false;
            while (!r.atEnd()) {
                r.readNext();
                if (r.isStartElement() && r.name() == QLatin1String("numFmt")) {
                    checkListSize(custom.size(), stylesPart);
                    custom.insert(r.attributes().value(QLatin1String("numFmtId")).toInt(),
                                  sheetcells::kindOfFormatCode(
                                      r.attributes().value(QLatin1String("formatCode")).toString()));
                } else if (r.isStartElement() && r.name() == QLatin1String("cellXfs")) {
                    inXfs = true;
                } else if (r.isEndElement() && r.name() == QLatin1String("cellXfs")) {
                    inXfs = false;
                } else if (inXfs && r.isStartElement() && r.name() == QLatin1String("xf")) {
                    checkListSize(book.styleKinds.size(), stylesPart);
                    const int id = r.attributes().value(QLatin1String("numFmtId")).toInt();
                    // One entry for each xf, in order, because the position is the index used by
                    // the cells; a format defined in the file goes before the built-in one with
                    // its id.
                    book.styleKinds.append(custom.contains(id) ? custom.value(id)
                                                               : sheetcells::kindOfBuiltinFormat(id));
                }
            }
        });
    }
    struct SheetRef {
        QString name, part;
    };
    QVector<SheetRef> refs;
    readPart(zip, workbook, workbookPart, [&](QXmlStreamReader& r) {
        while (!r.atEnd()) {
            r.readNext();
            if (r.isStartElement() && r.name() == QLatin1String("workbookPr")) {
                const auto v = r.attributes().value(QLatin1String("date1904"));
                book.date1904 = v == QLatin1String("1") || v == QLatin1String("true");
            } else if (ranges && r.isStartElement() && r.name() == QLatin1String("definedName")) {
                checkListSize(ranges->size(), workbookPart);
                NamedRange n;
                n.name = r.attributes().value(QLatin1String("name")).toString();
                const bool sheetLocal = r.attributes().hasAttribute(QLatin1String("localSheetId"));
                const QString text = r.readElementText();
                // built-in names (print areas, filters) and names of one sheet only are no tables
                if (!sheetLocal && !n.name.startsWith(QLatin1String("_xlnm."), Qt::CaseInsensitive) &&
                    parseNamedRange(text, n))
                    ranges->append(n);
            } else if (r.isStartElement() && r.name() == QLatin1String("sheet")) {
                checkListSize(refs.size(), workbookPart);
                // The attribute is r:id; name() leaves out the prefix, so another prefix works
                // too, and sheetId does not match.
                QString rid;
                for (const auto& a : r.attributes())
                    if (a.name() == QLatin1String("id")) rid = a.value().toString();
                refs.append({r.attributes().value(QLatin1String("name")).toString(), targets.value(rid)});
            }
        }
    });
    if (refs.isEmpty()) xlsxFail(QStringLiteral("darba burtnīcā nav nevienas lapas"));
    // Sheets not asked for are not opened at all. A wanted sheet whose part is absent fails the
    // read rather than giving an empty table.
    for (const SheetRef& ref : refs) {
        if (!sheetcells::sheetWanted(ref.name, only, found)) continue;
        const int part = ref.part.isEmpty() ? -1 : zip.find(ref.part);
        if (part < 0) xlsxFail(QStringLiteral("trūkst lapas \"%1\" daļas %2").arg(ref.name, ref.part));
        RawSheet raw;
        raw.name = ref.name;
        readPart(zip, part, ref.part,
                 [&](QXmlStreamReader& r) { readXlsxSheet(r, book, book.cellCount, raw); });
        sheets.append(std::move(raw));
    }
}

// `withRanges` adds the named ranges as tables; `titleRow` chooses whether the first row gives the
// field names or the columns are numbered F1, F2. One sheet that does not fit fails the whole
// read. `sheets` is cleared first, so nothing of an earlier read stays in it.
bool readAny(const QString& path, QVector<SheetTable>& sheets, const QString& only, QString* error,
             bool withRanges = false, bool titleRow = true) {
    sheets.clear();
    if (!QFile::exists(path)) {
        setSheetError(error, QStringLiteral("Fails neeksistē: %1").arg(path));
        return false;
    }
    auto fail = [&](const QString& what) {
        setSheetError(error, QStringLiteral("Nevar nolasīt failu %1: %2").arg(path, what));
        return false;
    };
    QVector<RawSheet> raw;
    QVector<NamedRange> ranges;
    bool found = false;
    // The content decides, not the file name, so a package renamed to .xls is still read as .xlsx
    // and gets that format's size limit.
    const bool packed = proc::looksLikeZip(path);
    const QString tooLarge = core::outerFileSizeError(path, QFileInfo(path).size(),
                                                      packed ? core::OuterFile::Xlsx : core::OuterFile::Xls);
    if (!tooLarge.isEmpty()) {
        setSheetError(error, tooLarge);
        return false;
    }
    if (packed) {
        try {
            readXlsx(path, raw, only, found, withRanges ? &ranges : nullptr);
        } catch (const XlsxFault& f) {
            return fail(f.what);
        }
    } else {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return fail(f.errorString());
        const QByteArray bytes = f.readAll();
        const QString what = xls::readWorkbook(bytes, only, raw, found);
        if (!what.isEmpty()) return fail(what);
    }
    if (!only.isNull() && !found) {
        setSheetError(error, QStringLiteral("Failā %1 nav lapas \"%2\"").arg(path, only));
        return false;
    }
    // the ranges' cells, taken before the sheets become tables
    QVector<RawSheet> rangeSheets;
    // A range B3:D10 has r1 2 and c1 1, so cell C5 at (4, 2) moves to (2, 1), and the range's
    // first row becomes row 0, where toTable looks for titles. Cells are copied, since the sheet
    // and other ranges may need them too.
    for (const NamedRange& n : ranges) {
        RawSheet cut;
        cut.name = n.name;
        bool sheetFound = false;
        for (const RawSheet& r : raw) {
            if (r.name.compare(n.sheet, Qt::CaseInsensitive) != 0) continue;
            sheetFound = true;
            for (const sheetcells::Cell& c : r.cells)
                if (c.row >= n.r1 && c.row <= n.r2 && c.col >= n.c1 && c.col <= n.c2)
                    cut.cells.append({c.row - n.r1, c.col - n.c1, c.value});
        }
        // A range on a sheet that was not read is passed over; one without cells still gives an
        // empty table.
        if (sheetFound) rangeSheets.append(std::move(cut));
    }
    // Ranges follow the sheets, so the positions of the sheets in the result do not change.
    raw += rangeSheets;
    for (RawSheet& r : raw) {
        SheetTable t;
        const QString what = titleRow ? sheetcells::toTable(r, t.name, t.fieldNames, t.rows)
                                      : sheetcells::toTableByPosition(r, t.name, t.fieldNames, t.rows);
        if (!what.isEmpty()) return fail(QStringLiteral("lapa \"%1\": %2").arg(r.name, what));
        sheets.append(std::move(t));
    }
    return true;
}

} // namespace

int SheetTable::fieldIndex(const QString& field) const {
    for (qsizetype i = 0; i < fieldNames.size(); ++i)
        if (fieldNames[i].compare(field, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

bool SheetReader::read(const QString& path, QVector<SheetTable>& sheets, QString* error) {
    return readAny(path, sheets, QString(), error);
}

bool SheetReader::readTables(const QString& path, QVector<SheetTable>& tables, QString* error) {
    return readAny(path, tables, QString(), error, true);
}

bool SheetReader::readSheet(const QString& path, const QString& sheetName, SheetTable& sheet,
                            QString* error) {
    QVector<SheetTable> sheets;
    // A null name would ask readAny for all sheets, so it becomes an empty one, which asks for the
    // first.
    if (!readAny(path, sheets, sheetName.isNull() ? QStringLiteral("") : sheetName, error)) return false;
    sheet = sheets.value(0);
    return true;
}

bool SheetReader::readSheetByPosition(const QString& path, const QString& sheetName, SheetTable& sheet,
                                      QString* error) {
    QVector<SheetTable> sheets;
    // The last two arguments mean no named ranges and no title row, so the first row is already a
    // record.
    if (!readAny(path, sheets, sheetName.isNull() ? QStringLiteral("") : sheetName, error, false, false))
        return false;
    sheet = sheets.value(0);
    return true;
}

} // namespace office
