/*
 * Checks values from outside files in two steps: the text is read strictly by its format, then the
 * value is held against the rules of its kind. outerNumber joins the two, outerCellNumber sends a
 * number cell straight to the second, and outerXmlDate checks the time and zone itself and leaves
 * the day to outerDate. Refusals are thrown as Error with the text outerLineMessage builds from
 * the place; parseOuterNumber instead returns an empty optional and leaves the message to its
 * caller. Lines are cut by forEachOuterLine, on which outerLines is built.
 */
#include "platform/core/OuterValues.h"

#include "platform/core/Error.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdlib>
#include <string>

namespace core {

double outerNumberBound(OuterNumber kind) {
    switch (kind) {
    case OuterNumber::Quantity:
    case OuterNumber::Price:
    case OuterNumber::Count:
        return 1e9;
    case OuterNumber::Sum:
        return 1e11;
    case OuterNumber::Percent:
        return 1000;
    }
    return 1e9;
}

// Copies the accepted characters into plain ASCII with a point and only then converts, so strtod
// never meets text such as "nan" or "0x1F", which it would take.
std::optional<double> parseOuterNumber(QStringView text, OuterNumberFormat format) {
    text = text.trimmed();
    std::string s;
    s.reserve(size_t(text.size()));
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        if (text[i] == u'-') s += '-';
        ++i;
    }
    int digits = 0;
    bool separator = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        // Compared by range, as QChar::isDigit also takes digits of other scripts, which do not
        // fit a char.
        if (c >= u'0' && c <= u'9') {
            s += char(c.unicode());
            ++digits;
        } else if ((c == format.decimal || (!format.alsoDecimal.isNull() && c == format.alsoDecimal)) &&
                   !separator) {
            // A null alsoDecimal is ruled out before comparing, or a NUL character in the field
            // would pass as a separator.
            s += '.';
            separator = true;
        } else {
            // What stops here is an exponent or makes the whole text refused below: "1.234,5"
            // stops at its comma.
            break;
        }
    }
    // Digits on one side of the separator are enough: ".5" and "5." pass, "-" and "." do not.
    if (digits == 0) return std::nullopt;
    if (format.exponent && i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        s += 'e';
        ++i;
        if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) s += char(text[i++].unicode());
        int expDigits = 0;
        for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i, ++expDigits)
            s += char(text[i].unicode());
        if (expDigits == 0) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;
    const double v = std::strtod(s.c_str(), nullptr);
    // With an exponent the value can overflow: "1E999" comes back as infinity and is refused.
    if (!std::isfinite(v)) return std::nullopt;
    return v == 0 ? 0.0 : v; // no negative zero
}

QString outerLineMessage(const OuterPlace& where, const QString& what) {
    const QString place = where.line > 0
                              ? QStringLiteral("Failā %1 %2. rindā").arg(where.file).arg(where.line)
                              : QStringLiteral("Failā %1").arg(where.file);
    // One arg call for both, so a "%2" inside a file name or quoted value is not filled in.
    return QStringLiteral("%1: %2. Nekas nav ielasīts; izlabojiet failu un lasiet to vēlreiz.")
        .arg(place, what);
}

QString outerFormatMessage(const OuterPlace& where, const QString& formatName) {
    if (where.line > 0)
        return outerLineMessage(where,
                                QStringLiteral("fails ir nepilnīgs vai nav %1 formātā").arg(formatName));
    return outerLineMessage(where, QStringLiteral("tas nav %1 formāta fails").arg(formatName));
}

namespace {
QString shown(QStringView text) {
    // a long field is named by its start: the message must stay readable
    const QStringView t = text.trimmed();
    return t.size() > 40 ? t.left(40).toString() + QStringLiteral("…") : t.toString();
}

// Plain digits: 1e11 shows as 100000000000, not 1e+11.
QString boundText(double bound) {
    return QString::number(bound, 'f', 0);
}
} // namespace

double checkOuterNumber(double value, const OuterPlace& where, const QString& field, OuterNumber kind,
                        bool negative) {
    // Comes first, because NaN compares false and would pass the checks for bound and sign.
    if (!std::isfinite(value))
        throw Error(outerLineMessage(where, QStringLiteral("%1 nav skaitlis").arg(field)));
    const double bound = outerNumberBound(kind);
    const QString v = QString::number(value, 'g', 15);
    if (std::fabs(value) > bound)
        throw Error(outerLineMessage(
            where, QStringLiteral("%1 %2 ir ārpus pieļaujamā (līdz %3)").arg(field, v, boundText(bound))));
    if (!negative && value < 0)
        throw Error(outerLineMessage(where, QStringLiteral("%1 %2 nevar būt negatīvs").arg(field, v)));
    if (kind == OuterNumber::Count && value != std::floor(value))
        throw Error(outerLineMessage(where, QStringLiteral("%1 %2 nav vesels skaitlis").arg(field, v)));
    return value == 0 ? 0.0 : value;
}

double outerNumber(QStringView text, const OuterPlace& where, const QString& field, OuterNumber kind,
                   OuterNumberFormat format, bool negative) {
    const std::optional<double> v = parseOuterNumber(text, format);
    if (!v)
        throw Error(
            outerLineMessage(where, QStringLiteral("%1 \"%2\" nav skaitlis").arg(field, shown(text))));
    return checkOuterNumber(*v, where, field, kind, negative);
}

// The two limits differ because -2^63 fits qint64 and 2^63 does not.
qint64 outerWholeNumber(double value, const OuterPlace& where, const QString& field) {
    // 2^63 itself does not fit; every double below it is a whole number that does
    if (!std::isfinite(value) || value != std::floor(value) || value >= 9223372036854775808.0 ||
        value < -9223372036854775808.0)
        throw Error(outerLineMessage(
            where, QStringLiteral("%1 %2 nav vesels skaitlis").arg(field, QString::number(value, 'g', 17))));
    return qint64(value);
}

QDate outerDate(QStringView text, const OuterPlace& where, const QString& field, QStringView format) {
    const QString t = text.trimmed().toString();
    // Qt reads a two-digit year as 19yy: "260302" in "yyMMdd" is 1926 here and 2026 after the next
    // step.
    QDate d = QDate::fromString(t, format.toString());
    // two-digit years are of this century, as the registers and scanners that write them mean
    if (d.isValid() && format.count(u'y') == 2 && d.year() < 2000) d = d.addYears(100);
    if (!d.isValid())
        throw Error(
            outerLineMessage(where, QStringLiteral("%1 \"%2\" nav derīgs datums").arg(field, shown(text))));
    return d;
}

QDate outerXmlDate(QStringView text, const OuterPlace& where, const QString& field) {
    const QString t = text.trimmed().toString();
    // Matches what follows the ten characters of the day; groups 1 to 3 are the time, 4 to 6 a
    // signed zone, and "Z" fills none.
    static const QRegularExpression tail(
        QStringLiteral("^(?:T(\\d{2}):(\\d{2}):(\\d{2})(?:\\.\\d+)?)?(?:Z|([+-])(\\d{2}):(\\d{2}))?$"));
    const QRegularExpressionMatch m = tail.match(QStringView(t).mid(10));
    // A text shorter than ten characters leaves an empty tail, which matches, so the length is
    // tested as well.
    bool ok = t.size() >= 10 && m.hasMatch();
    if (ok && m.hasCaptured(1)) {
        const int h = m.captured(1).toInt(), min = m.captured(2).toInt(), s = m.captured(3).toInt();
        // 24:00:00 is the one time allowed with hour 24; the day stays as written.
        ok = min < 60 && s < 60 && (h < 24 || (h == 24 && min == 0 && s == 0));
    }
    if (ok && m.hasCaptured(4)) {
        const int h = m.captured(5).toInt(), min = m.captured(6).toInt();
        // +14:00 makes 840 minutes and passes, +14:01 does not; the test on minutes keeps out
        // +13:60, also 840.
        ok = min < 60 && h * 60 + min <= 14 * 60;
    }
    if (!ok)
        throw Error(
            outerLineMessage(where, QStringLiteral("%1 \"%2\" nav derīgs datums").arg(field, shown(text))));
    return outerDate(QStringView(t).left(10), where, field, u"yyyy-MM-dd");
}

std::optional<double> outerCellNumber(const QVariant& cell, const OuterPlace& where, const QString& field,
                                      OuterNumber kind, bool negative, OuterNumberFormat format) {
    // An empty cell gives no value instead of 0, so the caller can tell the two apart.
    if (!cell.isValid() || cell.isNull()) return std::nullopt;
    switch (cell.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return checkOuterNumber(cell.toDouble(), where, field, kind, negative);
    case QMetaType::QString:
        if (cell.toString().trimmed().isEmpty()) return std::nullopt;
        return outerNumber(cell.toString(), where, field, kind, format, negative);
    default:
        throw Error(outerLineMessage(
            where, QStringLiteral("%1 \"%2\" nav skaitlis").arg(field, shown(cell.toString()))));
    }
}

std::optional<QDate> outerCellDate(const QVariant& cell, const OuterPlace& where, const QString& field,
                                   std::initializer_list<QStringView> formats) {
    if (!cell.isValid() || cell.isNull()) return std::nullopt;
    if (cell.typeId() == QMetaType::QDate && cell.toDate().isValid()) return cell.toDate();
    if (cell.typeId() == QMetaType::QDateTime && cell.toDateTime().isValid()) return cell.toDateTime().date();
    const QString t = cell.toString().trimmed();
    if (t.isEmpty()) return std::nullopt;
    // Order decides for text that fits several formats: "010226" is 26.02.2001 by "yyMMdd" but
    // 01.02.2026 by "ddMMyy".
    for (QStringView f : formats) {
        try {
            return outerDate(t, where, field, f);
        } catch (const Error&) {
            // the next format may fit
        }
    }
    throw Error(outerLineMessage(where, QStringLiteral("%1 \"%2\" nav derīgs datums").arg(field, shown(t))));
}

void forEachOuterLine(
    const QByteArray& data, const OuterPlace& file, qsizetype maxLineBytes,
    const std::function<void(int number, QByteArrayView text, QByteArrayView withEnd)>& line) {
    qsizetype start = 0;
    const qsizetype n = data.size();
    int number = 0;
    while (start < n) {
        qsizetype end = start;
        while (end < n && data[end] != '\n' && data[end] != '\r')
            ++end;
        ++number;
        // Measured without the line end, so exactly maxLineBytes passes. Lines before the long one
        // have already been handed over when this throws.
        if (end - start > maxLineBytes)
            throw Error(outerLineMessage(OuterPlace{file.file, number},
                                         QStringLiteral("rinda ir garāka par %1 baitiem").arg(maxLineBytes)));
        qsizetype next = end;
        if (next < n) {
            // CR LF is one end, so "a\r\n\nb" has three lines: "a", an empty one and "b".
            if (data[next] == '\r' && next + 1 < n && data[next + 1] == '\n') ++next;
            ++next;
        }
        const QByteArrayView withEnd(data.constData() + start, next - start);
        // Both views point into data, so a callback that keeps the text longer must copy it.
        line(number, withEnd.first(end - start), withEnd);
        start = next;
    }
}

QList<QByteArray> outerLines(const QByteArray& data, const OuterPlace& file, qsizetype maxLineBytes) {
    QList<QByteArray> lines;
    forEachOuterLine(data, file, maxLineBytes,
                     [&](int, QByteArrayView text, QByteArrayView) { lines.append(text.toByteArray()); });
    // Only blank lines at the end go; those in between stay, so the entry at index i is still line
    // i + 1 of the file.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace core
