/*
 * Writes doubles as text by a mask, in shortest form or through a printf-like format, and reads
 * typed numbers back. A finite double to be written goes through detail::Decimal, and the text is
 * put together from the integer and fraction digits it gives. Functions called without a separator
 * take the process-wide one, so a text made before setDecimalSeparator runs carries a point.
 * Reading goes through parseOuterNumber and ignores that setting: it takes a point or a comma.
 */
#include "platform/core/NumberFormat.h"
#include "platform/core/Decimal.h"
#include "platform/core/Error.h"
#include "platform/core/OuterValues.h"
#include "platform/core/Rounding.h"
#include <QLocale>
#include <atomic>
#include <charconv>
#include <climits>
#include <cmath>

namespace core {

namespace {
std::atomic<char16_t> g_decimalSeparator{u'.'};

QString nonFiniteText(double v) {
    // NaN has to be asked for first: it compares false with 0 and would come out as "INF".
    if (std::isnan(v)) return QStringLiteral("NAN");
    return v < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

// Fixed notation of an already rounded decimal with exactly `decimals` places.
QString fixedText(const detail::Decimal& d, int decimals, QChar sep) {
    std::string ip = d.intDigits();
    QString out;
    if (d.negative) out += QLatin1Char('-');
    out += ip.empty() ? QStringLiteral("0") : QString::fromLatin1(ip);
    if (decimals > 0) out += sep + QString::fromLatin1(d.fracDigits(decimals));
    return out;
}

enum class MaskTok { Zero, Hash, Point, Literal };
struct MaskItem {
    MaskTok tok;
    QString text;
};

// Turns a mask into placeholders and literals in their order. A second point is dropped but its
// digits stay in the fraction, so "0.0.0" reads as "0.00"; an unclosed quote takes the rest of the
// mask as text.
std::vector<MaskItem> parseMask(QStringView mask) {
    std::vector<MaskItem> items;
    bool pointSeen = false;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (c == u'0') {
            items.push_back({MaskTok::Zero, {}});
        } else if (c == u'#') {
            items.push_back({MaskTok::Hash, {}});
        } else if (c == u'.') {
            if (!pointSeen) items.push_back({MaskTok::Point, {}});
            pointSeen = true;
        } else if (c == u',') {
            // thousands: not supported, dropped
        } else if (c == u'"' || c == u'\'') {
            qsizetype j = mask.indexOf(c, i + 1);
            if (j < 0) j = mask.size();
            items.push_back({MaskTok::Literal, mask.mid(i + 1, j - i - 1).toString()});
            i = j;
        } else {
            items.push_back({MaskTok::Literal, QString(c)});
        }
    }
    return items;
}

// A report formats column after column with the same few masks: each thread keeps the last mask it
// read, so a cell does not read its mask again.
const std::vector<MaskItem>& parsedMask(QStringView mask) {
    // The returned reference holds until this thread asks for a different mask, which replaces the
    // items behind it. Being per thread, the two need no lock.
    thread_local QString last;
    thread_local std::vector<MaskItem> items;
    if (mask != last) {
        // Items first, then the key: if parsing throws, the old mask still matches the old items.
        items = parseMask(mask);
        last = mask.toString();
    }
    return items;
}
} // namespace

void setDecimalSeparator(QChar separator) {
    g_decimalSeparator = separator.unicode();
}

QChar decimalSeparator() {
    return QChar(g_decimalSeparator.load());
}

QString formatFloat(QStringView mask, double value) {
    return formatFloat(mask, value, decimalSeparator());
}

QString formatFloat(QStringView mask, double value, QChar sep) {
    if (mask.isEmpty()) return shortestText(value, sep);
    if (!std::isfinite(value)) return nonFiniteText(value);
    const std::vector<MaskItem>& items = parsedMask(mask);
    // First pass over the mask, counting places: "#,##0.00" gives intPlaces 4, intZeros 1, fracMax
    // 2 and fracMin 2.
    int intPlaces = 0, intZeros = 0, fracMax = 0, fracMin = 0;
    bool inFrac = false, zeroSeen = false;
    for (const auto& it : items) {
        if (it.tok == MaskTok::Point) {
            inFrac = true;
        } else if (it.tok == MaskTok::Zero || it.tok == MaskTok::Hash) {
            if (inFrac) {
                ++fracMax;
                // The last 0 sets how many places must stay: "0.0##" has fracMax 3 and fracMin 1,
                // so 1.5 gives "500", cut to "5".
                if (it.tok == MaskTok::Zero) fracMin = fracMax;
            } else {
                ++intPlaces;
                // From the first 0 on, a # is mandatory too: "#0#" writes 5 as "05".
                zeroSeen = zeroSeen || it.tok == MaskTok::Zero;
                if (zeroSeen) ++intZeros;
            }
        }
    }
    // Two decimals show money: they follow the money rule, every other mask rounds half away.
    if (fracMax == 2) value = roundMoney(value);
    auto d = detail::Decimal::fromDouble(value);
    d.round(fracMax, false);
    QString ip = QString::fromLatin1(d.intDigits());
    if (ip.size() < intZeros) ip = QString(intZeros - ip.size(), u'0') + ip;
    QString fp = QString::fromLatin1(d.fracDigits(fracMax));
    while (fp.size() > fracMin && fp.endsWith(u'0'))
        fp.chop(1);

    QString out;
    // The sign goes before everything, literals included: "EUR 0" writes -5 as "-EUR 5".
    if (d.negative) out += u'-';
    int intIndex = 0, fracIndex = 0;
    bool afterPoint = false;
    // Positive when digits outnumber placeholders: 1234 in "0" gives 3, so "123" is written ahead
    // of the "4". Negative when they are fewer: 5 in "##0" gives -2, and the first two
    // placeholders write nothing.
    const int lead = int(ip.size()) - intPlaces; // digits before the first placeholder
    for (const auto& it : items) {
        switch (it.tok) {
        case MaskTok::Literal:
            out += it.text;
            break;
        case MaskTok::Point:
            afterPoint = true;
            if (intPlaces == 0) // no integer placeholder: the digits still stand before the point
                out += ip;
            // A fraction cut down to nothing takes its separator with it: "0.#" writes 3 as "3".
            if (!fp.isEmpty()) out += sep;
            break;
        case MaskTok::Zero:
        case MaskTok::Hash:
            if (afterPoint) {
                if (fracIndex < fp.size()) out += fp[fracIndex];
                ++fracIndex;
            } else {
                if (intIndex == 0 && lead > 0) out += ip.left(lead);
                const int k = intIndex + lead;
                if (k >= 0 && k < ip.size()) out += ip[k];
                ++intIndex;
            }
            break;
        }
    }
    return out;
}

QString shortestText(double value) {
    return shortestText(value, decimalSeparator());
}

QString shortestText(double value, QChar sep) {
    if (!std::isfinite(value)) return nonFiniteText(value);
    const auto d = detail::Decimal::fromDouble(value);
    if (d.isZero()) return QStringLiteral("0");
    QString out = d.negative ? QStringLiteral("-") : QString();
    const int n = int(d.digits.size());
    // exp is the power of ten of the first digit, so exp + 1 counts the integer digits. 0.0001
    // (exp -4) is still written out; 0.00001 (exp -5) becomes "1E-5".
    if (d.exp + 1 > 15 || d.exp + 1 < -3) {
        out += QLatin1Char(d.digits[0]);
        if (n > 1) out += sep + QString::fromLatin1(d.digits.substr(1));
        return out + u'E' + QString::number(d.exp);
    }
    std::string ip = d.intDigits();
    out += ip.empty() ? QStringLiteral("0") : QString::fromLatin1(ip);
    // 12.34 has n 4 and exp 1, so 2 places; 0.00012 has n 2 and exp -4, so 5.
    const int decimals = n - (d.exp + 1);
    if (decimals > 0) out += sep + QString::fromLatin1(d.fracDigits(decimals));
    return out;
}

double shortestValue(double value) {
    if (value == 0) return 0;
    char buf[32];
    // Precision 14 counts the digits after the point, so fifteen remain in all: 0.1 + 0.2 is
    // written 3.00000000000000e-01 and read back as 0.3.
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    double d = 0;
    std::from_chars(buf, r.ptr, d, std::chars_format::scientific);
    return d;
}

std::optional<double> parseNumber(QStringView text) {
    // what a clerk types: either mark, an exponent too
    return parseOuterNumber(text, OuterNumberFormat{u'.', true, u','});
}

// With the default fallback, empty or malformed text looks the same as a typed 0.
double toNumber(QStringView text, double fallback) {
    return parseNumber(text).value_or(fallback);
}

namespace {
[[noreturn]] void badFormat(QStringView fmt) {
    throw Error(QStringLiteral("Formāts \"%1\" nav derīgs vai neatbilst argumentiem").arg(fmt));
}

// A truth value or a text of digits is not on the list, so %d refuses it.
bool isIntegral(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

bool isNumeric(const QVariant& v) {
    const int t = v.typeId();
    return isIntegral(v) || t == QMetaType::Double || t == QMetaType::Float;
}
} // namespace

// Copies plain text and takes the arguments in order, one per specifier; "%%" takes none, and
// arguments left over are ignored. The specifier letter may be of either case.
QString format(QStringView fmt, const QVariantList& args) {
    QString out;
    int argIndex = 0;
    for (qsizetype i = 0; i < fmt.size(); ++i) {
        if (fmt[i] != u'%') {
            out += fmt[i];
            continue;
        }
        if (++i >= fmt.size()) badFormat(fmt);
        if (fmt[i] == u'%') {
            out += u'%';
            continue;
        }
        bool left = false;
        int width = -1, precision = -1;
        if (fmt[i] == u'-') {
            left = true;
            ++i;
        }
        // Width and precision come from texts too: bounded, so no overflow and no giant padding.
        const auto readCount = [&](int& v) {
            for (; i < fmt.size() && fmt[i].isDigit(); ++i) {
                // -1 stands for "not given", so the first digit starts from 0: "15" goes -1, 1,
                // 15.
                v = (v < 0 ? 0 : v * 10) + fmt[i].digitValue();
                if (v > kMaxFormatWidth)
                    throw Error(QStringLiteral("Formātā \"%1\" platums vai precizitāte pārsniedz %2")
                                    .arg(fmt, QString::number(kMaxFormatWidth)));
            }
        };
        readCount(width);
        if (i < fmt.size() && fmt[i] == u'.') {
            precision = 0;
            ++i;
            readCount(precision);
        }
        if (i >= fmt.size() || argIndex >= args.size()) badFormat(fmt);
        const QVariant& a = args[argIndex++];
        QString piece;
        switch (fmt[i].toLower().unicode()) {
        case u'd':
        case u'u':
        case u'x': {
            if (!isIntegral(a)) badFormat(fmt);
            const bool isUnsigned = a.typeId() == QMetaType::ULongLong || a.typeId() == QMetaType::ULong;
            const qlonglong sv = isUnsigned ? 0 : a.toLongLong();
            const qulonglong uv = isUnsigned ? a.toULongLong() : qulonglong(sv);
            const QChar type = fmt[i].toLower();
            bool negative = false;
            if (type == u'd') {
                negative = !isUnsigned && sv < 0;
                piece = isUnsigned ? QString::number(uv) : QString::number(sv);
                // The minus is taken off so that the zeros go behind it: "%.5d" writes -42 as
                // "-00042".
                if (negative) piece.remove(0, 1);
            } else {
                // Negative values as their 32-bit two's complement, as the original did
                qulonglong v = uv;
                // -1 becomes FFFFFFFF with %x; a value below INT_MIN does not fit 32 bits and
                // keeps its 64-bit form.
                if (!isUnsigned && sv < 0 && sv >= INT_MIN) v = quint32(qint32(sv));
                piece = type == u'u' ? QString::number(v) : QString::number(v, 16).toUpper();
            }
            if (precision > piece.size()) piece = QString(precision - piece.size(), u'0') + piece;
            if (negative) piece.prepend(u'-');
            break;
        }
        case u'f': {
            if (!isNumeric(a)) badFormat(fmt);
            const double v = a.toDouble();
            if (!std::isfinite(v)) {
                piece = nonFiniteText(v);
                break;
            }
            // "%f" alone therefore rounds as money: 0.125 gives 0.12, while "%.1f" of 0.25 gives
            // 0.3.
            const int decimals = precision < 0 ? 2 : precision;
            // two decimals show money, as in the masks
            auto d = detail::Decimal::fromDouble(decimals == 2 ? roundMoney(v) : v);
            d.round(decimals, false);
            piece = fixedText(d, decimals, decimalSeparator());
            break;
        }
        case u's':
            piece = a.toString();
            if (precision >= 0 && piece.size() > precision) piece.truncate(precision);
            break;
        default:
            badFormat(fmt);
        }
        // Width pads but never cuts. The 0 in "%05d" is read as part of the width, so 42 gets
        // three blanks; zeros come from "%.5d".
        if (width > piece.size()) piece = left ? piece.leftJustified(width) : piece.rightJustified(width);
        out += piece;
    }
    return out;
}

} // namespace core
