#include "platform/core/Rounding.h"
#include "platform/core/Decimal.h"
#include "platform/core/Error.h"
#include <QString>
#include <cmath>

namespace core {

namespace {
double roundDecimalDigits(double value, int decimals, bool halfEven) {
    if (!std::isfinite(value)) return value;
    auto d = detail::Decimal::fromDouble(value);
    if (d.isZero()) return 0.0;
    // A rounding place past the 15th significant digit is beyond what the value
    // really holds: keep it. Otherwise the result is the 15-digit value rounded,
    // so 0.1 + 0.2 rounds to the same double as 0.3.
    if (d.exp + decimals + 1 >= 15) return value;
    d.round(decimals, halfEven);
    return d.toDouble();
}
} // namespace

double roundHalfEven(double value, int decimals) {
    return roundDecimalDigits(value, decimals, true);
}

double roundHalfAway(double value, int decimals) {
    return roundDecimalDigits(value, decimals, false);
}

qint64 moneyCents(double value) {
    if (!std::isfinite(value) || std::fabs(value) >= 9e16)
        throw Error(QStringLiteral("Summa nav izsakāma centos: %1").arg(value));
    auto d = detail::Decimal::fromDouble(value);
    d.round(2, true);
    if (d.isZero()) return 0;
    const qint64 cents = std::stoll(d.intDigits() + d.fracDigits(2));
    return d.negative ? -cents : cents;
}

} // namespace core
