#pragma once
#include <QtGlobal>

namespace core {

// Both roundings work on the value's 15 significant decimal digits, so a value
// written 2.675 is a true half although its binary form lies just below it.
// NaN and infinities come back unchanged; a result of zero is +0.

// Half to even: money and every rounding to "the even neighbour" (0.125 -> 0.12, 2.5 -> 2).
double roundHalfEven(double value, int decimals);
// Half away from zero: the number masks and "a half rounds up" (0.125 -> 0.13, -2.5 -> -3).
double roundHalfAway(double value, int decimals);

// The money rule: 2 decimals, half to even on the decimal digits. Every money total,
// the money masks and the database's ROUND_MONEY agree with it (the amounts in words
// round a half cent up, by their own rule).
inline double roundMoney(double value) {
    return roundHalfEven(value, 2);
}
// The amount in whole cents by the money rule (-2.675 -> -268). Throws core::Error for
// NaN, infinity and amounts beyond 9e16.
qint64 moneyCents(double value);
// Money is compared in cents, never with a floating tolerance.
inline bool sameMoney(double a, double b) {
    return moneyCents(a) == moneyCents(b);
}

} // namespace core
