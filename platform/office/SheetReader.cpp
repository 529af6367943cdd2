#include "platform/office/SheetReader.h"

#include "platform/proc/Zip.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QXmlStreamReader>
#include <cmath>
#include <freexl.h>

namespace office {
namespace {

void setSheetError(QString* error, const QString& text) {
    if (error) *error = text;
}

QVariant fromSerial(double serial, bool withTime) {
    const QDate base(1899, 12, 30);
    const qint64 days = qint64(std::floor(serial));
    const QDate date = base.addDays(days);
    const double frac = serial - double(days);
    if (!withTime && frac < 1e-9) return date;
    const int ms = int(std::llround(frac * 86400000.0));
    return QDateTime(date, QTime(0, 0)).addMSecs(ms);
}

bool isDateFormatCode(const QString& code) {
    QString s;
    bool quoted = false;
    int bracket = 0;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == QLatin1Char('['))
            ++bracket;
        else if (c == QLatin1Char(']'))
            bracket = std::max(0, bracket - 1);
        else if (c == QLatin1Char('\\') || c == QLatin1Char('_'))
            ++i;
        else if (!bracket)
            s += c.toLower();
    }
    for (QChar c : s)
        if (c == QLatin1Char('d') || c == QLatin1Char('m') || c == QLatin1Char('y') ||
            c == QLatin1Char('h') || c == QLatin1Char('s'))
            return true;
    return false;
}

bool isBuiltinDateFormat(int id) {
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) ||
           (id >= 50 && id <= 58);
}

int columnFromRef(QStringView ref) {
    int col = 0;
    for (QChar c : ref) {
        if (!c.isLetter()) break;
        col = col * 26 + (c.toUpper().unicode() - 'A' + 1);
    }
    return col - 1;
}

// All text of an element (shared strings and inline strings), leaving out phonetic runs.
QString readStringItem(QXmlStreamReader& r) {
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
        } else if (r.isEndElement()) {
            if (r.name() == QLatin1String("rPh"))
                --skip;
            else if (r.name() == end)
                break;
        }
    }
    return s;
}

const QByteArray* entry(const QVector<proc::ZipEntry>& entries, const QString& name) {
    for (const proc::ZipEntry& e : entries)
        if (e.name.compare(name, Qt::CaseInsensitive) == 0) return &e.data;
    return nullptr;
}

void toTable(QVector<QVector<QVariant>>& grid, SheetTable& t) {
    if (grid.isEmpty()) return;
    int width = 0;
    for (const auto& row : grid)
        width = std::max(width, int(row.size()));
    const QVector<QVariant>& head = grid.first();
    for (int c = 0; c < width; ++c)
        t.fieldNames.append(c < head.size() ? head[c].toString() : QString());
    // Trailing columns without a name and without data are not fields.
    while (!t.fieldNames.isEmpty() && t.fieldNames.last().isEmpty())
        t.fieldNames.removeLast();
    for (qsizetype r = 1; r < grid.size(); ++r) {
        QVector<QVariant> row = grid[r];
        row.resize(std::max<qsizetype>(t.fieldNames.size(), 0));
        t.rows.append(row);
    }
}

bool readXlsx(const QString& path, QVector<SheetTable>& sheets, const QString& only, QString* error) {
    QVector<proc::ZipEntry> entries;
    if (!proc::readZip(path, entries, error)) return false;
    const QByteArray* workbook = entry(entries, QStringLiteral("xl/workbook.xml"));
    if (!workbook) {
        setSheetError(error, QStringLiteral("Nav XLSX darba burtnīca: %1").arg(path));
        return false;
    }
    // Relationship id -> part name.
    QHash<QString, QString> targets;
    if (const QByteArray* rels = entry(entries, QStringLiteral("xl/_rels/workbook.xml.rels"))) {
        QXmlStreamReader r(*rels);
        while (!r.atEnd()) {
            r.readNext();
            if (r.isStartElement() && r.name() == QLatin1String("Relationship")) {
                QString t = r.attributes().value(QLatin1String("Target")).toString();
                t = t.startsWith(QLatin1Char('/')) ? t.mid(1) : QStringLiteral("xl/") + t;
                targets.insert(r.attributes().value(QLatin1String("Id")).toString(), t);
            }
        }
    }
    QStringList shared;
    if (const QByteArray* sst = entry(entries, QStringLiteral("xl/sharedStrings.xml"))) {
        QXmlStreamReader r(*sst);
        while (!r.atEnd()) {
            r.readNext();
            if (r.isStartElement() && r.name() == QLatin1String("si")) shared.append(readStringItem(r));
        }
    }
    QVector<bool> dateStyle;
    if (const QByteArray* styles = entry(entries, QStringLiteral("xl/styles.xml"))) {
        QHash<int, bool> customDate;
        QXmlStreamReader r(*styles);
        bool inXfs = false;
        while (!r.atEnd()) {
            r.readNext();
            if (r.isStartElement() && r.name() == QLatin1String("numFmt")) {
                customDate.insert(
                    r.attributes().value(QLatin1String("numFmtId")).toInt(),
                    isDateFormatCode(r.attributes().value(QLatin1String("formatCode")).toString()));
            } else if (r.isStartElement() && r.name() == QLatin1String("cellXfs")) {
                inXfs = true;
            } else if (r.isEndElement() && r.name() == QLatin1String("cellXfs")) {
                inXfs = false;
            } else if (inXfs && r.isStartElement() && r.name() == QLatin1String("xf")) {
                const int id = r.attributes().value(QLatin1String("numFmtId")).toInt();
                dateStyle.append(customDate.contains(id) ? customDate.value(id) : isBuiltinDateFormat(id));
            }
        }
    }
    struct SheetRef {
        QString name, part;
    };
    QVector<SheetRef> refs;
    {
        QXmlStreamReader r(*workbook);
        while (!r.atEnd()) {
            r.readNext();
            if (r.isStartElement() && r.name() == QLatin1String("sheet")) {
                QString rid;
                for (const auto& a : r.attributes())
                    if (a.name() == QLatin1String("id")) rid = a.value().toString();
                refs.append({r.attributes().value(QLatin1String("name")).toString(), targets.value(rid)});
            }
        }
    }
    bool found = false;
    for (const SheetRef& ref : refs) {
        if (!only.isNull() && !(only.isEmpty() ? !found : ref.name.compare(only, Qt::CaseInsensitive) == 0))
            continue;
        found = true;
        const QByteArray* data = entry(entries, ref.part);
        if (!data) {
            setSheetError(error, QStringLiteral("Trūkst lapas \"%1\" daļas %2").arg(ref.name, ref.part));
            return false;
        }
        QVector<QVector<QVariant>> grid;
        QXmlStreamReader r(*data);
        int rowIndex = -1;
        while (!r.atEnd()) {
            r.readNext();
            if (r.isStartElement() && r.name() == QLatin1String("row")) {
                const auto rr = r.attributes().value(QLatin1String("r"));
                rowIndex = rr.isEmpty() ? rowIndex + 1 : rr.toInt() - 1;
                if (grid.size() <= rowIndex) grid.resize(rowIndex + 1);
            } else if (r.isStartElement() && r.name() == QLatin1String("c") && rowIndex >= 0) {
                const auto attrs = r.attributes();
                auto& row = grid[rowIndex];
                const auto ref2 = attrs.value(QLatin1String("r"));
                const int col = ref2.isEmpty() ? int(row.size()) : columnFromRef(ref2);
                const QString type = attrs.value(QLatin1String("t")).toString();
                const int style = attrs.value(QLatin1String("s")).toInt();
                QString v;
                QString inlineText;
                bool haveInline = false;
                while (!r.atEnd()) {
                    r.readNext();
                    if (r.isStartElement() && r.name() == QLatin1String("v")) {
                        v = r.readElementText();
                    } else if (r.isStartElement() && r.name() == QLatin1String("is")) {
                        inlineText = readStringItem(r);
                        haveInline = true;
                    } else if (r.isEndElement() && r.name() == QLatin1String("c")) {
                        break;
                    }
                }
                QVariant value;
                if (type == QLatin1String("s")) {
                    const int i = v.toInt();
                    value = i >= 0 && i < shared.size() ? shared[i] : QString();
                } else if (type == QLatin1String("inlineStr")) {
                    value = haveInline ? inlineText : v;
                } else if (type == QLatin1String("str") || type == QLatin1String("e")) {
                    value = v;
                } else if (type == QLatin1String("b")) {
                    value = v.trimmed() == QLatin1String("1");
                } else if (!v.isEmpty()) {
                    const double d = v.toDouble();
                    value = style >= 0 && style < dateStyle.size() && dateStyle[style] ? fromSerial(d, false)
                                                                                       : QVariant(d);
                }
                if (col >= 0) {
                    if (row.size() <= col) row.resize(col + 1);
                    row[col] = value;
                }
            }
        }
        if (r.hasError()) {
            setSheetError(error, QStringLiteral("Bojāta lapa \"%1\": %2").arg(ref.name, r.errorString()));
            return false;
        }
        SheetTable t;
        t.name = ref.name;
        toTable(grid, t);
        sheets.append(t);
    }
    if (!only.isNull() && !found) {
        setSheetError(error, QStringLiteral("Failā nav lapas \"%1\"").arg(only));
        return false;
    }
    return true;
}

bool readXls(const QString& path, QVector<SheetTable>& sheets, const QString& only, QString* error) {
    const void* h = nullptr;
    const QByteArray p = QFile::encodeName(path);
    if (freexl_open(p.constData(), &h) != FREEXL_OK) {
        freexl_close(h);
        setSheetError(error, QStringLiteral("Nevar nolasīt XLS failu: %1").arg(path));
        return false;
    }
    unsigned int count = 0;
    freexl_get_info(h, FREEXL_BIFF_SHEET_COUNT, &count);
    bool found = false;
    for (unsigned short s = 0; s < count; ++s) {
        const char* nm = nullptr;
        freexl_get_worksheet_name(h, s, &nm);
        const QString name = QString::fromUtf8(nm ? nm : "");
        if (!only.isNull() && !(only.isEmpty() ? !found : name.compare(only, Qt::CaseInsensitive) == 0))
            continue;
        found = true;
        unsigned int rows = 0;
        unsigned short cols = 0;
        if (freexl_select_active_worksheet(h, s) != FREEXL_OK ||
            freexl_worksheet_dimensions(h, &rows, &cols) != FREEXL_OK) {
            freexl_close(h);
            setSheetError(error, QStringLiteral("Nevar nolasīt lapu \"%1\"").arg(name));
            return false;
        }
        QVector<QVector<QVariant>> grid(rows);
        for (unsigned int r = 0; r < rows; ++r) {
            grid[r].resize(cols);
            for (unsigned short c = 0; c < cols; ++c) {
                FreeXL_CellValue cv;
                if (freexl_get_cell_value(h, r, c, &cv) != FREEXL_OK) continue;
                QVariant v;
                switch (cv.type) {
                case FREEXL_CELL_INT:
                    v = double(cv.value.int_value);
                    break;
                case FREEXL_CELL_DOUBLE:
                    v = cv.value.double_value;
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                case FREEXL_CELL_TIME:
                    v = QString::fromUtf8(cv.value.text_value);
                    break;
                case FREEXL_CELL_DATE:
                    v = QDate::fromString(QString::fromLatin1(cv.value.text_value), Qt::ISODate);
                    break;
                case FREEXL_CELL_DATETIME:
                    v = QDateTime::fromString(QString::fromLatin1(cv.value.text_value),
                                              QStringLiteral("yyyy-MM-dd HH:mm:ss"));
                    break;
                default:
                    break;
                }
                grid[r][c] = v;
            }
        }
        SheetTable t;
        t.name = name;
        toTable(grid, t);
        sheets.append(t);
    }
    freexl_close(h);
    if (!only.isNull() && !found) {
        setSheetError(error, QStringLiteral("Failā nav lapas \"%1\"").arg(only));
        return false;
    }
    return true;
}

bool readAny(const QString& path, QVector<SheetTable>& sheets, const QString& only, QString* error) {
    sheets.clear();
    if (!QFile::exists(path)) {
        setSheetError(error, QStringLiteral("Fails neeksistē: %1").arg(path));
        return false;
    }
    return proc::looksLikeZip(path) ? readXlsx(path, sheets, only, error)
                                    : readXls(path, sheets, only, error);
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

bool SheetReader::readSheet(const QString& path, const QString& sheetName, SheetTable& sheet,
                            QString* error) {
    QVector<SheetTable> sheets;
    if (!readAny(path, sheets, sheetName.isNull() ? QStringLiteral("") : sheetName, error)) return false;
    sheet = sheets.value(0);
    return true;
}

} // namespace office
