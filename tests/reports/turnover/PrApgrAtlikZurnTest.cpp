/*
 * Checks two stock journal reports against a small seeded stock: quantities per goods item,
 * totals, line filters, sorting, the article choice, the exported workbook and the rows a run
 * leaves in the log. A test sets conditions and options on a form, prepares it through a session
 * into a document, then reads printed columns by element name and the workbook from disk. Settings
 * stay on the form between runs, so the loops reset them before a case. Questions go to a scripted
 * recorder that supplies the answers and keeps the texts shown.
 */
#include "tests/reports/turnover/ApgrozijumaFormuFixture.h"

#include "reports/turnover/PrApgrAtlikZurn2Form.h"
#include "tests/testlib/FormasSesija.h"

namespace {

// Builds the first journal's form anew for each test, with March 2024 as the period; the test of
// the second journal makes its own form beside this one.
class PrApgrAtlikZurnTests : public ApgrozijumaFormuTests {
protected:
    void SetUp() override {
        ApgrozijumaFormuTests::SetUp();
        forma = new TPrApgrAtlikZurn(z.conn());
        forma->Zinas = &zinas;
        // A fixed clock keeps the golden dump from depending on the moment of the run.
        forma->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
        forma->UzstaditPeriodu(marts1, marts31);
        forma->UzstaditVirsrakstu(
            QStringLiteral("APGROZĪJUMA ATSKAITE (ATLIKUMU ŽURNĀLA FORMA) 01.03.2024-31.03.2024"));
    }
    void TearDown() override {
        // The form was built on the fixture's connection, so it goes before the base class tears
        // down.
        delete forma;
        ApgrozijumaFormuTests::TearDown();
    }
    TPrApgrAtlikZurn* forma = nullptr;
};

// Quantities only; transfers count as received and sold, a buyer's return as a positive return.
TEST_F(PrApgrAtlikZurnTests, LinesPerGoodsAndSheet) {
    // The lists follow the printed line order, and an empty string is a zero quantity printed as
    // blank. Bread in the warehouse: 10 at the start, 5 out (2 sold, 3 sent), 1 returned, 6 left.
    // Over both departments the sent 3 also come in and the shop sells 4, so 10 + 3 - 9 + 1 = 5.
    struct {
        const char* nosaukums;
        bool noliktava;
        QStringList preces, sanemts, izrakst, beigas, kopa;
    } const gadijumi[] = {
        {"the warehouse",
         true,
         {"Ūdens 0,5 l", "Kokmateriāli", "Maize", "Depozīta pudele"},
         {"10.000", "2.000", "", ""},
         {"5.000", "", "5.000", ""},
         {"25.000", "2.000", "6.000", ""},
         {"30.000", "12.000", "10.000", "1.000", "33.000"}},
        {"both departments: the transfer received and sold",
         false,
         {"Ūdens 0,5 l", "Kokmateriāli", "Maize", "Depozīta pudele"},
         {"10.000", "2.000", "3.000", ""},
         {"5.000", "", "9.000", ""},
         {"25.000", "2.000", "5.000", ""},
         {"30.000", "15.000", "14.000", "1.000", "32.000"}},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        // The form keeps its conditions from the previous case, so they are emptied first; without
        // this the second case would still be limited to the warehouse.
        for (const char* n : {"NodalasWhere", "NodalaNoWhere", "NodalaUzWhere"})
            forma->UzstaditNosacijumu(n, {});
        if (g.noliktava) noliktava(*forma);
        const rep::Document d = testlib::arSesiju(*forma).prepare();
        EXPECT_EQ(kol(d, "qrZovadeNosaukums"), g.preces);
        EXPECT_EQ(kol(d, "exSANEMTS"), g.sanemts);
        EXPECT_EQ(kol(d, "exIZRAKST"), g.izrakst);
        EXPECT_EQ(kol(d, "exBEIG_ATLIK"), g.beigas);
        // Five one-item lists joined into one: opening, received, sold, returned, closing. The
        // totals must balance as the lines do: 30 + 12 - 10 + 1 = 33 for the warehouse, 30 + 15 -
        // 14 + 1 = 32 for both.
        EXPECT_EQ(kol(d, "ex2SAK_ATLIK") + kol(d, "ex2SANEMTS") + kol(d, "ex2IZRAKST") + kol(d, "ex2ATGR") +
                      kol(d, "ex2BEIG_ATLIK"),
                  g.kopa);
        if (g.noliktava) {
            EXPECT_TRUE(
                testlib::matchesGolden(rep::dump(d), "tests/reports/turnover/golden/atlik_zurn.dump"));
            QStringList lauki;
            const auto rindas = lapa("ApgrAtlikZurn.XLSX", &lauki);
            EXPECT_EQ(lauki, (QStringList{"ARTIKULS", "NOSAUKUMS", "SAK_ATL", "SANEMTS", "IZRAKST", "ATGR",
                                          "BEIGATL"}));
            // Stops the test here on a wrong row count, because the loop below indexes the
            // expected lists by row.
            ASSERT_EQ(rindas.size(), 4);
            for (int i = 0; i < rindas.size(); ++i) {
                EXPECT_EQ(rindas[i][1].toString(), g.preces[i]);
                // A blank printed quantity converts to 0, so the bottles' empty string matches a
                // zero cell.
                EXPECT_EQ(rindas[i][6].toDouble(), g.beigas[i].toDouble());
            }
        }
    }
    EXPECT_TRUE(zinas.shown.isEmpty());
    // One plain row and one titled row per run, over two runs. The plain count stays at 2 although
    // the titled rows begin with the same word.
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrApgrAtlikZurn")), 2);
    EXPECT_EQ(
        atskaitesRindas(z.conn(), QStringLiteral("PrApgrAtlikZurn APGROZĪJUMA ATSKAITE(ATLIKUMU ŽURNĀLS)")),
        2);
}

TEST_F(PrApgrAtlikZurnTests, FiltersDecimalsArticleAndQuestion) {
    noliktava(*forma);
    // A case lists only the options that differ from the defaults set in the loop. The last flag
    // says whether a totals line is printed: it is missing whenever the second filter is on, even
    // where the first one decides the lines.
    struct {
        const char* nosaukums;
        std::vector<std::pair<const char*, QVariant>> opcijas;
        QStringList preces, artikuli;
        bool kopa;
    } const gadijumi[] = {
        {"five zeros left out",
         {{"Ar0Nedrukat", true}},
         {"Ūdens 0,5 l", "Kokmateriāli", "Maize"},
         {"A-1", "K-1", "M-1"},
         true},
        {"only lines without movement or balance",
         {{"Tikai0Apgrozijums", true}},
         {"Depozīta pudele"},
         {"T-1"},
         false},
        {"both: the first decides",
         {{"Ar0Nedrukat", true}, {"Tikai0Apgrozijums", true}},
         {"Ūdens 0,5 l", "Kokmateriāli", "Maize"},
         {"A-1", "K-1", "M-1"},
         false},
        {"by name",
         {{"KartosanasVeids", 1}},
         {"Depozīta pudele", "Kokmateriāli", "Maize", "Ūdens 0,5 l"},
         {"T-1", "K-1", "M-1", "A-1"},
         true},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        // Back to the defaults before a case, since an option set by an earlier case would
        // otherwise still hold.
        forma->UzstaditOpciju("Ar0Nedrukat", false);
        forma->UzstaditOpciju("Tikai0Apgrozijums", false);
        forma->UzstaditOpciju("KartosanasVeids", 0);
        forma->UzstaditOpciju("ArtikulaNr", "1");
        for (const auto& [n, v] : g.opcijas)
            forma->UzstaditOpciju(QString::fromLatin1(n), v);
        const rep::Document d = testlib::arSesiju(*forma).prepare();
        EXPECT_EQ(kol(d, "qrZovadeNosaukums"), g.preces);
        EXPECT_EQ(kol(d, "qrArtikuls"), g.artikuli);
        // Numbers must run from 1 without gaps over the lines actually printed: three lines give
        // 1, 2, 3 when the bottles are left out.
        QStringList nr;
        for (int i = 1; i <= g.preces.size(); ++i)
            nr << QString::number(i);
        EXPECT_EQ(kol(d, "shNrPK"), nr);
        EXPECT_EQ(kol(d, "ex2BEIG_ATLIK").size(), g.kopa ? 1 : 0);
    }
    // the second article: water's own, none for the others
    forma->UzstaditOpciju("KartosanasVeids", 0);
    forma->UzstaditOpciju("ArtikulaNr", "2");
    QStringList artikuli = kol(testlib::arSesiju(*forma).prepare(), "qrArtikuls");
    // Sorted, so the check does not depend on line order; the three empty articles come first.
    artikuli.sort();
    EXPECT_EQ(artikuli, (QStringList{"", "", "", "X-1"}));
    forma->UzstaditOpciju("ArtikulaNr", "1");
    forma->UzstaditOpciju("DaudzumsAr5Zimem", true);
    // Marking February's act as optimised is what makes the next run ask its question.
    saglabat(QStringLiteral("UPDATE O_PRATL_PAV SET OPTIMIZETS = 'T' WHERE ISN = %1").arg(aktsFebruaris));
    zinas.answers = {ui::Yes};
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    // The recorder is not cleared within this test, so a single entry also shows that the five
    // earlier runs asked nothing.
    EXPECT_EQ(zinas.shown, QStringList{"Vai izmantot optimizētos atlikumus ?"});
    EXPECT_EQ(kol(d, "exBEIG_ATLIK")[0], QStringLiteral("25.00000"));
    // Five decimals reach the totals line as well as the goods lines here.
    EXPECT_EQ(kol(d, "ex2BEIG_ATLIK"), QStringList{"33.00000"});
}

// Journal 2: goods of one article and name are one line; "A"+"BC" and "AB"+"C" stay apart; never a
// question, each goods item from its own latest act.
TEST_F(PrApgrAtlikZurnTests, JournalTwoSumsByArticleAndName) {
    {
        db::SaveScope save(z.conn());
        // Two separate goods with the same article and name: 4 and 6 received must print as one
        // line of 10.
        const qint64 sals1 = prece("Sāls", "S-1", "", "kg", 0, "F");
        const qint64 sals2 = prece("Sāls", "S-1", "", "kg", 0, "F");
        // Both pairs join to the same text, ABC, when article and name are put together without a
        // separator, so a key built that way would merge them into one line of 3.
        const qint64 bc = prece("BC", "A", "", "kg", 0, "F");
        const qint64 c = prece("C", "AB", "", "kg", 0, "F");
        sanemsana("07.03.2024", sals1, 4);
        sanemsana("08.03.2024", sals2, 6);
        sanemsana("08.03.2024", bc, 1);
        sanemsana("08.03.2024", c, 2);
        exec(QStringLiteral("UPDATE O_PRATL_PAV SET OPTIMIZETS = 'T' WHERE ISN = %1").arg(aktsFebruaris));
        // Only goods without a group are touched; they take the group of bread.
        exec(QStringLiteral("UPDATE N_KLPREC SET ISPRGRUPA = (SELECT ISPRGRUPA FROM N_KLPREC WHERE ISN = %1) "
                            "WHERE ISPRGRUPA IS NULL")
                 .arg(maize));
        save.commit();
    }
    // This form gets neither a fixed clock nor a title, as no golden dump is compared here.
    TPrApgrAtlikZurn2* otrs = new TPrApgrAtlikZurn2(z.conn());
    otrs->Zinas = &zinas;
    otrs->UzstaditPeriodu(marts1, marts31);
    noliktava(*otrs);
    const rep::Document d = testlib::arSesiju(*otrs).prepare();
    EXPECT_TRUE(zinas.shown.isEmpty());
    // Eight goods give seven lines, in article order; the salt pair shares S-1.
    EXPECT_EQ(kol(d, "qrArtikuls"), (QStringList{"A", "A-1", "AB", "K-1", "M-1", "S-1", "T-1"}));
    EXPECT_EQ(kol(d, "exSANEMTS"), (QStringList{"1.000", "10.000", "2.000", "2.000", "", "10.000", ""}));
    EXPECT_EQ(kol(d, "exSAK_ATLIK")[1], QStringLiteral("20.000")); // water from February's act
    QStringList lauki;
    EXPECT_EQ(lapa("ApgrAtlikZurn2.XLSX", &lauki).size(), 7);
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrApgrAtlikZurn2")), 1);
    delete otrs;
}

} // namespace
