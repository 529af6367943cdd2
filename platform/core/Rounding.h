#pragma once

namespace core {

// Both roundings work on the value's 15 significant decimal digits, so a value
// written 2.675 is a true half although its binary form lies just below it.
// NaN and infinities come back unchanged; a result of zero is +0.

// Half to even: money and every rounding to "the even neighbour" (0.125 -> 0.12, 2.5 -> 2).
double roundHalfEven(double value, int decimals);
// Half away from zero: the number masks and "a half rounds up" (0.125 -> 0.13, -2.5 -> -3).
double roundHalfAway(double value, int decimals);
// Money: 2 decimals, half to even.
inline double roundMoney(double value) {
    return roundHalfEven(value, 2);
}

} // namespace core
