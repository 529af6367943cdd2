#include "platform/report/Format.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <cmath>

namespace rep {

namespace {

QChar g_decimalSep = QLatin1Char('.');

bool isNumberPatternChar(QChar c) {
    return c == QLatin1Char('#') || c == QLatin1Char('0') || c == QLatin1Char('.') || c == QLatin1Char(',');
}

// Digits of |v| rounded half away from zero to `decimals` places, taken from its
// 15-digit decimal form, so 2.675 rounds to 2.68 as the user reads it.
QString fixedDigits(double v, int decimals) {
    v = std::fabs(v);
    if (v == 0)
        return decimals > 0 ? QStringLiteral("0.") + QString(decimals, QLatin1Char('0'))
                            : QStringLiteral("0");
    const QString sci = QString::number(v, 'e', 14); // d.dddddddddddddde+XX
    const int ePos = sci.indexOf(QLatin1Char('e'));
    QString mant = sci.left(ePos);
    mant.remove(QLatin1Char('.'));
    const int exp = sci.mid(ePos + 1).toInt();
    // Digit string with the decimal point after position pointPos.
    QString digits = mant;
    int pointPos = exp + 1;
    if (pointPos <= 0) {
        digits = QString(-pointPos + 1, QLatin1Char('0')) + digits;
        pointPos = 1;
    }
    if (digits.size() < pointPos + decimals + 1)
        digits += QString(pointPos + decimals + 1 - digits.size(), QLatin1Char('0'));
    const int keep = pointPos + decimals;
    const bool roundUp = digits.at(keep) >= QLatin1Char('5');
    digits.truncate(keep);
    if (roundUp) {
        int i = keep - 1;
        while (i >= 0) {
            if (digits[i] == QLatin1Char('9')) {
                digits[i] = QLatin1Char('0');
                --i;
            } else {
                digits[i] = QChar(digits[i].unicode() + 1);
                break;
            }
        }
        if (i < 0) {
            digits.prepend(QLatin1Char('1'));
            ++pointPos;
        }
    }
    QString intPart = digits.left(pointPos);
    while (intPart.size() > 1 && intPart.at(0) == QLatin1Char('0'))
        intPart.remove(0, 1);
    if (decimals <= 0) return intPart;
    return intPart + QLatin1Char('.') + digits.mid(pointPos, decimals);
}

QString generalNumber(double v) {
    if (std::isnan(v) || std::isinf(v)) return QString();
    if (v == std::floor(v) && std::fabs(v) < 1e15) return QString::number(static_cast<qlonglong>(v));
    QString s = QString::number(v, 'g', 15);
    if (g_decimalSep != QLatin1Char('.')) s.replace(QLatin1Char('.'), g_decimalSep);
    return s;
}

// Delphi date tokens to Qt: mm after h is minutes, nn is minutes.
QString qtDateMask(const QString& mask) {
    QString out;
    bool afterHour = false;
    for (int i = 0; i < mask.size();) {
        const QChar c = mask.at(i).toLower();
        int n = 1;
        while (i + n < mask.size() && mask.at(i + n).toLower() == c)
            ++n;
        const QString run = mask.mid(i, n);
        if (c == QLatin1Char('d')) {
            out += QString(n, QLatin1Char('d'));
        } else if (c == QLatin1Char('y')) {
            out += QString(n, QLatin1Char('y'));
        } else if (c == QLatin1Char('m')) {
            out += afterHour ? QString(n, QLatin1Char('m')) : QString(n, QLatin1Char('M'));
        } else if (c == QLatin1Char('n')) {
            out += QString(n, QLatin1Char('m'));
        } else if (c == QLatin1Char('h')) {
            out += QString(n, QLatin1Char('H'));
            afterHour = true;
            i += n;
            continue;
        } else if (c == QLatin1Char('s')) {
            out += QString(n, QLatin1Char('s'));
        } else if (c.isLetter()) {
            out += QLatin1Char('\'') + run + QLatin1Char('\'');
        } else {
            out += run;
        }
        if (c != QLatin1Char(':') && c != QLatin1Char(' '))
            afterHour = afterHour && (c == QLatin1Char('n') || c == QLatin1Char('s'));
        i += n;
    }
    return out;
}

} // namespace

void setDecimalSeparator(QChar sep) {
    g_decimalSep = sep;
}
QChar decimalSeparator() {
    return g_decimalSep;
}

QString formatNumber(double value, const QString& maskIn) {
    if (maskIn.isEmpty()) return generalNumber(value);
    QString mask = maskIn;
    // Sections "pos;neg;zero".
    const QStringList sections = mask.split(QLatin1Char(';'));
    bool negSection = false;
    if (sections.size() > 1) {
        if (value == 0 && sections.size() > 2)
            mask = sections.at(2);
        else if (value < 0 && !sections.at(1).isEmpty()) {
            mask = sections.at(1);
            negSection = true;
        } else
            mask = sections.at(0);
    }
    int start = -1, end = -1;
    for (int i = 0; i < mask.size(); ++i) {
        if (mask.at(i) == QLatin1Char('#') || mask.at(i) == QLatin1Char('0')) {
            start = i;
            break;
        }
    }
    if (start < 0) return mask; // no digits in the mask: printed as it stands
    if (start > 0 && mask.at(start - 1) == QLatin1Char('.')) --start;
    end = start;
    while (end < mask.size() && isNumberPatternChar(mask.at(end)))
        ++end;
    const QString pattern = mask.mid(start, end - start);
    const QString prefix = mask.left(start), suffix = mask.mid(end);
    const int dot = pattern.indexOf(QLatin1Char('.'));
    const QString intPat = dot >= 0 ? pattern.left(dot) : pattern;
    const QString decPat = dot >= 0 ? pattern.mid(dot + 1) : QString();
    const bool thousands = intPat.contains(QLatin1Char(','));
    const int minInt = intPat.count(QLatin1Char('0'));
    const int maxDec = decPat.count(QLatin1Char('0')) + decPat.count(QLatin1Char('#'));
    int minDec = 0;
    for (QChar c : decPat) {
        if (c == QLatin1Char('0'))
            ++minDec;
        else
            break;
    }
    QString digits = fixedDigits(value, maxDec);
    QString intPart = digits, decPart;
    const int p = digits.indexOf(QLatin1Char('.'));
    if (p >= 0) {
        intPart = digits.left(p);
        decPart = digits.mid(p + 1);
    }
    while (decPart.size() > minDec && decPart.endsWith(QLatin1Char('0')))
        decPart.chop(1);
    if (intPart == QLatin1String("0") && minInt == 0) intPart.clear();
    while (intPart.size() < minInt)
        intPart.prepend(QLatin1Char('0'));
    if (thousands) {
        const QChar groupSep = g_decimalSep == QLatin1Char(',') ? QChar(0x00A0) : QLatin1Char(',');
        for (int i = intPart.size() - 3; i > 0; i -= 3)
            intPart.insert(i, groupSep);
    }
    QString num = intPart;
    if (!decPart.isEmpty()) num += g_decimalSep + decPart;
    const bool isZero = !num.contains(QRegularExpression(QStringLiteral("[1-9]")));
    if (value < 0 && !negSection && !isZero) num.prepend(QLatin1Char('-'));
    return prefix + num + suffix;
}

QString formatValue(const QVariant& value, const QString& mask) {
    if (!value.isValid() || value.isNull()) return QString();
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().toString(mask.isEmpty() ? QStringLiteral("dd.MM.yyyy") : qtDateMask(mask));
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        if (!mask.isEmpty()) return dt.toString(qtDateMask(mask));
        if (dt.time() == QTime(0, 0)) return dt.toString(QStringLiteral("dd.MM.yyyy"));
        return dt.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    }
    case QMetaType::QTime:
        return value.toTime().toString(mask.isEmpty() ? QStringLiteral("HH:mm:ss") : qtDateMask(mask));
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return formatNumber(value.toDouble(), mask);
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("T") : QStringLiteral("F");
    default:
        return value.toString();
    }
}

double parseNumber(const QString& text, bool* ok) {
    QString t = text.trimmed();
    t.remove(QLatin1Char(' '));
    t.remove(QChar(0x00A0));
    if (g_decimalSep != QLatin1Char('.')) {
        t.remove(QLatin1Char('.'));
        t.replace(g_decimalSep, QLatin1Char('.'));
    } else {
        t.remove(QLatin1Char(','));
    }
    bool good = false;
    const double v = t.toDouble(&good);
    if (ok) *ok = good;
    return good ? v : 0.0;
}

} // namespace rep
