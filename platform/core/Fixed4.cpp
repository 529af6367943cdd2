/*
 * Exact four-decimal arithmetic on whole ten-thousandths. Doubles enter through fromDouble or
 * storedAmount, and the operators work in 128 bits, so an intermediate result cannot overflow
 * before fixed4Checked narrows it to 64 bits or throws. Products and texts share one half-even
 * division.
 */
#include "platform/core/Fixed4.h"
#include "platform/core/Error.h"
#include "platform/core/Rounding.h"
#include <QString>
#include <cmath>

namespace core {

namespace {
constexpr qint64 kFixed4Scale = 10000;
// In ten-thousandths, so 9e14 as a value; it lies just under the largest qint64.
constexpr qint64 kFixed4Limit = 9'000'000'000'000'000'000LL;

qint64 fixed4Checked(__int128 v) {
    if (v > kFixed4Limit || v < -kFixed4Limit)
        throw Error(QStringLiteral("Skaitlis pārsniedz pieļaujamo lielumu"));
    return qint64(v);
}

// n / d rounded to the nearest whole, halves to even (d > 0).
__int128 fixed4DivideHalfEven(__int128 n, __int128 d) {
    // The remainder takes the sign of n, hence the flip. 0.0003 * 0.5 arrives as 15000 / 10000: q
    // is 1 with an exact half, odd, so it becomes 2. The step follows n, as q may be 0 and have no
    // sign.
    __int128 q = n / d, r = n % d;
    if (r < 0) r = -r;
    const __int128 twice = 2 * r;
    if (twice > d || (twice == d && (q % 2 != 0))) q += n < 0 ? -1 : 1;
    return q;
}
} // namespace

Fixed4 Fixed4::fromDouble(double value) {
    if (!std::isfinite(value) || std::fabs(value) >= 9e14)
        throw Error(QStringLiteral("Skaitlis pārsniedz pieļaujamo lielumu: %1").arg(value));
    // rounding on the decimal digits the user sees, so 0.00005 is a true half
    return fromRaw(qint64(std::llround(roundHalfEven(value, 4) * kFixed4Scale)));
}

QString Fixed4::toText(int decimals, QChar point) const {
    if (decimals < 0 || decimals > 4)
        throw Error(QStringLiteral("Nepareizs zīmju skaits aiz komata: %1").arg(decimals));
    qint64 scale = 1;
    for (int i = decimals; i < 4; ++i)
        scale *= 10;
    // Raw -12345000 at 2 places is divided by 100 to -123450, then split into 1234 and 50. The
    // sign is read after rounding, so -0.004 prints as "0.00".
    const qint64 v = qint64(fixed4DivideHalfEven(m_raw, scale));
    const quint64 a = v < 0 ? quint64(-v) : quint64(v);
    qint64 unit = 1;
    for (int i = 0; i < decimals; ++i)
        unit *= 10;
    QString t = QString::number(a / quint64(unit));
    if (decimals > 0)
        t += point + QStringLiteral("%1").arg(a % quint64(unit), decimals, 10, QLatin1Char('0'));
    return v < 0 ? QLatin1Char('-') + t : t;
}

Fixed4 storedAmount(double value, int decimals) {
    if (decimals < 0 || decimals > 4)
        throw Error(QStringLiteral("Nepareizs zīmju skaits aiz komata: %1").arg(decimals));
    return Fixed4::fromDouble(roundHalfEven(value, decimals));
}

Fixed4 operator+(Fixed4 a, Fixed4 b) {
    return Fixed4::fromRaw(fixed4Checked(__int128(a.m_raw) + b.m_raw));
}

Fixed4 operator-(Fixed4 a, Fixed4 b) {
    return Fixed4::fromRaw(fixed4Checked(__int128(a.m_raw) - b.m_raw));
}

Fixed4 operator*(Fixed4 a, Fixed4 b) {
    return Fixed4::fromRaw(fixed4Checked(fixed4DivideHalfEven(__int128(a.m_raw) * b.m_raw, kFixed4Scale)));
}

Fixed4 operator/(Fixed4 a, Fixed4 b) {
    if (b.m_raw == 0) throw Error(QStringLiteral("Dalīšana ar nulli"));
    // Scaling before the division keeps the four decimals: 2 / 3 is 20000 * 10000 / 30000 = 6666,
    // that is 0.6666.
    return Fixed4::fromRaw(fixed4Checked(__int128(a.m_raw) * kFixed4Scale / b.m_raw));
}

} // namespace core
