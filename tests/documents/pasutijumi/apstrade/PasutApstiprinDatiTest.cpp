/*
 * Tests the data side of approving order quantities: free stock, the list with its selections and
 * sorts, saving an approved quantity, and the mailto links made from chosen lines. Orders and
 * lines come from the ApstradesVide fixture, are committed and then read through the functions
 * under test. Most results rest on three figures of a line: ordered, approved (APSTIPRIN_DAUDZ)
 * and handled (ATKR_DAUDZ). NULL in the last two is a case of its own and is not treated alike
 * everywhere. The quantity table is tested in memory, without the fixture.
 */
#include "tests/documents/pasutijumi/apstrade/ApstradesVide.h"

#include "platform/core/Error.h"
#include "tests/testlib/TestDatabase.h"

namespace {

class PasutApstiprinDati : public ApstradesVide {};

// Free stock is the department's stock less what its buyers' lines have approved but not yet
// handled. For pa that is 10 - (4 - 1) = 7; for pb it would be 3 - 5 = -2 and is given as 0.
TEST_F(PasutApstiprinDati, FreeStockIsStockLessApprovedUnshippedAndNeverNegative) {
    const int h = pirkums("1", k1);
    rinda(h, pa, 5, 10, 0, 21, 4, 1); // 3 still to ship
    const int tuksa = rinda(h, pa, 5, 10, 0, 21, 2, 0);
    // With a NULL handled quantity the 2 approved pieces reserve nothing. Taken as 0 handled, they
    // would bring the result down to 5.
    izpildit("UPDATE O_PASPRC SET ATKR_DAUDZ = NULL WHERE ISN=:I", {{"I", tuksa}}); // adds nothing
    rinda(h, pb, 5, 10, 0, 21, 5, 0);
    // another department's and a supplier's order do not reserve department A's stock
    rinda(pasutijums("2", QDate(2026, 12, 10), "PIEGADPIRCEJS=2, ISNODALA=:N", {{"N", nodB}}), pa, 9, 1, 0,
          21, 9, 0);
    rinda(pasutijums("3", QDate(2026, 12, 10)), pa, 9, 1, 0, 21, 9, 0);
    commit();
    EXPECT_DOUBLE_EQ(BrivaisDaudzums(c(), pa, nodA), 7);
    EXPECT_DOUBLE_EQ(BrivaisDaudzums(c(), pb, nodA), 0); // 3 in stock, 5 approved
}

TEST_F(PasutApstiprinDati, ListSelectsByUnapprovedOrUnshippedQuantity) {
    // One line's quantities and whether each of the two selections must list it; an empty optional
    // is stored as NULL.
    struct Gadijums {
        double daudz;
        std::optional<double> apstipr, atkr;
        bool neapstiprinata, neatkrauta;
    };
    // Selection 0 wants approved below ordered, selection 1 wants handled below approved, with
    // NULL read as 0 in both. So {5, 3, 3} is unapproved but not unshipped, and {5, 7, 5} is
    // unshipped though more was approved than ordered.
    const std::vector<Gadijums> gadijumi{{5, 0, 0, true, false},
                                         {5, 5, std::nullopt, false, true},
                                         {5, 0, std::nullopt, true, false},
                                         {5, 5, 2, false, true},
                                         {5, 5, 5, false, false},
                                         {5, std::nullopt, 0, true, false},
                                         {5, 3, 3, true, false},
                                         {5, 7, 5, false, true}};
    const int h = pirkums("1", k1);
    std::vector<int> rindas;
    for (const Gadijums& g : gadijumi) {
        const int r = rinda(h, pa, g.daudz);
        izpildit("UPDATE O_PASPRC SET APSTIPRIN_DAUDZ=:A, ATKR_DAUDZ=:K WHERE ISN=:I",
                 {{"A", g.apstipr ? db::Value(*g.apstipr) : db::Value()},
                  {"K", g.atkr ? db::Value(*g.atkr) : db::Value()},
                  {"I", r}});
        rindas.push_back(r);
    }
    commit();
    for (int pec : {0, 1}) {
        std::set<int> ir;
        for (const ApstiprinasanasRinda& r : saraksts(pec))
            ir.insert(r.isn);
        // Compares absence as well as presence, so a line listed by mistake fails like one left
        // out.
        for (size_t i = 0; i < gadijumi.size(); ++i)
            EXPECT_EQ(ir.count(rindas[i]) == 1,
                      pec == 0 ? gadijumi[i].neapstiprinata : gadijumi[i].neatkrauta)
                << "case " << i << " selection " << pec;
    }
    for (const ApstiprinasanasRinda& r : saraksts(1))
        if (r.isn == rindas[1]) {
            // This line has 5 approved and NULL handled. It is selected as if 0 were handled, yet
            // the figure itself stays empty instead of showing 5.
            EXPECT_FALSE(r.neatkrauts.has_value()); // either quantity empty: empty
        }
}

TEST_F(PasutApstiprinDati, BuyerChoiceAndVisiAndPeriod) {
    rinda(pirkums("1", k1), pa, 5, 10, 0, 21, 5);
    rinda(pirkums("2", k2), pa, 5, 10, 0, 21, 5);
    rinda(pirkums("3", k2, QDate(2027, 1, 1)), pa, 5, 10, 0, 21, 5);
    commit();
    ApstiprinasanasAtlase a;
    a.no = QDate(2026, 12, 1);
    a.lidz = QDate(2026, 12, 31);
    a.atlasePec = 1;
    // Captures the selection by reference, so each call uses it as last changed.
    auto numuri = [&] {
        QStringList r;
        for (const auto& x : ApstiprinasanasSaraksts(c(), a))
            r << x.nrPavadz;
        return r;
    };
    EXPECT_EQ(numuri(), QStringList({"1", "2"})); // no buyer chosen: all
    a.pircejs = k2;
    EXPECT_EQ(numuri(), QStringList({"2"}));
    // The flag overrides the buyer still set in pircejs but not the period: order 3 of 1 January
    // 2027 stays out.
    a.visi = true;
    EXPECT_EQ(numuri(), QStringList({"1", "2"}));
}

TEST_F(PasutApstiprinDati, SortsComeOnlyFromTheTitleTable) {
    EXPECT_EQ(ApstiprinasanasKartiba("PRECE"), "N_KLPREC.GNOS");
    EXPECT_EQ(ApstiprinasanasKartiba("NR_PAVADZ"), "O_PASPAV.NR_PAVADZ, N_KLIENT.GNOS, N_KLPREC.ARTIKULS");
    // CENA has no sort of its own and gets the general one: client, article, goods name.
    EXPECT_EQ(ApstiprinasanasKartiba("CENA"), "N_KLIENT.GNOS, N_KLPREC.ARTIKULS, N_KLPREC.GNOS");
    rinda(pirkums("2", k1, QDate(2026, 12, 5)), pa, 5, 10, 0, 21, 5);
    rinda(pirkums("1", k1, QDate(2026, 12, 9)), pa, 5, 10, 0, 21, 5);
    commit();
    ApstiprinasanasAtlase a;
    a.no = QDate(2026, 12, 1);
    a.lidz = QDate(2026, 12, 31);
    a.atlasePec = 1;
    a.kartiba = ApstiprinasanasKartiba("NR_PAVADZ");
    // Order 1 is entered second and dated later, so neither entry order nor ascending date would
    // put it first.
    EXPECT_EQ(ApstiprinasanasSaraksts(c(), a).front().nrPavadz, "1");
    // Text that is not one of the known sorts must not become part of the statement; both lines
    // are still listed.
    a.kartiba = "O_PASPAV.DATUMS; DELETE FROM O_PASPRC"; // not a sort of the window
    EXPECT_EQ(ApstiprinasanasSaraksts(c(), a).size(), 2u);
}

TEST_F(PasutApstiprinDati, FreeStockByPeriodCountsEarlierLinesOfTheList) {
    const int h1 = pirkums("1", k1, QDate(2026, 12, 5));
    rinda(h1, pa, 4, 10, 0, 21, 4);
    const int r2 = rinda(pirkums("2", k1, QDate(2026, 12, 31)), pa, 3, 10, 0, 21, 3);
    const int r3 = rinda(pirkums("3", k1, QDate(2026, 12, 31)), pa, 2, 10, 0, 21, 2);
    commit();
    ApstiprinasanasAtlase a;
    a.no = QDate(2026, 12, 1);
    a.lidz = QDate(2026, 12, 31);
    a.atlasePec = 1;
    std::map<int, double> br;
    for (const auto& r : ApstiprinasanasSaraksts(c(), a))
        br[r.isn] = r.brAtlikums;
    EXPECT_DOUBLE_EQ(br[r3], 1); // 10 - 4 - 3 - 2
    // With this flag a line's figure leaves out its own quantity and those of later lines. On the
    // same day the key decides, so r2 does not count r3, while r3 counts r2: 10 - 4 - 3 = 3.
    a.brivaisPeriodam = true;
    for (const auto& r : ApstiprinasanasSaraksts(c(), a))
        br[r.isn] = r.brAtlikums;
    EXPECT_DOUBLE_EQ(br[r2], 6); // 10 - 4: the other line of the last day has a greater key
    EXPECT_DOUBLE_EQ(br[r3], 3);
}

TEST_F(PasutApstiprinDati, ApprovedQuantityIsCommittedAtOnceAndTextRefused) {
    const int r = rinda(pirkums("1", k1), pa, 5);
    commit();
    // Blanks around the number are dropped and the comma is read as the decimal sign.
    SaglabatApstiprinDaudz(c(), d.LietotajaDati(), r, " 4,5 ");
    db::ConnectParams p;
    p.database = tdb.path();
    // A second connection sees only committed data, so finding 4.5 there shows that saving commits
    // by itself; the test makes no commit() after it.
    auto otra = db::Connection::attach(p);
    EXPECT_DOUBLE_EQ(
        db::scalar<double>(*otra, "SELECT APSTIPRIN_DAUDZ FROM O_PASPRC WHERE ISN=:I", {{"I", r}}), 4.5);
    // The refused text leaves the earlier 4.5 in place.
    EXPECT_THROW(SaglabatApstiprinDaudz(c(), d.LietotajaDati(), r, "4x"), core::Error);
    EXPECT_DOUBLE_EQ(skaitlis("SELECT APSTIPRIN_DAUDZ FROM O_PASPRC WHERE ISN=:I", {{"I", r}}), 4.5);
}

// The quantity is kept per pair of buyer and goods, and a pair never set reads as 0. The 6000
// further pairs show that the table grows as needed; the last one has buyer 100 + 5999 = 6099.
TEST(PZDaudzumiTabula, OneQuantityPerBuyerAndGoodsWithoutLimit) {
    PZDaudzumi d;
    d.iestatit(1, 7, 5);
    EXPECT_DOUBLE_EQ(d.dabut(1, 7), 5);
    EXPECT_DOUBLE_EQ(d.dabut(2, 7), 0);
    for (int i = 0; i < 6000; ++i)
        d.iestatit(100 + i, 1, i);
    EXPECT_DOUBLE_EQ(d.dabut(6099, 1), 5999);
}

TEST_F(PasutApstiprinDati, MailsToBuyersPerUnitAndAddressesEncoded) {
    // The first unit's address contains a question mark, which would start the header part of a
    // mailto link too early if left as it is.
    izpildit(
        "INSERT INTO N_KL_STRV (ISKLIENT, GNOS, E_MAIL1, E_MAIL2) VALUES (:K, 'V1', 'a@x.lv?cc=b@y.lv', '')",
        {{"K", k1}});
    izpildit("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, E_MAIL3) VALUES (:K, 'V2', 'c@x.lv&z')", {{"K", k1}});
    izpildit("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, E_MAIL1) VALUES (:K, 'V', 'd@b.lv')", {{"K", k2}});
    izpildit("UPDATE N_KLPREC SET GNOS='Zāģis' WHERE ISN=:P", {{"P", pa}});
    const int r1 = rinda(pirkums("7", k1), pa, 1);
    const int r2 = rinda(pirkums("8", k2), pa, 1);
    const int r3 = rinda(pirkums("9", k3), pa, 1); // no unit: no mail
    commit();
    const QStringList s = PircejuEpasti(c(), {r1, r2, r3});
    // The body is percent-encoded UTF-8, so "ū" takes two bytes, %C5%AB, and each listed line ends
    // with %0A.
    const QString body = "%20Pas%C5%ABt%C4%ABjums%20Nr7%20Prece%20Z%C4%81%C4%A3is%0A";
    // the buyer's last unit row gives the addresses; its two units list the line twice
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[0], "mailto:c@x.lv&z?Subject=Atnacis%20jusu%20pasutijums%20&body=" + body + body);
    EXPECT_TRUE(s[1].startsWith("mailto:d@b.lv?Subject="));
    izpildit("DELETE FROM N_KL_STRV WHERE GNOS='V2'");
    const QStringList t = PircejuEpasti(c(), {r1});
    ASSERT_EQ(t.size(), 1);
    // With V2 gone the addresses come from V1. The question mark inside the address is now %3F, so
    // the first bare one is the link's own, and the empty E_MAIL2 adds nothing.
    EXPECT_TRUE(t[0].startsWith("mailto:a@x.lv%3Fcc=b@y.lv?Subject=")) << t[0].toStdString();
}

TEST_F(PasutApstiprinDati, MailsToGroupManagersFromTheKeyList) {
    const int a1 = ievietot("INSERT INTO N_AGENTS (GNOS, MAIL) VALUES ('M1', 'm1@x.lv')");
    const int a2 = ievietot("INSERT INTO N_AGENTS (GNOS, MAIL) VALUES ('M2', 'm2@x.lv')");
    const int a3 = ievietot("INSERT INTO N_AGENTS (GNOS, MAIL) VALUES ('M3', '')");
    // MANAGER holds keys of N_AGENTS as text with a comma after each, the last included.
    izpildit("INSERT INTO N_PRGRUP (ISN, GNOS, MANAGER) VALUES (77, 'G', :M)",
             {{"M", QString("%1,%2,%3,").arg(a1).arg(a2).arg(a3)}});
    izpildit("INSERT INTO N_PRGRUP (ISN, GNOS, MANAGER) VALUES (78, 'H', '')");
    izpildit("UPDATE N_KLPREC SET ISPRGRUPA=77 WHERE ISN=:P", {{"P", pa}});
    izpildit("UPDATE N_KLPREC SET ISPRGRUPA=78 WHERE ISN=:P", {{"P", pb}});
    const int h = pirkums("5", k1);
    const int r1 = rinda(h, pa, 1);
    const int r2 = rinda(h, pb, 1);
    commit();
    const QStringList s = MenedzeruEpasti(c(), {r1, r2});
    // One mail for two lines: group 78 names no manager. In group 77 the agent without an address
    // is skipped and each of the others is followed by a semicolon.
    ASSERT_EQ(s.size(), 1);
    EXPECT_TRUE(s[0].startsWith("mailto:m1@x.lv;m2@x.lv;?Subject=")) << s[0].toStdString();
}

} // namespace
