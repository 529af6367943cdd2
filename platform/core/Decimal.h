#pragma once
#include <string>

namespace core::detail {

// A double as the user sees it: its first 15 significant decimal digits.
// Rounding on these digits, not on the binary value, makes 2.675 a true half.
struct Decimal {
    bool negative = false;
    std::string digits; // no leading or trailing zeros; empty means zero
    int exp = 0;        // value = d1.d2d3... * 10^exp

    static Decimal fromDouble(double v);
    bool isZero() const { return digits.empty(); }
    // Rounds to `decimals` places; a zero result loses its sign.
    void round(int decimals, bool halfEven);
    // Integer digits without sign ("" when the value is below 1).
    std::string intDigits() const;
    // Exactly `decimals` digits after the point.
    std::string fracDigits(int decimals) const;
    double toDouble() const;
};

} // namespace core::detail
