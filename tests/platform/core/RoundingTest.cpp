/*
 * Pins the two rounding rules, half to even and half away from zero, and the money functions built
 * on the first. Both work on a number's decimal digits, so binary noise does not decide a half.
 * Results are compared exactly, which means that a rounded value must be the very double its
 * literal gives.
 */
#include "platform/core/Rounding.h"
#include "platform/core/Error.h"
#include <cmath>
#include <gtest/gtest.h>

namespace {
// One input with the result of each rule; the two differ only at a half.
struct RoundCase {
    double value;
    int decimals;
    double halfEven;
    double halfAway;
};

// For 2.665 the half lies between 2.66 and 2.67: half to even keeps the 6, half away goes up to
// 2.67. For 2.675 the even digit is the upper one, so both rules give 2.68.
const RoundCase kRoundCases[] = {
    {2.675, 2, 2.68, 2.68}, // binary value lies just below the half
    {2.665, 2, 2.66, 2.67},
    {0.125, 2, 0.12, 0.13}, // exact binary half
    {0.135, 2, 0.14, 0.14},
    {1.005, 2, 1.00, 1.01},
    {1.015, 2, 1.02, 1.02},
    {-2.675, 2, -2.68, -2.68},
    {-0.125, 2, -0.12, -0.13},
    {-1.005, 2, -1.00, -1.01},
    {0.5, 0, 0, 1},
    {1.5, 0, 2, 2},
    {2.5, 0, 2, 3},
    {-2.5, 0, -2, -3},
    {0.0049, 2, 0, 0},
    {0.005, 2, 0, 0.01},
    {0.015, 2, 0.02, 0.02},
    {9.995, 2, 10.0, 10.0}, // carry through every digit
    {99.5, 0, 100, 100},
    {1234567.125, 2, 1234567.12, 1234567.13},
    {0.1 + 0.2, 2, 0.3, 0.3},
    {1.1 * 3, 1, 3.3, 3.3},
    {12.34567, 4, 12.3457, 12.3457},
    {0.00000045, 7, 0.0000004, 0.0000005},
    {123.456, 0, 123, 123},
    {5, 2, 5, 5},
};
} // namespace

TEST(Rounding, HalfEvenAndHalfAwayOverDecimalDigits) {
    for (const auto& c : kRoundCases) {
        SCOPED_TRACE(testing::Message() << c.value << " to " << c.decimals);
        EXPECT_EQ(core::roundHalfEven(c.value, c.decimals), c.halfEven);
        EXPECT_EQ(core::roundHalfAway(c.value, c.decimals), c.halfAway);
    }
    EXPECT_EQ(core::roundMoney(0.125), 0.12);
}

// The sign bit is tested because -0.0 compares equal to 0.0, yet could be printed with a minus.
TEST(Rounding, ZeroIsPositiveAndNonFiniteUnchanged) {
    EXPECT_FALSE(std::signbit(core::roundHalfEven(-0.001, 2)));
    EXPECT_FALSE(std::signbit(core::roundHalfAway(-0.004, 2)));
    EXPECT_TRUE(std::isnan(core::roundHalfEven(NAN, 2)));
    EXPECT_EQ(core::roundHalfAway(INFINITY, 2), INFINITY);
}

// Near 1234567890 doubles lie about 0.0000002 apart, so an eighth decimal is finer than the number
// itself and rounding there must not shift it.
TEST(Rounding, PlacesBeyondDoublePrecisionKeepTheValue) {
    const double v = 1234567890.123456789;
    EXPECT_EQ(core::roundHalfEven(v, 8), v);
    EXPECT_EQ(core::roundHalfEven(1e300, 2), 1e300);
    EXPECT_EQ(core::roundHalfAway(1.5e-300, 2), 0.0);
}

TEST(Rounding, MoneyInCents) {
    // Ties go to the even cent, with the sign kept aside: 12.5 cents give 12 and -12.5 give -12.
    const struct {
        double value;
        qint64 cents;
    } cases[] = {{2.675, 268},
                 {2.665, 266},
                 {0.125, 12},
                 {-0.125, -12},
                 {-2.675, -268},
                 {0.1 + 0.2, 30},
                 {-0.004, 0},
                 {1e12 + 0.125, 100000000000012},
                 {1e15, 100000000000000000},
                 {12.3, 1230}};
    for (const auto& c : cases)
        EXPECT_EQ(core::moneyCents(c.value), c.cents) << c.value;
    // the same money whatever the binary noise, a cent apart is not
    EXPECT_TRUE(core::sameMoney(0.1 + 0.2, 0.3));
    // Amounts are compared as whole cents: 2.675 and 2.68 are both 268, while 2.665 gives 266
    // against 267.
    EXPECT_TRUE(core::sameMoney(2.675, 2.68));
    EXPECT_FALSE(core::sameMoney(2.665, 2.67));
    EXPECT_FALSE(core::sameMoney(10.00, 10.01));
    EXPECT_THROW(core::moneyCents(NAN), core::Error);
    // 1e17 would be 1e19 cents, above the 64-bit limit of about 9.2e18, so it throws; 1e15 in the
    // table still fits.
    EXPECT_THROW(core::moneyCents(1e17), core::Error);
}
