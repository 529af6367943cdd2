/*
 * Sets a new logistics or bonus percent on the goods of one supplier and follows it through the
 * values that hang on it. The net price is worked out first, price 1 and price 2 follow by their
 * formulas, and the markups are then measured over the new price 2. The fixture gives goods that
 * go through this whole chain, goods that drop out of a part of it and one item of another
 * supplier; the tests then try a full run, a stopped one and one without the right.
 */
#include "Klasifikatori/preces/PiegadatajaProcenti.h"
#include "platform/core/Cancelled.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "tests/testlib/BibliotekasVide.h"

namespace {

class PiegadatajaProcentiTest : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        kl = ievietot("INSERT INTO N_KLIENT (GNOS) VALUES ('Piegādātājs')");
        cits = ievietot("INSERT INTO N_KLIENT (GNOS) VALUES ('Cits')");
        //            supplier newiep drn bonus transp  price2 price3 price4
        a = precu(kl, 10, 0, 2, 0, 0, 29.4, 0);
        b = precu(kl, 10, 3, 1, 0.5, 0, 0, 0);
        // With no new purchase price there is no base for a percent, so the net price comes down
        // to the fixed transport amount.
        nulle = precu(kl, 0, 0, 0, 1, 5, 6, 7);
        dalitajs = precu(kl, 10, 0, 0, 0, 0, 9, 9); // price 2 is 0: markups stay
        svesa = precu(cits, 10, 0, 0, 0, 4, 4, 4);
        // price 1 by its formula from the NET price, price 2 from price 1
        izpildit("UPDATE N_KLPREC SET CENA1ALGORITM = '<NET>*2', CENA2ALGORITM = '<PCENA1>+1' WHERE ISN IN "
                 "(:A, :B)",
                 {{"A", a}, {"B", b}});
        // 11 and 12 are marks: no calculation here gives them, so finding them again shows that
        // the markups were left alone.
        izpildit("UPDATE N_KLPREC SET PIECEN3 = 11, PIECEN4 = 12 WHERE ISN IN (:A, :B)",
                 {{"A", nulle}, {"B", dalitajs}});
        commit();
    }
    // Logistics starts at 1 in each row, so a row that was not reached differs from the new 5.
    // Prices not listed here stay NULL.
    int precu(int pieg, double newiep, double drn, double bonuss, double transp, double c2, double c3,
              double c4) {
        return ievietot(
            "INSERT INTO N_KLPREC (GNOS, ISPRGRUPA, ISPRKLIENT, NEWIEPCENA, DRN_PROCENTS, BONUSS, "
            "TRANSPORTS, PARDCENA2, PARDCENA3, PARDCENA4, LOGISTIKA) VALUES ('P', 1, :K, :N, :D, :B, "
            ":T, :C2, :C3, :C4, 1)",
            {{"K", pieg},
             {"N", newiep},
             {"D", drn},
             {"B", bonuss},
             {"T", transp},
             {"C2", c2},
             {"C3", c3},
             {"C4", c4}});
    }
    double kol(int p, const char* k) {
        return skaitlis(QStringLiteral("SELECT %1 FROM N_KLPREC WHERE ISN = :P").arg(k), {{"P", p}});
    }
    int kl = 0, cits = 0, a = 0, b = 0, nulle = 0, dalitajs = 0, svesa = 0;
};

// The log key column holds ten characters, so both kinds are logged as "MAINA AUTO".
TEST_F(PiegadatajaProcentiTest, LogisticsForEveryGoodsOfTheSupplier) {
    // Four of the five goods belong to the supplier; svesa does not and must keep its 1.
    EXPECT_EQ(MainitPiegadatajaPrecem(c(), &d.AutoSavienojums(), d.LietotajaDati(), kl,
                                      PiegadatajaProcents::Logistika, 5),
              4);
    c().shared().rollback(); // what was committed stays
    for (int p : {a, b, nulle, dalitajs})
        EXPECT_DOUBLE_EQ(kol(p, "LOGISTIKA"), 5);
    EXPECT_DOUBLE_EQ(kol(svesa, "LOGISTIKA"), 1);
    EXPECT_DOUBLE_EQ(kol(a, "NET_CENA"), 9.3);             // 10 × (1 + (0 − 5 − 2) / 100)
    EXPECT_DOUBLE_EQ(kol(b, "NET_CENA"), 10 * 0.97 + 0.5); // 10 × (1 + (3 − 5 − 1) / 100) + 0.5
    EXPECT_DOUBLE_EQ(kol(nulle, "NET_CENA"), 1);           // the amounts only
    // The formula takes the net price just written: 9.3 * 2 = 18.6. Price 2 then takes the new
    // price 1: 18.6 + 1 = 19.6. In another order the old values would go in.
    EXPECT_DOUBLE_EQ(kol(a, "PARDCENA1"), 18.6);
    EXPECT_DOUBLE_EQ(kol(a, "PARDCENA2"), 19.6);
    // 29.4 / 19.6 = 1.5, a markup of 50 percent. The division is compared with a tolerance.
    EXPECT_NEAR(kol(a, "PIECEN3"), 50, 1e-9); // 29.4 over the new price 2
    // Price 4 is 0, which is a full 100 percent below price 2.
    EXPECT_NEAR(kol(a, "PIECEN4"), -100, 1e-9);
    EXPECT_DOUBLE_EQ(kol(nulle, "PIECEN3"), 11);    // no new purchase price: markups stay
    EXPECT_DOUBLE_EQ(kol(dalitajs, "PIECEN3"), 11); // price 2 of 0: markups stay, no stop
    // a row a goods item, with its name and key
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'MAINA AUTO' AND NUMURS = 'P' AND "
                       "BAZE = 'N_KLPREC' AND ISPRECE = ISN_BAZE AND ISN_BAZE IN (:A, :B, :C, :D) AND "
                       "PIEZIMES STARTING WITH 'Mainot 1. jauno' AND IEVKODS = 'ADMIN'",
                       {{"A", a}, {"B", b}, {"C", nulle}, {"D", dalitajs}}),
              4);
}

TEST_F(PiegadatajaProcentiTest, StoppedMidwayChangesNothing) {
    // Both are read before the run rather than assumed, as the fixture sets neither of them.
    const double net = kol(a, "NET_CENA"), cena = kol(a, "PARDCENA1");
    ui::RecordingProgress stop;
    // Stops after two of the four goods, so work already done has to be undone along with the log
    // rows.
    stop.cancelAfter = 2;
    EXPECT_THROW(MainitPiegadatajaPrecem(c(), &d.AutoSavienojums(), d.LietotajaDati(), kl,
                                         PiegadatajaProcents::Logistika, 5, stop),
                 core::Cancelled);
    for (int p : {a, b, nulle, dalitajs})
        EXPECT_DOUBLE_EQ(kol(p, "LOGISTIKA"), 1) << p;
    EXPECT_DOUBLE_EQ(kol(a, "NET_CENA"), net);
    EXPECT_DOUBLE_EQ(kol(a, "PARDCENA1"), cena);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'MAINA AUTO'"), 0);
}

TEST_F(PiegadatajaProcentiTest, BonusAndTheEditRight) {
    MainitPiegadatajaPrecem(c(), &d.AutoSavienojums(), d.LietotajaDati(), kl, PiegadatajaProcents::Bonuss, 4);
    EXPECT_DOUBLE_EQ(kol(a, "BONUSS"), 4);
    EXPECT_DOUBLE_EQ(kol(a, "LOGISTIKA"), 1);
    // The new bonus of 4 replaces the old 2, and logistics keeps its 1: 10 * (1 - 0.05) = 9.5.
    EXPECT_DOUBLE_EQ(kol(a, "NET_CENA"), 10 * (1 + (0 - 1 - 4) / 100.0));
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'MAINA AUTO'"), 4);

    // The user is changed only after the first run succeeded, so the 4 checked below is what the
    // refused 9 would have overwritten.
    d.LietotajaVards = "ZANE";
    d.LietotajaTiesibas = "00_TFFF";
    EXPECT_THROW(MainitPiegadatajaPrecem(c(), &d.AutoSavienojums(), d.LietotajaDati(), kl,
                                         PiegadatajaProcents::Bonuss, 9),
                 core::Error);
    EXPECT_DOUBLE_EQ(kol(a, "BONUSS"), 4);
}

// A price without a value counts as 0: its markup over price 2 is −100, not emptied.
TEST_F(PiegadatajaProcentiTest, APriceWithoutValueGivesMinusHundred) {
    MainitPiegadatajaPrecem(c(), &d.AutoSavienojums(), d.LietotajaDati(), kl, PiegadatajaProcents::Logistika,
                            5);
    // The run must not turn the missing price into a stored 0; it counts as 0 for the markup only.
    EXPECT_TRUE(db::scalar<db::Value>(c(), QStringLiteral("SELECT PARDCENA5 FROM N_KLPREC WHERE ISN = :P"),
                                      {{"P", a}})
                    .isNull());
    EXPECT_NEAR(kol(a, "PIECEN5"), -100, 1e-9);
}

} // namespace
