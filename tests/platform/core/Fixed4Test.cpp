#include "platform/core/Fixed4.h"
#include "platform/core/Error.h"
#include <gtest/gtest.h>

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
    EXPECT_EQ((Fixed4::fromRaw(1) * Fixed4::fromRaw(5000)).raw(), 0);
    EXPECT_EQ((Fixed4::fromRaw(3) * Fixed4::fromRaw(5000)).raw(), 2);
    EXPECT_EQ((Fixed4::fromDouble(1) / Fixed4::fromDouble(3)).raw(), 3333);
    EXPECT_EQ((Fixed4::fromDouble(-2) / Fixed4::fromDouble(3)).raw(), -6666);
    EXPECT_THROW(Fixed4::fromDouble(1) / Fixed4{}, core::Error);
    EXPECT_THROW(Fixed4::fromDouble(1e15), core::Error);
}
