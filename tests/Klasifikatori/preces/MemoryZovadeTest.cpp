/*
 * Checks the data behind the goods memory list: filling a row from the goods card for one
 * department, reading and deleting the outside list, and building Zebra label text. The fixture
 * commits goods, promotions and stock to the database before each test. The row and label tests
 * then build rows in an in-memory table and read the results from it, while the outside-list test
 * works on its database table directly.
 */
#include "Klasifikatori/preces/MemoryZovadeDati.h"
#include "platform/db/MemTable.h"
#include "tests/testlib/BibliotekasVide.h"

namespace {

class MemoryZovadeTest : public BibliotekasVide {
protected:
    // The numbers tell the sources apart: price number 3 is 1.50 against 1.21 for number 1, and
    // each stock kind holds 4, so a total of 8 shows that both were added.
    void SetUp() override {
        BibliotekasVide::SetUp();
        nod = nodala(3);
        piens = ievietot(
            "INSERT INTO N_KLPREC (GNOS, ARTIKULS, ARTIKULS2, ISPRGRUPA, PARDCENA1, PARDCENA3, NODOKLIS, "
            "MERVIENIBA) VALUES ('Piens', 'P1', '12345678901234567890', 1, 1.21, 1.50, 21, 'gab')");
        maize = prece("M1");
        // Both promotions end on the same day, so only the start separates them. The one expected
        // in the row starts in two days, at 0.99.
        for (const auto& [no, uz] : {std::pair{-5, 1.10}, std::pair{2, 0.99}}) {
            const int akts =
                ievietot("INSERT INTO O_PARCPV (ISNODALA, PZ_VEIDS, AKCIJA_NO, AKCIJA_LIDZ) VALUES (:N, 1, "
                         ":A, :B)",
                         {{"N", nod}, {"A", sodien.addDays(no)}, {"B", sodien.addDays(10)}});
            izpildit("INSERT INTO O_PARCPR (ISPARCPV, ISPRECE, CENA_NO, CENA_UZ) VALUES (:A, :P, 1.50, :U)",
                     {{"A", akts}, {"P", piens}, {"U", uz}});
        }
        for (const char* n : {"F", "T"})
            izpildit("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (:P, :N, :L, 4)",
                     {{"P", piens}, {"N", nod}, {"L", QString::fromLatin1(n)}});
        commit();
        MemoryZovadeKolonnas(saraksts);
        saraksts.open();
    }
    // The quantity goes in before the row is filled, so a filler that touched DAUDZUMS would show
    // up in the tests.
    void pievienot(int p, double daudzums, bool noSaraksta = false) {
        saraksts.append();
        saraksts.field(u"DAUDZUMS").setValue(daudzums);
        AizpilditAtminasRindu(c(), d.FirmasDati(), saraksts, p, nod, noSaraksta, sodien);
        saraksts.post();
    }
    db::Value v(int rinda, const char* kol) { return saraksts.value(rinda, QString::fromLatin1(kol)); }
    const QDate sodien = QDate::currentDate();
    db::MemTable saraksts;
    int nod = 0, piens = 0, maize = 0;
};

// A row takes the department's price, the promotion starting last, the stock of both kinds and the
// goods data cut to the columns; the same goods twice is two rows.
TEST_F(MemoryZovadeTest, RowsFilledForTheDepartment) {
    pievienot(piens, 3);
    pievienot(maize, 1);
    pievienot(piens, 2, true);
    ASSERT_EQ(saraksts.count(), 3);
    EXPECT_EQ(v(0, "ARTIKULS2").toString(), QStringLiteral("1234567890123"));
    EXPECT_DOUBLE_EQ(v(0, "PARD_CENA").toDouble(), 1.50); // the department's price number 3
    EXPECT_DOUBLE_EQ(v(0, "PARDCENA1").toDouble(), 1.21);
    EXPECT_EQ(v(0, "AKCIJA_NO").toDateTime().date(), sodien.addDays(2));
    EXPECT_DOUBLE_EQ(v(0, "CENA_UZ").toDouble(), 0.99);
    // 1.50 - 0.99, with a tolerance because the binary difference is not exact.
    EXPECT_NEAR(v(0, "CENU_STARPIBA").toDouble(), 0.51, 1e-9);
    EXPECT_DOUBLE_EQ(v(0, "ATLIKUMS").toDouble(), 8);
    EXPECT_DOUBLE_EQ(v(0, "DAUDZUMS").toDouble(), 3);
    EXPECT_EQ(v(0, "ISNODALA").toInt(), nod);
    // no promotion: all zero
    EXPECT_TRUE(v(1, "AKCIJA_NO").isNull());
    EXPECT_DOUBLE_EQ(
        v(1, "CENA_NO").toDouble() + v(1, "CENA_UZ").toDouble() + v(1, "CENU_STARPIBA").toDouble(), 0);
    // prices from the price list: PARDCENA1 is the department's, the price without VAT the card's
    EXPECT_DOUBLE_EQ(v(2, "PARDCENA1").toDouble(), 1.50);
    // The card's 1.21 with 21% VAT gives 1.21 / 1.21 = 1.00; worked out from the 1.50 above it
    // would be about 1.24.
    EXPECT_NEAR(v(2, "PARDCENA1BEZPVN").toDouble(), 1.0, 1e-9);

    // the department changed: quantities stay, price and stock are the other department's
    const int cita = nodala();
    // Refilling a used row must also clear what the new department lacks: it has no stock and no
    // promotion, so the old 8 and the old start date have to go.
    saraksts.setRow(0);
    saraksts.edit();
    AizpilditAtminasRindu(c(), d.FirmasDati(), saraksts, piens, cita, false, sodien);
    saraksts.post();
    EXPECT_DOUBLE_EQ(v(0, "DAUDZUMS").toDouble(), 3);
    EXPECT_DOUBLE_EQ(v(0, "PARD_CENA").toDouble(), 1.21);
    EXPECT_DOUBLE_EQ(v(0, "ATLIKUMS").toDouble(), 0);
    EXPECT_TRUE(v(0, "AKCIJA_NO").isNull());
}

TEST_F(MemoryZovadeTest, OutsideListsReadAndDeletedByDepartment) {
    // The third entry needs only a different department key, to show that reading and deleting
    // stay within one department.
    for (const auto& [n, p, d] : {std::tuple{nod, piens, 5.0}, {nod, maize, 1.0}, {nod + 1, piens, 7.0}})
        izpildit("INSERT INTO O_MEMZOVADE (ISNODALA, ISPRECE, DAUDZUMS) VALUES (:N, :P, :D)",
                 {{"N", n}, {"P", p}, {"D", d}});
    commit();
    EXPECT_EQ(AtminasPreces(c(), nod), (std::vector<std::pair<int, double>>{{piens, 5.0}, {maize, 1.0}}));
    DzestAtminasPreces(c(), nod);
    EXPECT_TRUE(AtminasPreces(c(), nod).empty());
    EXPECT_EQ(AtminasPreces(c(), nod + 1).size(), 1u);
}

TEST_F(MemoryZovadeTest, ZebraNamesAndFile) {
    // Each name gives three pieces of at most 20 characters, with unused ones empty. Without
    // spaces it is cut at 20. Where these names break at a space, the piece has at most 18:
    // "nosaukuma daļa bez" (18) stays whole, but "Ļoti gara nosaukuma" (19) gives up its last
    // word.
    struct {
        QString nosaukums;
        QStringList gabali;
    } gadijumi[] = {
        {QString(45, 'A'), {QString(20, 'A'), QString(20, 'A'), QString(5, 'A')}},
        {"Piens", {"Piens", "", ""}},
        {"Piens pilnpiena 2.5% tetrapakā 1L", {"Piens pilnpiena", "2.5% tetrapakā 1L", ""}},
        {"Ļoti gara nosaukuma daļa bez beigām un vēl", {"Ļoti gara", "nosaukuma daļa bez", "beigām un vēl"}},
    };
    for (const auto& g : gadijumi)
        EXPECT_EQ(ZebraNosaukums(g.nosaukums), g.gabali) << g.nosaukums.toStdString();

    // The card is changed before the rows are added, because a row takes its data when it is
    // filled. In Zebra's language ^ and ~ start commands, so the label must show them as spaces.
    izpildit("UPDATE N_KLPREC SET GNOS = 'Maize^XA~JS', ARTIKULS2 = '4750', PARDCENA3 = 1, MERVIENIBA = "
             "'gab' WHERE ISN = :P",
             {{"P", maize}});
    commit();
    pievienot(piens, 2);
    pievienot(maize, 3);
    const QString dati =
        ZebraDati({"^FD<ARTIKULS> <ARTIKULS2>^FS", "^FD<NOSAUKUMS_1>|<NOSAUKUMS_2>|<CENA> <MERVIENIBA> "
                                                   "<SKAITS> <DATUMS>^FS"},
                  saraksts, {1}, QDate(2026, 12, 18));
    // Only row 1 is marked, so the milk prints nothing; the empty second and third name pieces
    // leave the bar with nothing around it but the price.
    EXPECT_EQ(dati, "^FDM1 4750^FS\r\n^FDMaize XA JS||1.00 gab 3 18.12.2026^FS\r\n");
}

} // namespace
