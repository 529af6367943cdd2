/*
 * Checks small helpers that join SQL conditions, split text to a maximum length, name reverse VAT
 * codes and collect a goods group's ancestors. The first three work on values alone, while the
 * ancestor chain is read from group rows inserted by its test.
 */
#include "common/data/Atlase.h"
#include "platform/core/Error.h"
#include "tests/testlib/Biblioteka2Fixture.h"

TEST(Atlase, VeidotAtlasesWhereJoinsTheGivenConditions) {
    using db::Op;
    const db::ColumnList kol{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("K")};
    const db::Condition a = db::Condition().add("A", Op::Equal, {1});
    const db::Condition b = db::Condition().add("B", Op::In, {2});
    // The empty condition in the middle is skipped without leaving a stray AND. In sql() the
    // equality becomes a named parameter while the IN list is written out.
    EXPECT_EQ(VeidotAtlasesWhere({a, {}, b}).sql(kol), "A = :ATL1 AND B IN (2)");
    EXPECT_TRUE(VeidotAtlasesWhere({{}, {}, {}}).isEmpty());
    EXPECT_EQ(VeidotAtlasesWhere({{}, db::Condition().add("K", Op::Equal, {11})}).text(), "K = 11");
    // a joined condition still refuses a column its query does not offer
    EXPECT_THROW(VeidotAtlasesWhere({a, db::Condition().add("C", Op::Equal, {1})}).sql(kol), core::Error);
}

TEST(Atlase, AplauztTekstuCutsBeforeTheMaximum) {
    struct Gadijums {
        QString teksts;
        int maks;
        QString pirma, atlikums;
    } gadijumi[] = {
        {"abc def ghi", 8, "abc", "def ghi"}, // the blank right at the maximum is not used
        {"abcdefghijk", 5, "abcde", "fghijk"}, {"abc", 3, "abc", ""}, {"ab cd", 10, "ab cd", ""},
        {"ab cdef", 4, "ab", "cdef"},
    };
    for (const auto& g : gadijumi) {
        // The remainder starts as "x" so that a call with nothing left over must clear it, as with
        // "abc" and a maximum of 3.
        QString atl = "x";
        EXPECT_EQ(AplauztTekstu(g.teksts, g.maks, atl), g.pirma) << g.teksts.toStdString();
        EXPECT_EQ(atl, g.atlikums) << g.teksts.toStdString();
    }
}

// Codes 1 to 9 get the R prefix; the neighbours 0 and 10 and a negative one give an empty string.
TEST(Atlase, PVNReversaKods) {
    EXPECT_EQ(PVNReversaKods(1), "R1");
    EXPECT_EQ(PVNReversaKods(9), "R9");
    EXPECT_EQ(PVNReversaKods(0), "");
    EXPECT_EQ(PVNReversaKods(10), "");
    EXPECT_EQ(PVNReversaKods(-1), "");
}

using AtlaseDb = Biblioteka2Db;

TEST_F(AtlaseDb, GrupasVecakiCollectsTheChainOnce) {
    exec("INSERT INTO N_PRGRUP (ISN, ISPARENT, GNOS) VALUES (5, 0, 'Augšā')");
    exec("INSERT INTO N_PRGRUP (ISN, ISPARENT, GNOS) VALUES (6, 5, 'Vidū')");
    exec("INSERT INTO N_PRGRUP (ISN, ISPARENT, GNOS) VALUES (7, 6, 'Apakšā')");
    // A NULL parent ends the chain like parent 0, hence "8,0" below.
    exec("INSERT INTO N_PRGRUP (ISN, ISPARENT, GNOS) VALUES (8, NULL, 'Bez vecāka')");
    // A group that is its own parent would loop forever if collected keys were not checked; the
    // walk stops at "9", without reaching 0.
    exec("INSERT INTO N_PRGRUP (ISN, ISPARENT, GNOS) VALUES (9, 9, 'Pats sev')");
    EXPECT_EQ(GrupasVecaki(c(), 5, ""), "5,0");
    EXPECT_EQ(GrupasVecaki(c(), 7, ""), "7,6,5,0");
    EXPECT_EQ(GrupasVecaki(c(), 7, "6,5,0"), "7"); // the rest of the chain was collected before
    EXPECT_EQ(GrupasVecaki(c(), 5, "5,0"), "");
    EXPECT_EQ(GrupasVecaki(c(), 8, ""), "8,0");
    EXPECT_EQ(GrupasVecaki(c(), 9, ""), "9");
    EXPECT_EQ(GrupasVecaki(c(), 99, ""), "99");        // a group that does not exist
    EXPECT_EQ(GrupasVecaki(c(), 6, "16,50"), "6,5,0"); // membership is by element, not by text
}
