#include "platform/core/Decimal.h"
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace core::detail {

Decimal Decimal::fromDouble(double v) {
    Decimal d;
    // NaN and the infinities become zero too.
    if (v == 0 || !std::isfinite(v)) return d;
    d.negative = v < 0;
    char buf[64];
    // One digit before the point and 14 after make 15: 2.675, held in binary slightly below that,
    // prints as 2.67500000000000e+00 and leaves digits "2675", exp 0.
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14);
    std::string s(buf, res.ptr);
    auto e = s.find('e');
    d.exp = std::atoi(s.c_str() + e + 1);
    d.digits = s.substr(0, 1) + s.substr(2, e - 2);
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

void Decimal::round(int decimals, bool halfEven) {
    if (isZero()) return;
    // For 2.675 at 2 places keep is 3: the next digit is a bare 5 and the 7 before it is odd, so
    // both modes give 2.68. For 2.665 half-even stays at 2.66. A negative keep means the value is
    // below half a unit, so it goes to zero.
    const int keep = exp + decimals + 1; // digits that stay
    if (keep >= int(digits.size())) return;
    bool up = false;
    if (keep >= 0) {
        const char next = digits[keep];
        const bool restNonZero = digits.find_first_not_of('0', keep + 1) != std::string::npos;
        const bool lastOdd = keep > 0 && ((digits[keep - 1] - '0') & 1);
        up = next > '5' || (next == '5' && (restNonZero || !halfEven || lastOdd));
        digits.resize(keep);
    } else {
        digits.clear();
    }
    if (up) {
        int i = int(digits.size()) - 1;
        while (i >= 0 && digits[i] == '9') {
            digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++digits[i];
        } else {
            // Every kept digit was 9: 9.996 at 2 places turns "999" into "1000" with exp 1, that
            // is 10.
            digits.insert(digits.begin(), '1');
            ++exp;
        }
        if (keep <= 0) // the carry created the first digit at the rounding place
            exp = -decimals;
    }
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    if (digits.empty()) {
        negative = false;
        exp = 0;
    }
}

std::string Decimal::intDigits() const {
    if (isZero() || exp < 0) return {};
    std::string s = digits.substr(0, std::min<size_t>(digits.size(), exp + 1));
    s.resize(exp + 1, '0');
    return s;
}

// Digits beyond `decimals` are cut, not rounded, so round to that many places first.
std::string Decimal::fracDigits(int decimals) const {
    std::string s(decimals > 0 ? decimals : 0, '0');
    if (isZero()) return s;
    for (int k = 0; k < int(digits.size()); ++k) {
        const int place = exp - k; // power of ten of digit k
        if (place < 0 && -place <= decimals) s[-place - 1] = digits[k];
    }
    return s;
}

double Decimal::toDouble() const {
    if (isZero()) return 0.0;
    std::string s = digits.substr(0, 1);
    if (digits.size() > 1) s += "." + digits.substr(1);
    s += "e" + std::to_string(exp);
    double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return negative ? -v : v;
}

} // namespace core::detail
