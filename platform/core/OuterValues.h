#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringView>
#include <QVariant>

#include <functional>
#include <initializer_list>

#include <optional>

namespace core {

// Values read from files that come in from outside (cash registers, scanners, price lists, banks'
// and partners' exports). Every reader checks each value the same way and refuses a line it
// cannot trust with a message naming the file, the line and the value, so that a wrong, cut or
// hostile file never becomes a booked line or a silent zero.

// Where a value stands: the file's name (not its folder) and the line, counted from 1; line 0
// stands for the file as a whole.
struct OuterPlace {
    QString file;
    int line = 0;
};

// The kinds of numbers files bring, each with the largest value a real document of that kind can
// carry. The bounds keep a number far inside what the columns and the totals procedures can hold
// (a quantity times a price must still fit a sum), so an absurd value is refused where it is read
// rather than overflowing in the engine.
enum class OuterNumber {
    Quantity, // goods' quantity, in the goods' unit: up to a billion
    Price,    // a unit price: up to a billion
    Sum,      // a line's or a document's sum: up to a hundred billion
    Percent,  // a discount, markup or rate: -1000 to 1000
    Count,    // a number of pieces, packs or records: whole, up to a billion
};
double outerNumberBound(OuterNumber kind);

// How a format writes its numbers: the decimal separator it uses (the other mark is refused, so
// "12,5" in a point format is no number), and whether an exponent may stand ("1E3"). A few formats
// are written with either mark (the bar module's files, text cells of workbooks): `alsoDecimal`
// names the second one; still only one separator may stand in a number.
struct OuterNumberFormat {
    QChar decimal = u'.';
    bool exponent = false;
    QChar alsoDecimal = QChar();
};
inline constexpr OuterNumberFormat kPointFormat{u'.', false};
inline constexpr OuterNumberFormat kCommaFormat{u',', false};
inline constexpr OuterNumberFormat kPointOrCommaFormat{u'.', false, u','};

// Reads `text` (blanks around it ignored) as a number of the format: an optional sign, digits,
// the format's separator at most once, an exponent only where the format allows it. Nothing else
// may stand in the field: no NaN, infinity, letters, thousands marks or a second separator.
std::optional<double> parseOuterNumber(QStringView text, OuterNumberFormat format = kPointFormat);

// The message for a refused line: "Failā X N. rindā: <what>. Nekas nav ielasīts; izlabojiet failu un
// lasiet to vēlreiz." Line 0 leaves the line out.
QString outerLineMessage(const OuterPlace& where, const QString& what);
// The message for a file that is not of its format (a wrong file, an empty one, a cut one).
QString outerFormatMessage(const OuterPlace& where, const QString& formatName);

// Reads a number of the kind and throws core::Error with outerLineMessage when the field is no
// number of the format, is outside the kind's bound, or is negative where `negative` is false.
// `field` names the field as the clerk knows it ("daudzums", "cena").
double outerNumber(QStringView text, const OuterPlace& where, const QString& field, OuterNumber kind,
                   OuterNumberFormat format = kPointFormat, bool negative = true);
// A number already read (from a DBF or a workbook cell) checked the same way: finite and within
// the kind's bound.
double checkOuterNumber(double value, const OuterPlace& where, const QString& field, OuterNumber kind,
                        bool negative = true);
// A whole number (a key, an article written as digits) that must fit 64 bits exactly; a cell of
// 1e22 or a fraction is refused rather than cast.
qint64 outerWholeNumber(double value, const OuterPlace& where, const QString& field);

// A workbook cell: nothing for an empty one (no cell, empty text); a number cell checked as
// checkOuterNumber does; a text cell read as a number of `format` (either mark unless the workbook's
// own form says a point); a date, a truth value or other text is refused as outerNumber refuses it.
std::optional<double> outerCellNumber(const QVariant& cell, const OuterPlace& where, const QString& field,
                                      OuterNumber kind, bool negative = true,
                                      OuterNumberFormat format = kPointOrCommaFormat);
// A workbook cell as a date: nothing for an empty one; a date cell as it is; a text cell in the first
// of `formats` it fits, refused as outerDate refuses it when it fits none or names no real day.
std::optional<QDate> outerCellDate(const QVariant& cell, const OuterPlace& where, const QString& field,
                                   std::initializer_list<QStringView> formats);

// Reads a date written in the Qt date format `format` ("dd.MM.yyyy", "yyyy-MM-dd", "yyMMdd"); a
// date that does not exist (31.02.2026, 0000-00-00) or text of another shape throws core::Error.
QDate outerDate(QStringView text, const OuterPlace& where, const QString& field, QStringView format);
// Reads an XML schema date (2026-03-02, with a time zone 2026-03-02+02:00 or 2026-03-02Z) or
// date-time (2026-03-02T10:00:00, a fraction and a zone allowed) and gives the day as written: a
// bank's booking day is its own, not moved into another zone. Any other shape, a zone past ±14:00 or
// a day that does not exist throws core::Error as outerDate does.
QDate outerXmlDate(QStringView text, const OuterPlace& where, const QString& field);

// Splits a file's bytes into lines (LF, CR LF or CR alone), refusing a line longer than
// `maxLineBytes` (a real record of any of our formats is far shorter) with a message naming it, so
// a 100 MB line is refused at once. A last line without its line end is kept; trailing empty lines
// go.
QList<QByteArray> outerLines(const QByteArray& data, const OuterPlace& file,
                             qsizetype maxLineBytes = 64 * 1024);
// The same lines walked without copying them, for a reader that keeps only some (so a file of a
// million line ends costs no list): `line` gets each line's number, its text without the line end and
// the same with its line end (equal when the file ends inside that line). Trailing empty lines are
// walked too. The same length rule throws.
void forEachOuterLine(
    const QByteArray& data, const OuterPlace& file, qsizetype maxLineBytes,
    const std::function<void(int number, QByteArrayView text, QByteArrayView withEnd)>& line);

} // namespace core
