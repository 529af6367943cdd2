/*
 * Turns a QVariant into the text a report prints and reads numbers back from text. formatValue
 * chooses by type id: dates and times go to Qt's toString, with a given mask translated by
 * qtDateMask, the types isNumber accepts go to core::formatFloat, and the rest print as the
 * variant's own string. No state is kept between calls.
 */
#include "platform/report/Format.h"

#include "platform/core/NumberFormat.h"

#include <QDate>
#include <QDateTime>

namespace rep {

namespace {

// Date tokens of the original masks to Qt's: "mm" right after hours is minutes, "nn" is minutes.
QString qtDateMask(const QString& mask) {
    // A run of one letter, case ignored, is one token, so "dd.mm.yyyy hh:mm" becomes "dd.MM.yyyy
    // HH:mm".
    QString out;
    bool afterHour = false;
    for (int i = 0; i < mask.size();) {
        const QChar c = mask.at(i).toLower();
        int n = 1;
        while (i + n < mask.size() && mask.at(i + n).toLower() == c)
            ++n;
        if (c == QLatin1Char('h')) {
            out += QString(n, QLatin1Char('H'));
            afterHour = true;
        } else if (c == QLatin1Char('m')) {
            out += QString(n, afterHour ? QLatin1Char('m') : QLatin1Char('M'));
            afterHour = false;
        } else if (c == QLatin1Char('n')) {
            out += QString(n, QLatin1Char('m'));
            afterHour = false;
        } else if (c == QLatin1Char('d') || c == QLatin1Char('y') || c == QLatin1Char('s')) {
            out += QString(n, c);
            afterHour = false;
        } else if (c.isLetter()) {
            // Letters with no meaning here are quoted, or Qt could read them as format codes.
            out += QLatin1Char('\'') + mask.mid(i, n) + QLatin1Char('\'');
            afterHour = false;
        } else {
            out += mask.mid(i, n); // separators keep "hh:mm" together
        }
        i += n;
    }
    return out;
}

} // namespace

QString formatNumber(double value, const QString& mask) {
    return core::formatFloat(mask, value);
}

QString formatValue(const QVariant& value, const QString& mask) {
    // Checked before the type, so a null integer prints nothing instead of 0.
    if (!value.isValid() || value.isNull()) return QString();
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().toString(mask.isEmpty() ? QStringLiteral("dd.MM.yyyy") : qtDateMask(mask));
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        if (!mask.isEmpty()) return dt.toString(qtDateMask(mask));
        // Midnight counts as no time: 00:00:00 prints the date alone, 00:00:01 prints both.
        if (dt.time() == QTime(0, 0)) return dt.toString(QStringLiteral("dd.MM.yyyy"));
        return dt.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    }
    case QMetaType::QTime:
        return value.toTime().toString(mask.isEmpty() ? QStringLiteral("HH:mm:ss") : qtDateMask(mask));
    default:
        return isNumber(value) ? formatNumber(value.toDouble(), mask) : value.toString();
    }
}

bool isNumber(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

double parseNumber(const QString& text, bool* ok) {
    const std::optional<double> v = core::parseNumber(text);
    // ok tells a real 0 from text that is no number, as both return 0.0.
    if (ok) *ok = v.has_value();
    return v.value_or(0.0);
}

} // namespace rep
