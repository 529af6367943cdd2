#pragma once
#include <QtGlobal>

namespace core {

// An exact number with four decimals, held as whole ten-thousandths. Converting a double and every
// product round to the nearest ten-thousandth, halves to even; a quotient truncates toward zero.
// Values beyond about 9e14 throw core::Error.
class Fixed4 {
public:
    constexpr Fixed4() = default;
    static Fixed4 fromDouble(double value);
    static constexpr Fixed4 fromRaw(qint64 raw) {
        Fixed4 f;
        f.m_raw = raw;
        return f;
    }
    constexpr qint64 raw() const { return m_raw; }
    double toDouble() const { return double(m_raw) / 10000.0; }

    friend Fixed4 operator+(Fixed4 a, Fixed4 b);
    friend Fixed4 operator-(Fixed4 a, Fixed4 b);
    friend Fixed4 operator*(Fixed4 a, Fixed4 b);
    // Throws core::Error on division by zero.
    friend Fixed4 operator/(Fixed4 a, Fixed4 b);
    friend constexpr bool operator==(Fixed4 a, Fixed4 b) { return a.m_raw == b.m_raw; }

private:
    qint64 m_raw = 0;
};

} // namespace core
