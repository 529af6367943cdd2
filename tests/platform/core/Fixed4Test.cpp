/*
 * Checks a decimal number held as an integer count of ten-thousandths: its rounding from doubles
 * and in arithmetic, its text, and the summing of amounts stored as doubles.
 */
#include "platform/core/Fixed4.h"
#include "platform/core/Error.h"
#include <gtest/gtest.h>
#include <vector>

using core::Fixed4;

TEST(Fixed4, NoapalosanaUnDalisana) {
    const struct {
        double v;
        qint64 raw;
    } konversijas[] = {{1.00005, 10000}, {1.00015, 10002}, {-1.00005, -10000}, {4.033293, 40333}, {0, 0}};
    for (const auto& k : konversijas)
        EXPECT_EQ(Fixed4::fromDouble(k.v).raw(), k.raw) << k.v;
    // products round halves to even, quotients truncate toward zero
    EXPECT_EQ((Fixed4::fromRaw(5) * Fixed4::fromDouble(1)).raw(), 5);
    // Half of one unit is 0.5 and goes to the even 0; the next line's 1.5 goes to 2.
    EXPECT_EQ((Fixed4::fromRaw(1) * Fixed4::fromRaw(5000)).raw(), 0);
    EXPECT_EQ((Fixed4::fromRaw(3) * Fixed4::fromRaw(5000)).raw(), 2);
    EXPECT_EQ((Fixed4::fromDouble(1) / Fixed4::fromDouble(3)).raw(), 3333);
    EXPECT_EQ((Fixed4::fromDouble(-2) / Fixed4::fromDouble(3)).raw(), -6666);
    EXPECT_THROW(Fixed4::fromDouble(1) / Fixed4{}, core::Error);
    // 1e15 would need a raw value of 1e19, past the 64-bit limit of about 9.22e18.
    EXPECT_THROW(Fixed4::fromDouble(1e15), core::Error);
}

TEST(Fixed4, TekstsUnSaglabatuSumma) {
    // Text also rounds halves to even: 12350 is 123.5 hundredths and gives 1.24, 12250 is 122.5
    // and gives 1.22. A negative that rounds to zero loses its minus sign.
    const struct {
        qint64 raw;
        int zimes;
        const char* teksts;
    } teksti[] = {{12345, 2, "1.23"},   {12350, 2, "1.24"}, {12250, 2, "1.22"},
                  {-12350, 2, "-1.24"}, {-50, 2, "0.00"},   {-150, 2, "-0.02"},
                  {5000, 0, "0"},       {15000, 0, "2"},    {1234567890000, 2, "123456789.00"},
                  {7, 4, "0.0007"}};
    for (const auto& t : teksti)
        EXPECT_EQ(Fixed4::fromRaw(t.raw).toText(t.zimes), QString::fromLatin1(t.teksts)) << t.raw;
    EXPECT_EQ(Fixed4::fromRaw(12345).toText(4, u','), QStringLiteral("1,2345"));
    // Four decimals are all the value holds, so asking for a fifth throws.
    EXPECT_THROW(Fixed4::fromRaw(1).toText(5), core::Error);

    // each amount as it is written (2.675 is a half by its digits), summed without drift
    EXPECT_EQ(core::storedAmount(2.675).toText(2), QStringLiteral("2.68"));
    const struct {
        std::vector<double> summas;
        qint64 raw;
    } summas[] = {{std::vector<double>(1000, 0.01), 100000},
                  {std::vector<double>(10, 0.1), 10000},
                  {{0.1, 0.2, -0.3}, 0}};
    for (const auto& k : summas) {
        double dubults = 0;
        for (double x : k.summas)
            dubults += x;
        // Guards the test itself: if the plain double sum were exact, the check below would not
        // show that sumStored avoids drift.
        ASSERT_NE(dubults * 10000, double(k.raw)); // the doubles' own sum drifts
        EXPECT_EQ(core::sumStored(k.summas, [](double x) { return x; }).raw(), k.raw);
    }
}
