/*
 * Runs the summary turnover report over the fixture's stock and compares printed columns, totals,
 * workbook rows and log entries with figures worked out beforehand. SetUp builds a new form for
 * each test with a fixed clock and March 2024 as its period; the test then changes options or
 * conditions on that form and calls prepare() through a test session. Options stay on the form
 * between runs, so each loop pass sets again the ones it varies.
 */
#include "tests/reports/turnover/ApgrozijumaFormuFixture.h"

#include "platform/core/Rounding.h"
#include "reports/turnover/PrApgrSummaraForm.h"
#include "tests/testlib/FormasSesija.h"

namespace {

class PrApgrSummaraTests : public ApgrozijumaFormuTests {
protected:
    void SetUp() override {
        ApgrozijumaFormuTests::SetUp();
        forma = new TPrApgrSummara(z.conn());
        // A fixed clock keeps whatever the report takes from it the same on each run, which the
        // comparison with the stored dump relies on.
        forma->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
        forma->UzstaditPeriodu(marts1, marts31);
        forma->UzstaditVirsrakstu(
            QStringLiteral("APGROZĪJUMA ATSKAITE (SUMMĀRĀ FORMA) 01.03.2024-31.03.2024"));
        forma->UzstaditOpciju(QStringLiteral("PvnPamats"), 1);
        noliktava(*forma);
    }
    void TearDown() override {
        // The form was built on the fixture's connection, so it goes before the base class tears
        // down.
        delete forma;
        ApgrozijumaFormuTests::TearDown();
    }
    TPrApgrSummara* forma = nullptr;
};

// Five pairs per goods item at purchase prices, and levelled at sale prices: bread's average sale
// price 2.00 from its sale and its transfer to the shop, water's 1.00; wood without sales keeps its
// summed money.
TEST_F(PrApgrSummaraTests, FivePairsAndLevelling) {
    // The expected total is the sum of the closing column: 33.00 + 4.00 + 7.20 + 0.00 = 44.20 at
    // purchase prices, 25.00 + 4.96 + 12.00 + 0.00 = 41.96 at sale prices. Bread's 5 issued cost
    // 6.00 at purchase and 5 x 2.00 = 10.00 when levelled.
    struct {
        const char* nosaukums;
        int cenas;
        bool izlidzinat;
        QStringList izrakst, sIzrakst, sBeigas;
        QString kopa;
    } const gadijumi[] = {
        {"purchase prices",
         0,
         false,
         {"5.000", "0.000", "5.000", "0.000"},
         {"3.00", "0.00", "6.00", "0.00"},
         {"33.00", "4.00", "7.20", "0.00"},
         "44.20"},
        {"sale prices levelled",
         1,
         true,
         {"5.000", "0.000", "5.000", "0.000"},
         {"5.00", "0.00", "10.00", "0.00"},
         {"25.00", "4.96", "12.00", "0.00"},
         "41.96"},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        forma->UzstaditOpciju(QStringLiteral("CenuPamats"), g.cenas);
        forma->UzstaditOpciju(QStringLiteral("IzlidzinosaisAprekins"), g.izlidzinat);
        const rep::Document d = testlib::arSesiju(*forma).prepare();
        EXPECT_EQ(kol(d, "qrZovadeNosaukums"),
                  (QStringList{"Ūdens 0,5 l", "Kokmateriāli", "Maize", "Depozīta pudele"}));
        EXPECT_EQ(kol(d, "exIZRAKST"), g.izrakst);
        EXPECT_EQ(kol(d, "exS_IZRAKST"), g.sIzrakst);
        EXPECT_EQ(kol(d, "exS_BEIG_ATLIK"), g.sBeigas);
        EXPECT_EQ(kol(d, "QRExpr14"), QStringList{g.kopa});
        // The price basis changes money only, so both cases expect the same closing quantity.
        EXPECT_EQ(kol(d, "ex2BEIG_ATLIK"), QStringList{"33.000"});
        // The stored dump holds the purchase price run; the levelled run is checked by its columns
        // alone.
        if (g.cenas == 0) {
            EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/turnover/golden/summara.dump"));
        }
        QStringList lauki;
        const auto rindas = lapa("28. ApgrSummara.XLSX", &lauki);
        EXPECT_EQ(lauki.size(), 12);
        // The loop below indexes four rows, so another count has to end the test here.
        ASSERT_EQ(rindas.size(), 4);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(rindas[i][lauki.indexOf("BEIGU_ATLIKUMS_SUMMA")].toDouble(), g.sBeigas[i].toDouble(),
                        0.005);
    }
    EXPECT_TRUE(zinas.shown.isEmpty());
    // One log row for each of the two prepare() calls; reading the workbook adds none.
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrApgrSummara")), 2);
}

// Money reads as the documents' own sums do: each line by the one rounding rule (5 at 0.407 is 2.04, where
// the bare binary value printed 2.03), and the total is the sum of the lines as printed.
TEST_F(PrApgrSummaraTests, MoneyRoundsByTheDocumentsRuleAndTotalsThePrintedLines) {
    {
        db::SaveScope save(z.conn());
        exec(QStringLiteral("UPDATE O_PRCOUT SET IEP_CENA = 0.407 WHERE ISPRECE = %1").arg(udens));
        // Bread's 5 at 1.201 is 6.005, a second half cent: rounding each line first can give
        // another total than rounding the raw sum 2.035 + 6.005 = 8.04.
        exec(QStringLiteral("UPDATE O_PRCOUT SET IEP_CENA = 1.201 WHERE ISPRECE = %1").arg(maize));
        save.commit();
    }
    forma->UzstaditOpciju(QStringLiteral("CenuPamats"), 0);
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    const QStringList rindas = kol(d, "exS_IZRAKST");
    ASSERT_EQ(rindas.size(), 4);
    EXPECT_EQ(rindas[0], "2.04");
    qint64 centi = 0;
    // Adding whole cents keeps binary fractions out of the expected total.
    for (const QString& r : rindas)
        centi += core::moneyCents(r.toDouble());
    EXPECT_EQ(kol(d, "QRExpr8"), QStringList{QString::number(centi / 100.0, 'f', 2)});
}

// The two filters (both: the first decides), numbering without gaps, and a run without rows that
// still stops its stopwatch.
TEST_F(PrApgrSummaraTests, FiltersAndAnEmptyRun) {
    struct {
        bool ar0, tikai0;
        QStringList preces;
        bool kopa;
    } const gadijumi[] = {
        {true, false, {"Ūdens 0,5 l", "Kokmateriāli", "Maize"}, true},
        {false, true, {"Depozīta pudele"}, false},
        {true, true, {"Ūdens 0,5 l", "Kokmateriāli", "Maize"}, false},
    };
    for (const auto& g : gadijumi) {
        forma->UzstaditOpciju(QStringLiteral("Ar0Nedrukat"), g.ar0);
        forma->UzstaditOpciju(QStringLiteral("Tikai0Apgrozijums"), g.tikai0);
        const rep::Document d = testlib::arSesiju(*forma).prepare();
        EXPECT_EQ(kol(d, "qrZovadeNosaukums"), g.preces);
        EXPECT_EQ(kol(d, "shNrPK").size(), g.preces.size());
        // With as many numbers as rows, a last number equal to the row count shows that hidden
        // items used up no number.
        EXPECT_EQ(kol(d, "shNrPK").last(), QString::number(g.preces.size()));
        EXPECT_EQ(kol(d, "QRExpr14").size(), g.kopa ? 1 : 0);
    }
    // An id that no department has goes into all three conditions, so none of them lets a row
    // through.
    forma->UzstaditNosacijumu("NodalasWhere", db::Condition().add("ISNODALA", db::Op::Equal, {999999}));
    forma->UzstaditNosacijumu("NodalaNoWhere", db::Condition().add("ISNODALANO", db::Op::Equal, {999999}));
    forma->UzstaditNosacijumu("NodalaUzWhere", db::Condition().add("ISNODALAUZ", db::Op::Equal, {999999}));
    EXPECT_TRUE(testlib::arSesiju(*forma).prepare().pages.empty());
    // Three filter runs and the empty one make four stopped stopwatches.
    EXPECT_EQ(db::scalar<int>(z.conn(), QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE PIEZIMES = "
                                                       "'PrApgrSummara' AND NUMURS STARTING WITH 'h='")),
              4);
}

} // namespace
