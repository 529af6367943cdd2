#include "common/stock/PieejamieAtlikumi.h"
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using A = PieejamieAtlikumi::Atslega;

// Each key is read once, at its first question or all at once in the goods' order; what the lines
// take comes off what was read, also when a line took before its key was asked for.
TEST(PieejamieAtlikumi, ReadsEachKeyOnceAndCountsWhatTheLinesTake) {
    std::vector<A> lasitas;
    PieejamieAtlikumi p([&](const A& k) {
        lasitas.push_back(k);
        return 10.0 * k.prece + k.sertifikats;
    });
    p.nolasit({{3}, {1, 0, 2}, {3}, {1}});
    EXPECT_EQ(lasitas, (std::vector<A>{{1}, {1, 0, 2}, {3}}));
    EXPECT_EQ(p.panemt({1}, 4), 6);
    EXPECT_EQ(p.panemt({1}, 2.5), 3.5);
    EXPECT_EQ(p.ir({1}), 3.5);
    EXPECT_EQ(p.nolasitais({1}), 10);
    EXPECT_EQ(p.ir({1, 0, 2}), 12); // a certificate's stock apart from the goods' whole stock
    EXPECT_FALSE(p.nolasits({2, 5}));
    EXPECT_EQ(p.ir({2, 5}), 20); // read lazily, department in the key
    EXPECT_EQ(p.panemt({2, 5}, 30), -10);
    EXPECT_EQ(lasitas.size(), 4u);
    p.nolasit({{2, 5}, {1}});
    EXPECT_EQ(lasitas.size(), 4u);
}

TEST(PieejamieAtlikumi, StockGivenWithTheLinesKeepsTheFirst) {
    PieejamieAtlikumi p;
    p.zinams({7}, 5);
    p.zinams({7}, 99);
    EXPECT_EQ(p.panemt({7}, 2), 3);
    EXPECT_THROW(p.ir({8}), std::logic_error);
}

} // namespace
