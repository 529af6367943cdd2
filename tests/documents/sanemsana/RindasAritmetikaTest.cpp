/*
 * Checks the arithmetic of a receiving line in both directions: sums with and without VAT from
 * quantity, price and percentages, and a price back from a typed sum, a currency amount or a
 * markup. The functions that lead back to a price return an empty result when the price is to stay
 * as it is.
 */
#include "documents/sanemsana/RindasAritmetika.h"
#include "platform/core/Error.h"
#include <gtest/gtest.h>

using namespace sanemsana;

namespace {

struct SummuGadijums {
    const char* nosaukums;
    // Filled in the order quantity, price, percentage added to the price, VAT percentage: {-2, 10,
    // 10, 0} gives -2 x 10 x 1.1 = -22.
    LinijasVertibas l;
    QChar atdalitajs;
    const char* bezPvn;
    const char* arPvn;
};

} // namespace

TEST(RindasAritmetika, SummasAbosAtdalitajos) {
    // The sum with VAT is rounded to four decimals before it is printed with seven: 3.3333 x 1.21
    // = 4.033293 is shown as 4.0333000. The text is padded on the left to 15 characters, so the
    // spaces are part of the expectation.
    const SummuGadijums gadijumi[] = {
        {"četras zīmes ar PVN", {3, 1.1111, 0, 21}, '.', "      3.3333000", "      4.0333000"},
        {"komats", {3, 1.1111, 0, 21}, ',', "      3,3333000", "      4,0333000"},
        {"atlaide -100 %", {5, 2, -100, 21}, '.', "      0.0000000", "      0.0000000"},
        {"daudzums 0", {0, 7.5, 10, 21}, ',', "      0,0000000", "      0,0000000"},
        {"uzcenojums un negatīvs daudzums", {-2, 10, 10, 0}, '.', "    -22.0000000", "    -22.0000000"},
        // 0.00125 becomes the even 0.0012 in fixed point
        {"puse uz pāra", {1, 0.00125, 0, 0}, '.', "      0.0012500", "      0.0012000"},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        EXPECT_EQ(SummasTeksts(SummaBezPvn(g.l), g.atdalitajs), QString::fromLatin1(g.bezPvn));
        EXPECT_EQ(SummasTeksts(SummaArPvn(g.l), g.atdalitajs), QString::fromLatin1(g.arPvn));
    }
}

TEST(RindasAritmetika, CenaNoSummasValutasUnPiecenojuma) {
    // typed sum with VAT for quantity 10, VAT 21: price 10, shown back as 121
    const LinijasVertibas l{10, 0, 0, 21};
    // The next line dereferences the result, so an empty one must end the test here.
    ASSERT_TRUE(CenaNoSummasArPvn(u"121", l));
    EXPECT_DOUBLE_EQ(*CenaNoSummasArPvn(u"121", l), 10);
    EXPECT_EQ(SummasTeksts(SummaArPvn({10, 10, 0, 21}), '.'), QStringLiteral("    121.0000000"));
    // either separator typed
    EXPECT_DOUBLE_EQ(*CenaNoSummasBezPvn(u"  4,5 ", {3, 0, 50, 21}), 1);
    // 1 / 3 is rounded to seven decimals.
    EXPECT_DOUBLE_EQ(*CenaNoSummasBezPvn(u"1", {3, 0, 0, 0}), 0.3333333);
    // quantity 0 and -100 % leave the price alone
    EXPECT_FALSE(CenaNoSummasBezPvn(u"10", {0, 1, 0, 21}));
    // -100 % makes the factor 0, and no price could be divided out of the sum.
    EXPECT_FALSE(CenaNoSummasArPvn(u"10", {2, 1, -100, 21}));
    EXPECT_THROW(CenaNoSummasBezPvn(u"abc", {2, 1, 0, 21}), core::Error);

    EXPECT_DOUBLE_EQ(*CenaNoValutas(u"10", 0.9, QStringLiteral("USD")), 9);
    EXPECT_FALSE(CenaNoValutas(u"10", 1, QStringLiteral("USD")));
    EXPECT_FALSE(CenaNoValutas(u"10", 0, QStringLiteral("USD")));
    EXPECT_FALSE(CenaNoValutas(u"10", 0.9, QString()));
    // Unreadable text gives an empty result here, while a typed sum throws.
    EXPECT_FALSE(CenaNoValutas(u"x", 0.9, QStringLiteral("USD")));

    // markup 50 on 2 less 10 % with VAT 21: 1.5 x 2.178 = 3.267 -> 3.27
    EXPECT_DOUBLE_EQ(*PardCenaNoPiecenojuma(u"50", 2, -10, 21, 2), 3.27);
    // The last argument is the number of decimals kept.
    EXPECT_DOUBLE_EQ(*PardCenaNoPiecenojuma(u"50", 2, -10, 21, 3), 3.267);
    EXPECT_FALSE(PardCenaNoPiecenojuma(u"", 2, 0, 21, 2));
    EXPECT_FALSE(PardCenaNoPiecenojuma(u"5x", 2, 0, 21, 2));

    // Cost 1 with VAT is 1.21, and 2.42 is twice that, so the markup is 100 %. A cost of 0, as in
    // the next two checks, gives zeros instead of a division.
    EXPECT_EQ(RealaPiecenojumaTeksts(1, 0, 2.42, 21), QStringLiteral("100.000"));
    EXPECT_EQ(RealaPiecenojumaTeksts(1, -100, 2.42, 21), QStringLiteral("000.000"));
    EXPECT_EQ(RealaPiecenojumaTeksts(0, 0, 2.42, 21), QStringLiteral("000.000"));
}
