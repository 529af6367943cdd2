/*
 * Checks the commands that copy values from one goods card to other goods, move goods between
 * groups and delete a group. Each test works on a card's goods, a second goods in the same group
 * and a third in a sub-group, so it shows at once who is written and who is left. The commands
 * return a number that is compared with the goods or rows expected, and their trace is read from
 * O_OPERACIJAS. Refusals and failures are checked both by the exception and by the stored values
 * and log, which must be unchanged.
 */
#include "Klasifikatori/preces/PrecuGrupasMainas.h"
#include "platform/core/Error.h"
#include "tests/testlib/BibliotekasVide.h"

namespace {

class PrecuGrupasMainas : public BibliotekasVide {
protected:
    int g = 0, apaks = 0, karte = 0, otra = 0, apaksPrece = 0;
    // The base SetUp comes first because the inserts below already use its database.
    void SetUp() override {
        BibliotekasVide::SetUp();
        g = ievietot("INSERT INTO N_PRGRUP (GNOS, ISPARENT) VALUES ('Dzērieni', 0)");
        apaks = ievietot("INSERT INTO N_PRGRUP (GNOS, ISPARENT) VALUES ('Sulas', :G)", {{"G", g}});
        // One statement for all three goods, so they differ only in name, group and first price.
        // The equal start values (markup 3, minimum 1, extra groups 1) make a later change easy to
        // see.
        const QString sql =
            "INSERT INTO N_KLPREC (GNOS, ISPRGRUPA, PIECEN1, PIECEN16, PARDCENA1, PARDCENA2, "
            "MINCENA, ISPAPILDGRUP1, ISPAPILDGRUP2, ISPAPILDGRUP3) VALUES (:N, :G, 3, 4, :C1, "
            "7, 1, 1, 1, 1)";
        karte = ievietot(sql, {{"N", "Karte"}, {"G", g}, {"C1", 10.0}});
        // The first price is left NULL here, to show what a command makes of an empty price.
        otra = ievietot(sql, {{"N", "Otra"}, {"G", g}, {"C1", db::Value()}});
        apaksPrece = ievietot(sql, {{"N", "Apakš"}, {"G", apaks}, {"C1", 30.0}});
        // Committed so that a command which rolls back undoes its own work and not these rows.
        commit();
    }
    // NULL reads as -1, so a field a command wrote as 0 can be told from one it never touched.
    // PIECEN2, which SetUp does not fill, gives -1 before the markups are copied and 0 after.
    double lauks(const QString& kol, int prece) {
        return skaitlis(QString("SELECT COALESCE(%1, -1) FROM N_KLPREC WHERE ISN = :K").arg(kol),
                        {{"K", prece}});
    }
    // Without a goods the condition :K = 0 holds for every row, so all goods are counted. With
    // one, both ISN_BAZE and ISPRECE must name it.
    double zurnals(const QString& piezime, int prece = 0) {
        return skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'L' AND BAZE = 'N_KLPREC' AND "
                        "PIEZIMES = :P AND (:K = 0 OR (ISN_BAZE = :K AND ISPRECE = :K))",
                        {{"P", piezime}, {"K", prece}});
    }
    // The source of a command: the card's goods, its group and whether the user has the right,
    // which only the refusal test sets to false.
    GrupasKomandasAvots avots(bool ties = true) { return {karte, g, ties}; }
};

TEST_F(PrecuGrupasMainas, MarkupsGoToTheOtherGoodsOfTheGroupOnly) {
    std::array<double, 16> piecen{};
    piecen[0] = 25;
    piecen[15] = 9; // the rest empty on the card: written as 0
    // The group holds two goods and the card's own is left out, so one is written. Index 0 is
    // PIECEN1 and index 15 is PIECEN16.
    EXPECT_EQ(KopetPiecenojumusGrupai(d, c(), avots(), piecen), 1);
    EXPECT_DOUBLE_EQ(lauks("PIECEN1", otra), 25);
    EXPECT_DOUBLE_EQ(lauks("PIECEN16", otra), 9);
    EXPECT_DOUBLE_EQ(lauks("PIECEN2", otra), 0);
    EXPECT_DOUBLE_EQ(lauks("PIECEN1", karte), 3);      // the card's own goods is not written
    EXPECT_DOUBLE_EQ(lauks("PIECEN1", apaksPrece), 3); // a sub-group keeps its own
    EXPECT_EQ(zurnals("Kopēts piecenojums visai preču grupai", otra), 1);
    EXPECT_EQ(zurnals("Kopēts piecenojums visai preču grupai"), 1);
    // a group with only the card's goods: nothing changes, nothing logged
    izpildit("UPDATE N_KLPREC SET ISPRGRUPA = :A WHERE ISN = :K", {{"A", apaks}, {"K", otra}});
    EXPECT_EQ(KopetPiecenojumusGrupai(d, c(), avots(), piecen), 0);
    EXPECT_EQ(zurnals("Kopēts piecenojums visai preču grupai"), 1);
}

TEST_F(PrecuGrupasMainas, SalePriceToMinimumReadsStoredPrices) {
    // Unlike the markups, this command also writes the card's own goods, hence 2. The last
    // argument picks the price column: 1 reads PARDCENA1, 2 reads PARDCENA2, and 4 is refused.
    EXPECT_EQ(KopetPardCenuUzMinCenu(d, c(), avots(), 1), 2);
    EXPECT_DOUBLE_EQ(lauks("MINCENA", karte), 10); // stored, whatever the card edits
    EXPECT_DOUBLE_EQ(lauks("MINCENA", otra), 0);   // no price: 0
    EXPECT_DOUBLE_EQ(lauks("MINCENA", apaksPrece), 1);
    EXPECT_EQ(zurnals("Kopēts PARDCENA uz MINCENA visai preču grupai"), 2);
    EXPECT_EQ(KopetPardCenuUzMinCenu(d, c(), avots(), 2), 2);
    // PARDCENA2 is 7 on every goods, so the second run replaces the 0 that came from the empty
    // first price.
    EXPECT_DOUBLE_EQ(lauks("MINCENA", otra), 7);
    EXPECT_THROW(KopetPardCenuUzMinCenu(d, c(), avots(), 4), core::Error);
}

TEST_F(PrecuGrupasMainas, ExtraGroupsNeedAllThree) {
    EXPECT_FALSE(PapildgrupuKopesanasKluda(1, 0, 5).isEmpty());
    // The same lack that the check reports as a text stops the command with an exception, and the
    // goods keep their old extra groups.
    EXPECT_THROW(KopetPapildgrupasGrupai(d, c(), avots(), 4, 0, 6), core::Error);
    EXPECT_DOUBLE_EQ(lauks("ISPAPILDGRUP1", otra), 1);
    EXPECT_EQ(KopetPapildgrupasGrupai(d, c(), avots(), 4, 5, 6), 2);
    for (int p : {karte, otra}) {
        EXPECT_DOUBLE_EQ(lauks("ISPAPILDGRUP1", p), 4);
        EXPECT_DOUBLE_EQ(lauks("ISPAPILDGRUP3", p), 6);
    }
    EXPECT_DOUBLE_EQ(lauks("ISPAPILDGRUP2", apaksPrece), 1);
    EXPECT_EQ(zurnals("Kopēts PREČU PAP.GRUPAS visām šīs grupas precēm", karte), 1);
    // Two goods were written but there is a single log row, under the card's goods. The markups
    // and prices are logged per goods instead.
    EXPECT_EQ(zurnals("Kopēts PREČU PAP.GRUPAS visām šīs grupas precēm"), 1);
}

TEST_F(PrecuGrupasMainas, MinimumsOverwriteOrAddAndKeepOtherDepartments) {
    const int n1 = nodala(), n2 = nodala(), n3 = nodala();
    const auto min = [&](int p, int n, const db::Value& d, const db::Value& m) {
        izpildit("INSERT INTO O_MINIMUMI (ISPRECE, ISNODALA, DAUDZUMS, MAKSIMUMS) VALUES (:P, :N, :D, :M)",
                 {{"P", p}, {"N", n}, {"D", d}, {"M", m}});
    };
    // The card has departments n1 and n2, the other goods n1 and n3. That covers one row to
    // overwrite, one to add and one to leave.
    min(karte, n1, 5.0, 10.0);
    min(karte, n2, db::Value(), 3.0);
    min(otra, n1, 1.0, 1.0);
    min(otra, n3, 7.0, 8.0);
    EXPECT_EQ(KopetMinimumusGrupai(d, c(), avots()), 2);
    const auto rinda = [&](int p, int n) {
        // Packs the row count, quantity and maximum into one number: one row with 5 and 10 gives
        // 1000 + 50 + 10 = 1060. A duplicate row would push it past 2000, and a quantity left NULL
        // would make the whole sum NULL.
        return skaitlis("SELECT COUNT(*) * 1000 + SUM(DAUDZUMS) * 10 + SUM(MAKSIMUMS) FROM O_MINIMUMI "
                        "WHERE ISPRECE = :P AND ISNODALA = :N",
                        {{"P", p}, {"N", n}});
    };
    EXPECT_DOUBLE_EQ(rinda(otra, n1), 1000 + 50 + 10);
    EXPECT_DOUBLE_EQ(rinda(otra, n2), 1000 + 0 + 3);  // added, an empty minimum as 0
    EXPECT_DOUBLE_EQ(rinda(otra, n3), 1000 + 70 + 8); // a department the card lacks stays
    EXPECT_DOUBLE_EQ(rinda(karte, n1), 1000 + 50 + 10);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_MINIMUMI WHERE ISPRECE = :P", {{"P", apaksPrece}}), 0);
    EXPECT_EQ(zurnals("Kopēts MIN un MAX visām šīs grupas precēm", karte), 1);
}

TEST_F(PrecuGrupasMainas, RefusedWithoutTheRightAndWholeOrNothing) {
    std::array<double, 16> piecen{};
    piecen[0] = 50;
    // Each command gets valid values, so the missing right is the reason left for refusing. The
    // empty log afterwards shows that not even an attempt is recorded.
    EXPECT_THROW(KopetPiecenojumusGrupai(d, c(), avots(false), piecen), core::Error);
    EXPECT_THROW(KopetPardCenuUzMinCenu(d, c(), avots(false), 1), core::Error);
    EXPECT_THROW(KopetPapildgrupasGrupai(d, c(), avots(false), 2, 2, 2), core::Error);
    EXPECT_THROW(KopetMinimumusGrupai(d, c(), avots(false)), core::Error);
    EXPECT_THROW(KopetCenasPapildgrupai(d, c(), avots(false), 5, {}), core::Error);
    EXPECT_THROW(MainitPrecuGrupu(d, c(), {otra}, apaks, false), core::Error);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS"), 0);
    EXPECT_DOUBLE_EQ(lauks("PIECEN1", otra), 3);

    // a failing row undoes the rows and log rows written before it
    const int tresa =
        ievietot("INSERT INTO N_KLPREC (GNOS, ISPRGRUPA, PIECEN1) VALUES ('Kļūda', :G, 3)", {{"G", g}});
    // Dividing by zero makes every update of the one goods named 'Kļūda' fail, while the other
    // goods of the group update normally. The trigger is committed before use, as Firebird puts
    // such changes in force at commit.
    izpildit("CREATE TRIGGER PGM_KLUDA FOR N_KLPREC BEFORE UPDATE AS BEGIN IF (NEW.GNOS = 'Kļūda') THEN "
             "NEW.PIECEN2 = 1 / 0; END");
    commit();
    EXPECT_ANY_THROW(KopetPiecenojumusGrupai(d, c(), avots(), piecen));
    EXPECT_ANY_THROW(KopetPardCenuUzMinCenu(d, c(), avots(), 1));
    EXPECT_DOUBLE_EQ(lauks("PIECEN1", otra), 3);
    EXPECT_DOUBLE_EQ(lauks("MINCENA", karte), 1);
    EXPECT_DOUBLE_EQ(lauks("PIECEN1", tresa), 3);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS"), 0);
}

TEST_F(PrecuGrupasMainas, PricesToTheSameFirstExtraGroup) {
    const int pg = ievietot("INSERT INTO N_PAPILDGRUP1 (GNOS) VALUES ('Akcija')");
    // All three goods share the extra group, although one of them sits in another goods group.
    // PARDCENA14 gets a value of its own to show that copying stops at the thirteenth price.
    izpildit("UPDATE N_KLPREC SET ISPAPILDGRUP1 = :PG, PARDCENA14 = 14 WHERE ISN IN (:A, :B, :C)",
             {{"PG", pg}, {"A", karte}, {"B", otra}, {"C", apaksPrece}});
    // Index i holds 100 + i and belongs to PARDCENA(i + 1), so the last one, 112, must land in
    // PARDCENA13.
    std::array<double, 13> cenas{};
    for (int i = 0; i < 13; ++i)
        cenas[size_t(i)] = 100 + i;
    // 1 is "none": it would overwrite every goods without an extra group
    EXPECT_THROW(KopetCenasPapildgrupai(d, c(), avots(), 1, cenas), core::Error);
    EXPECT_THROW(KopetCenasPapildgrupai(d, c(), avots(), 0, cenas), core::Error);
    // The goods are chosen by extra group alone, and the card's own is left out: two of the three
    // are written, each with its own log row.
    EXPECT_EQ(KopetCenasPapildgrupai(d, c(), avots(), pg, cenas), 2); // a sub-group's goods too
    for (int p : {otra, apaksPrece}) {
        EXPECT_DOUBLE_EQ(lauks("PARDCENA1", p), 100);
        EXPECT_DOUBLE_EQ(lauks("PARDCENA13", p), 112);
        EXPECT_DOUBLE_EQ(lauks("PARDCENA14", p), 14);
        EXPECT_EQ(zurnals("Kopēta pārdošanas cena ar vienādu 1. pap.grupu", p), 1);
    }
    EXPECT_DOUBLE_EQ(lauks("PARDCENA1", karte), 10);
    EXPECT_EQ(zurnals("Kopēta pārdošanas cena ar vienādu 1. pap.grupu", karte), 0);
}

TEST_F(PrecuGrupasMainas, RememberedGoodsMoveWithALogRowEach) {
    // The check gives a text for an empty list of goods and for a group of 0; either alone is
    // enough.
    EXPECT_FALSE(PrecuGrupasMainasKluda({}, g).isEmpty());
    EXPECT_FALSE(PrecuGrupasMainasKluda({otra}, 0).isEmpty());
    EXPECT_EQ(MainitPrecuGrupu(d, c(), {karte, otra}, apaks, true), 2);
    EXPECT_DOUBLE_EQ(lauks("ISPRGRUPA", otra), apaks);
    // twice, to two groups: both times
    EXPECT_EQ(MainitPrecuGrupu(d, c(), {karte, otra}, 1, true), 2);
    EXPECT_DOUBLE_EQ(lauks("ISPRGRUPA", karte), 1);
    EXPECT_EQ(zurnals("Mainīta preču grupa", otra), 2);
    // The log keeps the old and the new group of each move, so the second one reads from the
    // sub-group's ISN to 1.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE ISPRECE = :K AND PIEZIMES2 = :T",
                       {{"K", karte}, {"T", QString("ISPRGRUPA:%1->1 | ").arg(apaks)}}),
              1);
}

TEST_F(PrecuGrupasMainas, GroupDeleteRules) {
    // The checks run before any delete: group 1 is reserved, and a group with sub-groups is
    // refused. The third result is empty although apaks still has a goods in it, because that case
    // is left to the database.
    EXPECT_EQ(PrGrupasDzesanasKluda(c(), 1), "Tas ir sistēmas parametrs, labot nevar !!!");
    EXPECT_EQ(PrGrupasDzesanasKluda(c(), g), "Dzēst nedrīkst, dotajai grupai ir apakšgrupas !!!");
    EXPECT_TRUE(PrGrupasDzesanasKluda(c(), apaks).isEmpty());
    // a group goods still name is refused by the database, nothing written
    EXPECT_ANY_THROW(DzestPrGrupu(d, c(), apaks, "Sulas"));
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_PRGRUP WHERE ISN = :G", {{"G", apaks}}), 1);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS"), 0);
    // With its only goods gone, the same call that was refused above goes through.
    izpildit("DELETE FROM N_KLPREC WHERE ISN = :K", {{"K", apaksPrece}});
    DzestPrGrupu(d, c(), apaks, "Sulas");
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_PRGRUP WHERE ISN = :G", {{"G", apaks}}), 0);
    // The log row carries the group's name in NUMURS, which can no longer be looked up once the
    // group itself is deleted.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'D' AND BAZE = 'N_PRGRUP' AND "
                       "ISN_BAZE = :G AND NUMURS = 'Sulas'",
                       {{"G", apaks}}),
              1);
}

} // namespace
