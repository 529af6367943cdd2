#pragma once
#include <QChar>
#include <QString>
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
    // The value with `decimals` (0 to 4) places, rounded half to even, no grouping: -1234.5 -> "-1234.50".
    QString toText(int decimals, QChar point = u'.') const;

    friend Fixed4 operator+(Fixed4 a, Fixed4 b);
    friend Fixed4 operator-(Fixed4 a, Fixed4 b);
    friend Fixed4 operator*(Fixed4 a, Fixed4 b);
    // Throws core::Error on division by zero.
    friend Fixed4 operator/(Fixed4 a, Fixed4 b);
    friend constexpr bool operator==(Fixed4 a, Fixed4 b) { return a.m_raw == b.m_raw; }

private:
    qint64 m_raw = 0;
};

// A stored amount as a file writes it: `decimals` places by the money rule (half to even on its
// decimal digits).
Fixed4 storedAmount(double value, int decimals = 2);

// The exact sum of stored amounts, each taken as storedAmount writes it, so a total written beside its
// lines always equals the sum a receiver makes of them. `amount` gives an item's stored value.
template <class Range, class Amount> Fixed4 sumStored(const Range& items, Amount amount, int decimals = 2) {
    Fixed4 s;
    for (const auto& i : items)
        s = s + storedAmount(amount(i), decimals);
    return s;
}

} // namespace core
