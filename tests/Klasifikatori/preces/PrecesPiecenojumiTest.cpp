/*
 * Checks how markups in N_KLPREC are recalculated from sale price, VAT and purchase price, for a
 * whole group through ParrekinatGrupasPiecenojumus and for one item and price number through
 * ParrekinatPiecenojumu. Purchases are built as a delivery header with one goods line, and the
 * results are read back from the PIECEN columns. The group run also has to leave one entry in
 * O_OPERACIJAS, unless it is stopped.
 */
#include "Klasifikatori/preces/PrecesPiecenojumi.h"
#include "platform/core/Cancelled.h"
#include "tests/testlib/BibliotekasVide.h"

namespace {

class PrecesPiecenojumi : public BibliotekasVide {
protected:
    // Dates the delivery yesterday so that it already counts as received. atlaide is a percentage
    // that may be negative: 10 with -20 gives a net purchase price of 8.
    int sanemts(int prece, int nodala, double cena, double atlaide = 0) {
        const int h = ievietot("INSERT INTO O_PAVADZ (ISNODALA, DAT_SANEM) VALUES (:N, :D)",
                               {{"N", nodala}, {"D", QDate::currentDate().addDays(-1)}});
        return ievietot(
            "INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE) VALUES (:H, :P, 1, :C, :A)",
            {{"H", h}, {"P", prece}, {"C", cena}, {"A", atlaide}});
    }
    // A null markup comes back as -1, which keeps "not set" apart from 0. The number goes into the
    // column name, since a column cannot be a bound parameter.
    double piecen(int prece, int n) {
        return skaitlis(QString("SELECT COALESCE(PIECEN%1, -1) FROM N_KLPREC WHERE ISN = :K").arg(n),
                        {{"K", prece}});
    }
};

TEST_F(PrecesPiecenojumi, GroupMarkupsFromTheLatestPurchasePrice) {
    const int g = ievietot("INSERT INTO N_PRGRUP (GNOS) VALUES ('Dzērieni')");
    const int n1 = ievietot("INSERT INTO N_DEPART (GNOS, CENKODS) VALUES ('Pirmā', 1)");
    const int n2 = ievietot("INSERT INTO N_DEPART (GNOS, CENKODS) VALUES ('Otrā', 2)");
    // A sale price of 12.1 with 21% VAT is 10 net, which makes the expected markups round. Price 4
    // is zero while PIECEN4 and PIECEN16 already hold values, to show that these are left alone.
    const int p =
        ievietot("INSERT INTO N_KLPREC (GNOS, ISPRGRUPA, NODOKLIS, PARDCENA1, PARDCENA2, PARDCENA3, "
                 "PARDCENA4, PARDCENA16, PIECEN4, PIECEN16) VALUES ('Sula', :G, 21, 12.1, 12.1, 12.1, 0, "
                 "12.1, 7, 9)",
                 {{"G", g}});
    // Never received, so there is no purchase price to compare with and its markup of 5 must
    // survive.
    const int bez =
        ievietot("INSERT INTO N_KLPREC (GNOS, ISPRGRUPA, NODOKLIS, PARDCENA1, PIECEN1) VALUES ('Nekad', :G, "
                 "21, 12.1, 5)",
                 {{"G", g}});
    const int cita =
        ievietot("INSERT INTO N_KLPREC (GNOS, ISPRGRUPA, NODOKLIS, PARDCENA1) VALUES ('Cita', 1, 0, 5)");
    sanemts(p, n1, 10, -20); // 8 net in the department selling at price 1
    sanemts(p, n2, 5);
    sanemts(cita, n1, 1);
    commit();
    // stopped at its second goods item, the recalculation changes nothing, nor logs it
    ui::RecordingProgress stop;
    stop.cancelAfter = 2;
    EXPECT_THROW(ParrekinatGrupasPiecenojumus(d, c(), g, stop), core::Cancelled);
    // -1 means PIECEN1 is still null after the stop.
    EXPECT_DOUBLE_EQ(piecen(p, 1), -1);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE PIEZIMES = 'Maina piecenojumu visai grupai'"),
              0);
    // The result matches the two goods of the group, bez included, though its markup does not
    // change.
    EXPECT_EQ(ParrekinatGrupasPiecenojumus(d, c(), g), 2);
    // 10 / 8 = 1.25, a markup of 25%.
    EXPECT_DOUBLE_EQ(piecen(p, 1), 25);  // 10 without VAT against 8
    EXPECT_DOUBLE_EQ(piecen(p, 2), 100); // against the price-2 department's 5
    // no department sells at price 3: the first department with a purchase price
    EXPECT_DOUBLE_EQ(piecen(p, 3), 25);
    EXPECT_DOUBLE_EQ(piecen(p, 4), 7);  // no sale price
    EXPECT_DOUBLE_EQ(piecen(p, 16), 9); // never by the group recalculation
    EXPECT_DOUBLE_EQ(piecen(bez, 1), 5);
    EXPECT_DOUBLE_EQ(piecen(cita, 1), -1); // another group
    // The entry carries the group's name and key. A count of exactly 1 also confirms that the
    // stopped run left none behind.
    EXPECT_EQ(
        skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'L' AND PIEZIMES = 'Maina piecenojumu "
                 "visai grupai' AND NUMURS = 'Dzērieni' AND ISN_BAZE = :G",
                 {{"G", g}}),
        1);
    // a department selling at price 3 without a purchase price keeps the markup though another has one
    ievietot("INSERT INTO N_DEPART (GNOS, CENKODS) VALUES ('Trešā', 3)");
    izpildit("UPDATE N_KLPREC SET PIECEN3 = 1 WHERE ISN = :K", {{"K", p}});
    // False reports that nothing was written. The fallback to another department's purchase price
    // applies just while no department sells at that price number.
    EXPECT_FALSE(ParrekinatPiecenojumu(c(), d.LietotajaDati(), p, 3));
    EXPECT_DOUBLE_EQ(piecen(p, 3), 1);
    // rounded to three decimals
    izpildit("UPDATE N_KLPREC SET PARDCENA1 = 10 WHERE ISN = :K", {{"K", p}});
    EXPECT_TRUE(ParrekinatPiecenojumu(c(), d.LietotajaDati(), p, 1));
    // 10 / 1.21 = 8.26446 net; against 8 that is 3.3058%, stored as 3.306.
    EXPECT_DOUBLE_EQ(piecen(p, 1), 3.306);
}

TEST_F(PrecesPiecenojumi, EmptyGroupStillLogs) {
    const int g = ievietot("INSERT INTO N_PRGRUP (GNOS) VALUES ('Tukša')");
    // With no goods the count is 0, yet the log entry is still expected.
    EXPECT_EQ(ParrekinatGrupasPiecenojumus(d, c(), g), 0);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE PIEZIMES = 'Maina piecenojumu visai grupai'"),
              1);
}

} // namespace
