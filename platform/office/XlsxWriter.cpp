/*
 * Builds an .xlsx workbook as a zip archive beside its target and renames it into place once it is
 * whole. Rows are turned into sheet XML in one string buffer, which goes to the archive in pieces,
 * so a big sheet is not held in memory. Sheets are written one after another: addSheet ends the
 * sheet before it, and rows go to the latest one. The parts that list sheets and styles come last,
 * in finish, because both lists grow until close. Archive failures are remembered in a flag and
 * reported by close, not by the row that met them.
 */
#include "platform/office/XlsxWriter.h"

#include "platform/core/PrivateFile.h"
#include "platform/office/SheetCells.h"
#include "platform/proc/Zip.h"
#include "platform/xml/XmlTextWriter.h"

#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace office {

// Returns the number of bytes added. The buffer is grown once for the worst case and cut back at
// the end, so the loop writes without checking for room. A surrogate without its partner becomes
// '?'.
qsizetype appendUtf8(QByteArray& out, QStringView text) {
    const qsizetype start = out.size();
    const qsizetype n = text.size();
    out.resize(start + 3 * n); // no UTF-16 unit takes more than three bytes
    auto* p = reinterpret_cast<uchar*>(out.data()) + start;
    const char16_t* u = text.utf16();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = u[i];
        if (c < 0x80) {
            *p++ = uchar(c);
        } else if (c < 0x800) {
            *p++ = uchar(0xC0 | (c >> 6));
            *p++ = uchar(0x80 | (c & 0x3F));
        } else if (!QChar::isSurrogate(c)) {
            *p++ = uchar(0xE0 | (c >> 12));
            *p++ = uchar(0x80 | ((c >> 6) & 0x3F));
            *p++ = uchar(0x80 | (c & 0x3F));
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(u[i + 1])) {
            // The ++i takes the low half too, so the pair is used up as one character: D83D DE00
            // is U+1F600 and gives F0 9F 98 80, four bytes out of the six reserved for two units.
            const char32_t cp = QChar::surrogateToUcs4(c, u[++i]);
            *p++ = uchar(0xF0 | (cp >> 18));
            *p++ = uchar(0x80 | ((cp >> 12) & 0x3F));
            *p++ = uchar(0x80 | ((cp >> 6) & 0x3F));
            *p++ = uchar(0x80 | (cp & 0x3F));
        } else {
            *p++ = '?';
        }
    }
    const qsizetype end = reinterpret_cast<char*>(p) - out.data();
    out.resize(end);
    return end - start;
}

// The whole part counts days and the fraction is the time of day. A bare time has no day part:
// 06:00 is 0.25. Dates outside 1900 to 9999 and invalid values give nullopt, which writeRow then
// handles itself.
std::optional<double> spreadsheetSerial(const QVariant& v) {
    if (v.typeId() == QMetaType::QTime) {
        const QTime t = v.toTime();
        if (!t.isValid()) return std::nullopt;
        return t.msecsSinceStartOfDay() / 86400000.0;
    }
    const QDateTime dt = v.typeId() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
    const QDate d = dt.date();
    if (!dt.isValid() || d.year() < 1900 || d.year() > 9999) return std::nullopt;
    // Counting from 30.12.1899 is right from 01.03.1900 on, which gives 61. Earlier days are one
    // too high because of the extra leap day, so 01.01.1900 goes from 2 to 1 and 28.02.1900 from
    // 60 to 59; no real date gets 60.
    qint64 days = QDate(1899, 12, 30).daysTo(d);
    if (d < QDate(1900, 3, 1)) --days; // the 1900 system counts a 29.02.1900
    return double(days) + dt.time().msecsSinceStartOfDay() / 86400000.0;
}

// The bound is below what a double can hold: 1e308 is finite, yet it fails here.
bool sheetHolds(double v) {
    return std::isfinite(v) && std::fabs(v) <= 9.99999999999999e307;
}

// True for a whole number with more than 15 significant digits, which a spreadsheet cell would
// round. Leading zeros do not count, trailing ones do: "000123" has 3 digits, "1000000000000000"
// has 16. Text with a point or other characters stops the loop before its end and gives false.
bool tooManyDigits(QStringView text) {
    const QStringView t = text.trimmed();
    qsizetype digits = 0, i = t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+')) ? 1 : 0;
    // isDigit also accepts digits of other scripts, so the upper bound limits this to ASCII.
    for (; i < t.size() && t[i].isDigit() && t[i].unicode() <= '9'; ++i)
        if (digits > 0 || t[i] != QLatin1Char('0')) ++digits;
    return i == t.size() && digits > 15;
}

// Inner quotes are dropped because one would end the literal early. Empty text gives nothing, so
// callers can add the result without a check and no empty pair of quotes appears.
QString formatLiteral(const QString& text) {
    QString t = text;
    t.remove(QLatin1Char('"'));
    return t.isEmpty() ? QString() : QLatin1Char('"') + t + QLatin1Char('"');
}

QString numberFormatForMask(const QString& mask) {
    if (mask.trimmed().isEmpty()) return QStringLiteral("General");
    QString out, literal;
    bool dot = false;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // A quote that is not closed runs to the end of the mask.
            qsizetype end = mask.indexOf(c, i + 1);
            if (end < 0) end = mask.size();
            literal += mask.mid(i + 1, end - i - 1);
            i = end;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#') || (c == QLatin1Char('.') && !dot)) {
            // Literal text collected so far has to go out before the digit that follows it. Until
            // then it is gathered, so that quoted and bare neighbours end up in one pair of
            // quotes.
            out += formatLiteral(literal) + c;
            literal.clear();
            dot = dot || c == QLatin1Char('.');
        } else {
            literal += c;
        }
    }
    return out + formatLiteral(literal);
}

namespace {

void setXlsxError(QString* error, const QString& text) {
    if (error) *error = text;
}

// The styles every workbook has: dates, date-times and times of day written by writeRow.
enum : int { DateStyle = 1, DateTimeStyle = 2, TimeStyle = 3 };

// A sheet's XML goes to the archive in pieces of about this size: small enough that what is left
// to deflate when the workbook closes is little.
constexpr qsizetype PieceBytes = 64 * 1024;

// The XML is built in a std::string: its appends are what most of a cell costs.
void appendLatin1(std::string& out, const char* s) {
    out.append(s);
}

// The longest value, with its sign, takes 20 characters, so to_chars cannot run out of room.
void appendInt(std::string& out, long long v) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, size_t(r.ptr - buf));
}

// As many significant digits as a spreadsheet keeps (16); whole numbers without a point. The
// shortest text that reads back as the number is several times quicker to make than one of a given
// precision, and when it has no more than 16 digits it reads back as the same number.
void appendNumber(std::string& out, double v) {
    // Below 1e15 the cast is exact and gives plain digits, 42.0 as 42. Larger whole numbers take
    // the general way and may get an exponent, as 1e15 does.
    if (v == std::trunc(v) && std::abs(v) < 1e15) {
        appendInt(out, static_cast<long long>(v));
        return;
    }
    char buf[40];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    // Counts significant digits in the shortest text, skipping the point, the sign, leading zeros
    // and the exponent. 0.1 + 0.2 prints as 0.30000000000000004, which is 17 digits, so it is
    // rounded to 16 and goes out as 0.3.
    int digits = 0;
    bool leading = true;
    for (const char* p = buf; p < r.ptr && *p != 'e'; ++p) {
        if (*p < '0' || *p > '9') continue;
        if (leading && *p == '0') continue;
        leading = false;
        ++digits;
    }
    char* text = buf;
    char rounded[40];
    if (digits > 16) {
        // 16 digits of the largest numbers round past what a double holds: those keep all 17
        const auto r16 = std::to_chars(rounded, rounded + sizeof rounded, v, std::chars_format::general, 16);
        double back = 0;
        const auto p = std::from_chars(rounded, r16.ptr, back);
        // The rounded text is used only if it still reads back as a finite number. The largest
        // double, 1.7976931348623157e308, would round up to 1.797693134862316e308, which
        // from_chars rejects as out of range.
        if (p.ec == std::errc() && std::isfinite(back)) {
            text = rounded;
            // The end pointer has to move together with text: the loop and the append below both
            // stop at r.ptr.
            r = r16;
        }
    }
    for (char* p = text; p < r.ptr; ++p)
        if (*p == 'e') *p = 'E';
    out.append(text, size_t(r.ptr - text));
}

// Counts the bytes that do not continue a character (10xxxxxx). A character of four bytes counts
// once, although it would be two UTF-16 units.
qsizetype utf8Chars(const char* s, qsizetype n) {
    qsizetype chars = 0;
    for (const char* p = s; p < s + n; ++p)
        if ((static_cast<unsigned char>(*p) & 0xC0) != 0x80) ++chars;
    return chars;
}

// Text as XML character data: markup escaped, and control characters, which XML cannot hold, as
// the spreadsheet's own _xHHHH_ escapes.
void appendEscaped(std::string& out, const char* s, qsizetype n) {
    const char* run = s; // bytes copied as they are
    const auto flush = [&](const char* upTo) { out.append(run, size_t(upTo - run)); };
    for (const char* p = s; p < s + n; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        const char* rep = nullptr;
        char ctl[8];
        if (c == '&')
            rep = "&amp;";
        else if (c == '<')
            rep = "&lt;";
        else if (c == '>')
            rep = "&gt;";
        else if (c < 0x20 && c != '\t' && c != '\n') {
            // The escape fills the buffer exactly: seven characters and the final zero. A carriage
            // return becomes _x000D_; left raw, an XML parser would turn it into a line feed.
            std::snprintf(ctl, sizeof ctl, "_x%04X_", c);
            rep = ctl;
        }
        if (!rep) continue;
        flush(p);
        appendLatin1(out, rep);
        run = p + 1;
    }
    flush(s + n);
}

// Format codes hold double quotes around their literal text, which would end the attribute if they
// went in raw.
void appendAttribute(std::string& out, const QString& value) {
    out += xml::XmlTextWriter::escape(value).toStdString();
}

// Carriage return is not listed because appendEscaped replaces it, so it never stands as white
// space in the XML.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

const char* const SpreadsheetNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
// Serves both as the namespace of the r: prefix and, with a slash added, as the start of the
// relationship types in finish.
const char* const RelationshipsNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const char* const XmlHead = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

} // namespace

// Holds the archive, the lists that finish needs and the buffer of the current sheet. While a
// sheet is open its archive entry is open too, so no other part can be written until endSheet.
struct XlsxWriter::Impl {
    QString path;
    QString partPath;                     // the file being built, renamed to path when whole
    std::unique_ptr<proc::ZipWriter> zip; // null when the file could not be created
    // Once set it stays set and nothing more goes to the archive. Rows are still accepted and
    // counted; close then fails, because part refuses to write.
    bool writeFailed = false;
    // The position in this list, counted from 1, is the number in the sheet's part name, its
    // sheetId and its rId.
    QStringList sheets;
    // The first three must stay in the order of the style enum. Codes from numberFormat are added
    // behind them, so style numbers already handed out do not change.
    QStringList formats = {QStringLiteral("dd.mm.yyyy"), QStringLiteral("dd.mm.yyyy hh:mm:ss"),
                           QStringLiteral("hh:mm:ss")}; // style n is formats[n - 1]
    int nextRow = 0;                                    // of the current sheet
    // Counts over all sheets, while nextRow starts again with each one.
    int total = 0;
    bool closed = false;
    std::string xml;                              // of the current sheet, not yet in the archive
    QByteArray utf8;                              // one text of writeRow
    std::vector<std::array<char, 4>> columnNames; // "A", "B", … "XFD", as far as cells went

    // Names are made once and kept, and all columns up to col are filled in: column 27 is "AB".
    // The pointer holds only until the list grows again, so use it at once.
    const char* columnName(qsizetype col) {
        while (qsizetype(columnNames.size()) <= col) {
            QString name = sheetcells::cellName(0, int(columnNames.size()));
            name.chop(1); // the row's "1"
            // Zero-filled, so that three letters at most still leave the final zero that
            // appendLatin1 needs.
            std::array<char, 4> letters{};
            for (qsizetype i = 0; i < name.size() && i < 3; ++i)
                letters[size_t(i)] = char(name[i].unicode());
            columnNames.push_back(letters);
        }
        return columnNames[size_t(col)].data();
    }

    // The buffer is emptied even when nothing could be written, so it does not keep growing after
    // a failure.
    void writeSheetPiece() {
        if (zip && !writeFailed && !zip->write(xml.data(), qint64(xml.size()))) writeFailed = true;
        xml.clear();
    }
    // Writes a whole entry at once. The last sheet must have been ended before, as its entry would
    // still be open.
    bool part(const QString& name, const std::string& bytes) {
        if (!zip || writeFailed) return false;
        if (!zip->beginEntry(name) || !zip->write(bytes.data(), qint64(bytes.size())) || !zip->endEntry())
            writeFailed = true;
        return !writeFailed;
    }
    // The new name must already be in sheets: its size gives the part number, and a size of 1
    // marks the first sheet as the selected tab.
    void beginSheet() {
        if (zip && !writeFailed &&
            !zip->beginEntry(QStringLiteral("xl/worksheets/sheet%1.xml").arg(sheets.size()), true, true))
            writeFailed = true;
        xml.clear();
        xml += XmlHead;
        xml += std::string("<worksheet xmlns=\"") + SpreadsheetNs + "\" xmlns:r=\"" + RelationshipsNs +
               "\"><sheetViews><sheetView " + (sheets.size() == 1 ? "tabSelected=\"1\" " : "") +
               "workbookViewId=\"0\"/></sheetViews><sheetFormatPr defaultRowHeight=\"15\"/><sheetData>";
        nextRow = 0;
    }
    void endSheet() {
        appendLatin1(xml, "</sheetData><pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" "
                          "header=\"0.3\" footer=\"0.3\"/></worksheet>");
        writeSheetPiece();
        if (zip && !writeFailed && !zip->endEntry()) writeFailed = true;
    }
    bool finish();

    // Writes the next row of the current sheet, `cell(index)` writing each of its `count` cells
    // through the helpers below: the limits and error texts of both kinds of row.
    template <class F> bool writeNextRow(qsizetype count, QString* error, F cell);
    // Within writeNextRow: the start of the cell in column c, "<c r=\"B7\"" plus its style.
    void cellStart(qsizetype c, int style);
    // Set by cellStart. A row where no cell is written therefore leaves no row element, only a gap
    // in the row numbers.
    bool rowOpen = false;
    // The first error of the row; later ones do not replace it.
    QString cellError;
    // The loop index of writeNextRow, kept here so that number, boolean and text know their column
    // without being told.
    qsizetype col = 0;
    void number(double v, int style) {
        // Any finite number goes in as it is (a file for a reader's tests may need 1E308); writers of
        // workbooks for people check sheetHolds first.
        if (!std::isfinite(v)) return; // no spreadsheet holds infinity or NaN
        cellStart(col, style);
        appendLatin1(xml, "><v>");
        appendNumber(xml, v);
        appendLatin1(xml, "</v></c>");
    }
    void boolean(bool v) {
        cellStart(col, 0);
        appendLatin1(xml, v ? " t=\"b\"><v>1</v></c>" : " t=\"b\"><v>0</v></c>");
    }
    void text(const char* s, qsizetype n) {
        if (n == 0) return;
        // A text cannot have more characters than bytes, so the characters are counted only when
        // the bytes exceed the limit. A text that is too long is left out and the rest of the row
        // is still written.
        if (n > sheetcells::MaxCellChars && utf8Chars(s, n) > sheetcells::MaxCellChars) {
            if (cellError.isEmpty())
                cellError = QStringLiteral("Kļūda rakstot šūnu (%1, %2): teksts garāks par %3 rakstzīmēm")
                                .arg(nextRow + 1)
                                .arg(col + 1)
                                .arg(sheetcells::MaxCellChars);
            return;
        }
        cellStart(col, 0);
        appendLatin1(xml, " t=\"inlineStr\"><is><t");
        // Without this attribute spreadsheet programs may drop spaces at the ends of the text.
        // Indexing s[n - 1] relies on the return for empty text above.
        if (isSpace(s[0]) || isSpace(s[n - 1])) appendLatin1(xml, " xml:space=\"preserve\"");
        xml += '>';
        appendEscaped(xml, s, n);
        appendLatin1(xml, "</t></is></c>");
    }
};

// Opens the row when its first cell comes. The tag is left without its '>' so that the caller can
// add a type attribute. With nextRow 6 and column 1 it writes the reference B7.
void XlsxWriter::Impl::cellStart(qsizetype c, int style) {
    if (!rowOpen) {
        appendLatin1(xml, "<row r=\"");
        appendInt(xml, nextRow + 1);
        appendLatin1(xml, "\">");
        rowOpen = true;
    }
    appendLatin1(xml, "<c r=\"");
    appendLatin1(xml, columnName(c));
    appendInt(xml, nextRow + 1);
    xml += '"';
    // Style 0 is the default format and needs no attribute.
    if (style) {
        appendLatin1(xml, " s=\"");
        appendInt(xml, style);
        xml += '"';
    }
}

// A refusal at the top writes and counts nothing. After that the row is kept and counted even if
// the result is false, so a caller that repeats it would get a second row.
template <class F> bool XlsxWriter::Impl::writeNextRow(qsizetype count, QString* error, F cell) {
    if (sheets.isEmpty() || closed) {
        setXlsxError(error, QStringLiteral("Nav lapas, kurā rakstīt"));
        return false;
    }
    if (nextRow >= sheetcells::MaxRows) {
        setXlsxError(error, QStringLiteral("Lapā nav vietas vairāk rindām"));
        return false;
    }
    cellError.clear();
    rowOpen = false;
    for (col = 0; col < count; ++col) {
        // More values than columns is an error even when the extra ones are empty; the cells that
        // fit are already written.
        if (col >= sheetcells::MaxColumns) {
            if (cellError.isEmpty()) cellError = QStringLiteral("Lapā nav vietas vairāk kolonnām");
            break;
        }
        cell(col);
    }
    if (rowOpen) appendLatin1(xml, "</row>");
    // Checked between rows only, so the buffer can exceed the piece size by up to a row.
    if (qsizetype(xml.size()) >= PieceBytes) writeSheetPiece();
    // The row stays, with the cells that could be written; the next row goes below it.
    ++nextRow;
    ++total;
    if (!cellError.isEmpty()) {
        setXlsxError(error, cellError);
        return false;
    }
    return true;
}

// A file that cannot be created is not reported here: zip stays null, rows are still accepted, and
// close gives the error.
XlsxWriter::XlsxWriter(const QString& path) : d(std::make_unique<Impl>()) {
    d->path = path;
    d->partPath = core::sidePath(path);
    d->zip = std::make_unique<proc::ZipWriter>(d->partPath);
    if (!d->zip->isOpen())
        d->zip.reset();
    else
        core::setPrivatePermissions(d->partPath, path); // a workbook written over keeps its permissions
}

// Finishes the workbook and puts it in place if nobody closed it, with any error lost. Call
// abandon first when the file must not appear.
XlsxWriter::~XlsxWriter() {
    close();
}

// Includes rows that had a cell error, but not rows refused because there was no sheet or no room.
int XlsxWriter::rowsWritten() const {
    return d->total;
}

// Returns the number to put in a cell's style. 0 is the default format, a known code gives its
// earlier number, and the first new code gets 4, after the three built in.
int XlsxWriter::numberFormat(const QString& code) {
    if (code.isEmpty() || code.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0) return 0;
    const qsizetype i = d->formats.indexOf(code);
    if (i >= 0) return int(i + 1);
    d->formats.append(code);
    return int(d->formats.size());
}

// The name is checked before anything changes, so after a refusal rows still go to the sheet
// before. Once a sheet is added, the earlier ones can no longer be written to.
bool XlsxWriter::addSheet(const QString& name, QString* error) {
    if (d->closed) {
        setXlsxError(error, QStringLiteral("Darba burtnīca nav atvērta"));
        return false;
    }
    QString why;
    qsizetype chars = 0; // a surrogate pair is one character
    for (const QChar c : name)
        if (!c.isLowSurrogate()) ++chars;
    if (name.isEmpty())
        why = QStringLiteral("tas ir tukšs");
    else if (chars > 31)
        why = QStringLiteral("garāks par 31 rakstzīmi");
    else if (std::any_of(name.begin(), name.end(),
                         [](QChar c) { return QStringView(u"[]:*?/\\").contains(c); }))
        why = QStringLiteral("tajā ir kāda no zīmēm [ ] : * ? / \\");
    else if (name.startsWith(QLatin1Char('\'')) || name.endsWith(QLatin1Char('\'')))
        why = QStringLiteral("tas sākas vai beidzas ar apostrofu");
    else if (d->sheets.contains(name, Qt::CaseInsensitive))
        why = QStringLiteral("tāda lapa jau ir");
    if (!why.isEmpty()) {
        setXlsxError(error, QStringLiteral("Nederīgs lapas nosaukums \"%1\": %2").arg(name, why));
        return false;
    }
    // The order matters: the old entry is closed before a new one opens, and the name is appended
    // before beginSheet takes its number from the list.
    if (!d->sheets.isEmpty()) d->endSheet();
    d->sheets.append(name);
    d->beginSheet();
    return true;
}

// A null value writes no cell but keeps its column, so later values do not move left.
bool XlsxWriter::writeRow(const QVector<QVariant>& values, QString* error) {
    return d->writeNextRow(values.size(), error, [&](qsizetype c) {
        const QVariant& v = values[c];
        if (!v.isValid() || v.isNull()) return;
        switch (v.typeId()) {
        case QMetaType::Bool:
            d->boolean(v.toBool());
            break;
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            // 1234567890123456 has 16 digits and goes in as text. Int and UInt below need no such
            // check, as they have at most ten.
            if (tooManyDigits(v.toString())) { // every digit kept, as its text
                d->utf8 = v.toString().toLatin1();
                d->text(d->utf8.constData(), d->utf8.size());
                break;
            }
            d->number(v.toDouble(), 0);
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Double:
        case QMetaType::Float:
            d->number(v.toDouble(), 0);
            break;
        case QMetaType::QDate:
        case QMetaType::QDateTime:
        case QMetaType::QTime: {
            const int type = v.typeId();
            if (const auto serial = spreadsheetSerial(v)) {
                d->number(*serial, type == QMetaType::QTime       ? TimeStyle
                                   : type == QMetaType::QDateTime ? DateTimeStyle
                                                                  : DateStyle);
                break;
            }
            const QDateTime dt = type == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
            if (type == QMetaType::QTime || !dt.isValid()) break; // no date: an empty cell
            // Spreadsheet days start with 1900: an older date is written as its text.
            const QString text =
                dt.toString(type == QMetaType::QDate ? QStringLiteral("dd.MM.yyyy")
                                                     : QStringLiteral("dd.MM.yyyy HH:mm:ss"));
            // Emptying with resize keeps the memory, so the same buffer serves one text after
            // another.
            d->utf8.resize(0);
            const qsizetype n = appendUtf8(d->utf8, text);
            d->text(d->utf8.constData(), n);
            break;
        }
        default: {
            const QString s = v.toString();
            d->utf8.resize(0);
            const qsizetype n = appendUtf8(d->utf8, s);
            d->text(d->utf8.constData(), n);
        }
        }
    });
}

// A cell with a text pointer is written as text and its number and style are ignored. The text
// must be UTF-8 ending in a zero, since it is copied into a UTF-8 document; an empty one leaves no
// cell.
bool XlsxWriter::writeCells(const Cell* cells, qsizetype count, QString* error) {
    return d->writeNextRow(count, error, [&](qsizetype c) {
        const Cell& cell = cells[c];
        if (cell.text)
            d->text(cell.text, qsizetype(std::strlen(cell.text)));
        else
            d->number(cell.number, cell.style);
    });
}

// Drops what was built and leaves the target path alone. With closed set, a later close or the
// destructor does nothing, and new sheets and rows are refused.
void XlsxWriter::abandon() {
    if (d->closed) return;
    d->closed = true;
    if (d->zip) d->zip->discard();
    d->zip.reset();
}

// Called by close with an open archive. It ends the last sheet and then writes the parts that
// depend on the final lists of sheets and formats.
bool XlsxWriter::Impl::finish() {
    if (sheets.isEmpty()) { // a workbook needs at least one sheet
        sheets.append(QStringLiteral("Sheet1"));
        beginSheet();
    }
    endSheet();
    // Leaves the root tag open, so each user adds further attributes or just the '>'.
    const auto ns = [](const char* root, const char* uri) {
        std::string s(XmlHead);
        s.append(1, '<').append(root).append(" xmlns=\"").append(uri).append(1, '"');
        return s;
    };
    const char* const pkgRels = "http://schemas.openxmlformats.org/package/2006/relationships";
    const std::string officeRels = std::string(RelationshipsNs) + '/';
    std::string types = ns("Types", "http://schemas.openxmlformats.org/package/2006/content-types") +
                        "><Default Extension=\"rels\" ContentType=\"application/"
                        "vnd.openxmlformats-package.relationships+xml\"/><Default Extension=\"xml\" "
                        "ContentType=\"application/xml\"/><Override PartName=\"/xl/workbook.xml\" "
                        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet."
                        "main+xml\"/><Override PartName=\"/xl/styles.xml\" ContentType=\"application/"
                        "vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>";
    std::string book = ns("workbook", SpreadsheetNs) + " xmlns:r=\"" + RelationshipsNs +
                       "\"><bookViews><workbookView/></bookViews><sheets>";
    std::string bookRels = ns("Relationships", pkgRels) + '>';
    // One number ties the three texts together: sheet 2 is sheet2.xml, sheetId 2 and rId2 in both
    // the workbook and its relationships. Styles take the next free id, rId3 for two sheets.
    for (qsizetype i = 1; i <= sheets.size(); ++i) {
        const std::string n = std::to_string(i);
        types += "<Override PartName=\"/xl/worksheets/sheet" + n +
                 ".xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml."
                 "worksheet+xml\"/>";
        book += "<sheet name=\"";
        appendAttribute(book, sheets[i - 1]);
        book += "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
        bookRels += "<Relationship Id=\"rId" + n + "\" Type=\"" + officeRels +
                    "worksheet\" Target=\"worksheets/sheet" + n + ".xml\"/>";
    }
    types += "</Types>";
    book += "</sheets></workbook>";
    bookRels += "<Relationship Id=\"rId" + std::to_string(sheets.size() + 1) + "\" Type=\"" + officeRels +
                "styles\" Target=\"styles.xml\"/></Relationships>";
    std::string styles =
        ns("styleSheet", SpreadsheetNs) + "><numFmts count=\"" + std::to_string(formats.size()) + "\">";
    std::string xfs;
    for (qsizetype i = 0; i < formats.size(); ++i) {
        // Ids below 164 belong to the built-in formats. Each format gets its xf in the same pass,
        // so formats[0] has id 164 and becomes style 1.
        const std::string id = std::to_string(164 + i);
        styles += "<numFmt numFmtId=\"" + id + "\" formatCode=\"";
        appendAttribute(styles, formats[i]);
        styles += "\"/>";
        xfs += "<xf numFmtId=\"" + id +
               "\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" "
               "applyNumberFormat=\"1\"/>";
    }
    // The plain xf placed before the others is style 0, hence one more xf than formats. The two
    // fills are there because spreadsheets reserve the first two places for none and gray125.
    styles += "</numFmts><fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/><family "
              "val=\"2\"/></font></fonts><fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
              "<fill><patternFill patternType=\"gray125\"/></fill></fills><borders count=\"1\"><border>"
              "<left/><right/><top/><bottom/><diagonal/></border></borders><cellStyleXfs count=\"1\"><xf "
              "numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs><cellXfs count=\"" +
              std::to_string(formats.size() + 1) +
              "\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>" + xfs +
              "</cellXfs><cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/>"
              "</cellStyles></styleSheet>";
    const std::string rels = ns("Relationships", pkgRels) + "><Relationship Id=\"rId1\" Type=\"" +
                             officeRels + "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>";
    // Stops at the first failure, so the archive is finished only when all parts are in. An
    // earlier failure in a sheet shows here too, as part returns false at once.
    return part(QStringLiteral("[Content_Types].xml"), types) && part(QStringLiteral("_rels/.rels"), rels) &&
           part(QStringLiteral("xl/workbook.xml"), book) &&
           part(QStringLiteral("xl/_rels/workbook.xml.rels"), bookRels) &&
           part(QStringLiteral("xl/styles.xml"), styles) && zip->finish();
}

// The outcome is told by the first call only; later calls, also after abandon, return true without
// doing anything.
bool XlsxWriter::close(QString* error) {
    if (d->closed) return true;
    d->closed = true;
    if (!d->zip) {
        setXlsxError(error, QStringLiteral("Nevar izveidot failu %1").arg(d->path));
        return false;
    }
    const bool whole = d->finish();
    d->zip.reset(); // removes the part when it is not whole
    // The target is replaced only by this rename, so when the build fails an older workbook at
    // that path stays as it was.
    if (!whole || std::rename(QFile::encodeName(d->partPath).constData(),
                              QFile::encodeName(d->path).constData()) != 0) {
        QFile::remove(d->partPath);
        setXlsxError(error, QStringLiteral("Nevar ierakstīt failu %1").arg(d->path));
        return false;
    }
    return true;
}

} // namespace office
