/*
 * Checks the expanded turnover report: amounts and prices per line, grouping and quantity measure,
 * levelling at sale prices, line and promotion filters, decimals, hidden purchase amounts, the
 * question about optimised balances, the workbook, the log and the PDF. SetUp leaves the form on
 * the warehouse, March 2024 and amounts without VAT; a test changes options from there and
 * prepares the form again. Options and conditions persist between runs, so tests that run several
 * cases overwrite or reset them. The workbook has a single name and therefore reflects the latest
 * run.
 */
#include "tests/reports/turnover/ApgrozijumaFormuFixture.h"

#include "common/output/Excelexport.h"
#include "reports/turnover/PrApgrIzverstaForm.h"

#include "tests/testlib/FormasSesija.h"
#include <QProcess>

namespace {

// Gives each test a new form with the common starting options, and a shorter way to read this
// report's workbook.
class PrApgrIzverstaTests : public ApgrozijumaFormuTests {
protected:
    void SetUp() override {
        ApgrozijumaFormuTests::SetUp();
        forma = new TPrApgrIzversta(z.conn());
        forma->Zinas = &zinas;
        forma->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
        forma->UzstaditPeriodu(marts1, marts31);
        forma->UzstaditVirsrakstu(
            QStringLiteral("APGROZĪJUMA ATSKAITE (IZVĒRSTĀ FORMA) 01.03.2024-31.03.2024"));
        // Amounts without VAT: water is worth 20 x 1.20 + 10 x 1.20 - 5 x 0.60 = 33.00.
        forma->UzstaditOpciju(QStringLiteral("PvnPamats"), 1);
        noliktava(*forma);
    }
    void TearDown() override {
        delete forma;
        ApgrozijumaFormuTests::TearDown();
    }
    // Hides the base method of the same name, so the call inside has to name the base class.
    QVector<QVector<QVariant>> lapa(QStringList* lauki) {
        return ApgrozijumaFormuTests::lapa("ApgrIzversta.XLSX", lauki);
    }

    TPrApgrIzversta* forma = nullptr;
};

// Purchase prices without VAT, per goods base: bread 10 counted, 2 sold, 3 sent to the shop, 1 back
// from a buyer; water 20 counted, 10 received, 5 sold; wood 2 received; bottles only in the last
// day's act, so a line of nothing.
TEST_F(PrApgrIzverstaTests, GoodsLinesTotalsSheetAndLog) {
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(kol(d, "qrZovadeNosaukums"),
              (QStringList{"Ūdens 0,5 l", "Kokmateriāli", "Maize", "Depozīta pudele"}));
    EXPECT_EQ(kol(d, "shNrPK"), (QStringList{"1", "2", "3", "4"}));
    // Wood was only received during the month and the bottles appear only in the last day's act,
    // so both start blank.
    EXPECT_EQ(kol(d, "exSAK_ATLIK"), (QStringList{"20.000", "", "10.000", ""}));
    EXPECT_EQ(kol(d, "exS_BEIG_ATLIK"), (QStringList{"33.00", "4.00", "7.20", ""}));
    // The price is the closing amount over the closing quantity: 33.00 / 25 = 1.320 for water,
    // 4.00 / 2 = 2.000 for wood. A line without quantity has a blank price.
    EXPECT_EQ(kol(d, "shCena"), (QStringList{"1.320", "2.000", "1.200", ""}));
    EXPECT_EQ(kol(d, "exKP_BEIG_ATLIK"), QStringList{"33.000"});
    EXPECT_EQ(kol(d, "exKPS_BEIG_ATLIK"), QStringList{"44.20"});
    EXPECT_EQ(kol(d, "lbApstiprin"), QStringList{"Visas operācijas"});
    // The levelling note is absent altogether, not printed empty.
    EXPECT_TRUE(kol(d, "shAproksim").isEmpty());
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/turnover/golden/izversta_preces.dump"));
    EXPECT_TRUE(zinas.shown.isEmpty()) << "the latest act is not optimised: no question";
    EXPECT_EQ(
        atskaitesRindas(z.conn(), QStringLiteral("PrApgrIzversta APGROZĪJUMA ATSKAITE(IZVĒRSTĀ FORMA)")), 1);
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrApgrIzversta")), 1); // the stopwatch's row

    // the sheet holds the printed lines
    QStringList lauki;
    const auto rindas = lapa(&lauki);
    // The loop below indexes the printed columns by sheet row, so a different count must stop the
    // test.
    ASSERT_EQ(rindas.size(), 4);
    EXPECT_EQ(lauki.size(), 18);
    const QStringList nosaukumi = kol(d, "qrZovadeNosaukums");
    const QStringList beigas = kol(d, "exS_BEIG_ATLIK"), daudz = kol(d, "exBEIG_ATLIK");
    for (int i = 0; i < rindas.size(); ++i) {
        EXPECT_EQ(rindas[i][lauki.indexOf("NOSAUKUMS")].toString(), nosaukumi[i]);
        // Blank amounts in print convert to 0, which lets the bottles' line be compared like the
        // others.
        EXPECT_EQ(rindas[i][lauki.indexOf("BEIGU_ATLIKUMS_SUMMA")].toDouble(), beigas[i].toDouble());
        EXPECT_EQ(rindas[i][lauki.indexOf("BEIGU_ATLIKUMS_DAUDZUMS")].toDouble(), daudz[i].toDouble());
    }
    EXPECT_DOUBLE_EQ(rindas[0][lauki.indexOf("CENA")].toDouble(), 1.32);
    // Compared as text: the cell has a decimal point, while the goods name is written with a
    // comma.
    EXPECT_EQ(rindas[0][lauki.indexOf("LITRĀŽA")].toString(), QStringLiteral("0.5"));
}

// The six hub choices: grouping and quantity measure, over every department.
TEST_F(PrApgrIzverstaTests, SixChoices) {
    // SetUp chose the warehouse; emptying the three conditions brings the shop in as well.
    for (const char* n : {"NodalasWhere", "NodalaNoWhere", "NodalaUzWhere"})
        forma->UzstaditNosacijumu(n, {});
    // The same stock seen six ways. Pieces are 25 + 2 + 5 = 32, the figure of the goods group; by
    // department it is 33 and -1, as the shop sold 4 after receiving 3, and the minus is printed.
    // In litres water gives 25 x 0.5 = 12.500, and goods without that measure stay blank. The
    // first field also names the golden file.
    struct {
        const char* fails;
        int grupesana, daudzums;
        QStringList nosaukumi, beigas;
        bool artikuls;
    } const gadijumi[] = {
        {"izversta",
         1,
         0,
         {"Ūdens 0,5 l", "Kokmateriāli", "Maize", "Depozīta pudele"},
         {"25.000", "2.000", "5.000", ""},
         true},
        {"litri",
         1,
         1,
         {"Ūdens 0,5 l", "Kokmateriāli", "Maize", "Depozīta pudele"},
         {"12.500", "", "", ""},
         true},
        {"brutto",
         1,
         2,
         {"Ūdens 0,5 l", "Kokmateriāli", "Maize", "Depozīta pudele"},
         {"", "", "2.500", ""},
         true},
        {"grupas", 2, 0, {"Pārtika"}, {"32.000"}, false},
        {"piegadataji", 3, 0, {"SIA Piegādātājs"}, {"5.000"}, false},
        {"nodalas", 4, 0, {"Noliktava Rīga", "Veikals Cēsis"}, {"33.000", "-1.000"}, false},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.fails);
        // Both options are written in every case, so none inherits the choice of the one before.
        forma->UzstaditOpciju(QStringLiteral("GrupesanasVeids"), g.grupesana);
        forma->UzstaditOpciju(QStringLiteral("DaudzumaVeids"), g.daudzums);
        const rep::Document d = testlib::arSesiju(*forma).prepare();
        EXPECT_EQ(kol(d, "qrZovadeNosaukums"), g.nosaukumi);
        EXPECT_EQ(kol(d, "exBEIG_ATLIK"), g.beigas);
        // The article column belongs to goods lines only; the grouped forms do not print it.
        EXPECT_EQ(kol(d, "qrArtikuls").isEmpty(), !g.artikuls);
        EXPECT_TRUE(testlib::matchesGolden(rep::dump(d),
                                           QStringLiteral("tests/reports/turnover/golden/izversta_%1.dump")
                                               .arg(QString::fromLatin1(g.fails))));
    }
}

// Levelling at sale prices: each amount its quantity times the line's average sale price; a line
// without sales, transfers or returns keeps its summed amounts.
TEST_F(PrApgrIzverstaTests, LevellingAtSalePrices) {
    // Both options are needed for levelling; the end of the test takes the first one away again.
    forma->UzstaditOpciju(QStringLiteral("CenuPamats"), 1);
    forma->UzstaditOpciju(QStringLiteral("IzlidzinosaisAprekins"), true);
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(kol(d, "shAproksim"), QStringList{"Veikts izlīdzinošais aprēķins !!!"});
    // water at 1.00 (5 sold for 5.00), bread at 2.00 (2 sold for 4.00), wood as received (2 at 3.00 less VAT)
    EXPECT_EQ(kol(d, "exS_SAK_ATLIK"), (QStringList{"20.00", "", "20.00", ""}));
    // Bread sent to the shop: 3 at its average sale price of 2.00.
    EXPECT_EQ(kol(d, "exS_PARV_NO"), (QStringList{"", "", "6.00", ""}));
    // Closing quantities at the average price: water 25 x 1.00, bread 6 x 2.00. Wood has no sales
    // to average and keeps 2 x 3.00 / 1.21 = 4.96. The total is 41.96.
    EXPECT_EQ(kol(d, "exS_BEIG_ATLIK"), (QStringList{"25.00", "4.96", "12.00", ""}));
    EXPECT_EQ(kol(d, "shCena"), (QStringList{"1.000", "2.479", "2.000", ""}));
    EXPECT_EQ(kol(d, "exKPS_BEIG_ATLIK"), QStringList{"41.96"});
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/reports/turnover/golden/izversta_izlidzinats.dump"));

    // The levelling option itself stays on, so the missing note shows that the price basis
    // switches it off.
    forma->UzstaditOpciju(QStringLiteral("CenuPamats"), 0); // levelling only at sale prices
    EXPECT_TRUE(kol(testlib::arSesiju(*forma).prepare(), "shAproksim").isEmpty());
}

// The line filters, the promotion filter and five decimals; numbering follows the printed lines.
TEST_F(PrApgrIzverstaTests, FiltersPromotionsAndDecimals) {
    // The last field tells whether the totals line is printed. It disappears with the filter for
    // lines without movement, even when the other filter wins, but remains when the promotion
    // filter leaves no goods line. A promotion must span the whole chosen range: moving the start
    // from 5 March back to 5 February loses bread.
    struct {
        const char* nosaukums;
        std::vector<std::pair<const char*, QVariant>> opcijas;
        QStringList nosaukumi;
        bool kopa;
    } const gadijumi[] = {
        {"nothing at all left out", {{"Ar0Nedrukat", true}}, {"Ūdens 0,5 l", "Kokmateriāli", "Maize"}, true},
        {"only lines without movement", {{"Tikai0Apgrozijums", true}}, {"Depozīta pudele"}, false},
        {"both: the first applies",
         {{"Ar0Nedrukat", true}, {"Tikai0Apgrozijums", true}},
         {"Ūdens 0,5 l", "Kokmateriāli", "Maize"},
         false},
        {"promotion covering the chosen days",
         {{"TikaiAkcijuZovade", true}, {"AkcijaNo", QDate(2024, 3, 5)}, {"AkcijaLidz", QDate(2024, 3, 25)}},
         {"Maize"},
         true},
        {"promotion not covering them",
         {{"TikaiAkcijuZovade", true}, {"AkcijaNo", QDate(2024, 2, 5)}, {"AkcijaLidz", QDate(2024, 3, 25)}},
         {},
         true},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        // Switches off what earlier cases set. The promotion dates are left alone, as both cases
        // that use them set the two anew.
        for (const char* o : {"Ar0Nedrukat", "Tikai0Apgrozijums", "TikaiAkcijuZovade"})
            forma->UzstaditOpciju(QString::fromLatin1(o), false);
        for (const auto& [n, v] : g.opcijas)
            forma->UzstaditOpciju(QString::fromLatin1(n), v);
        const rep::Document d = testlib::arSesiju(*forma).prepare();
        EXPECT_EQ(kol(d, "qrZovadeNosaukums"), g.nosaukumi);
        // Numbering has no gaps for lines left out, and is an empty list when nothing is printed.
        QStringList nr;
        for (int i = 1; i <= g.nosaukumi.size(); ++i)
            nr << QString::number(i);
        EXPECT_EQ(kol(d, "shNrPK"), nr);
        EXPECT_EQ(kol(d, "exKPS_BEIG_ATLIK").size(), g.kopa ? 1 : 0);
        // The label of the totals line must come and go together with its amount.
        EXPECT_EQ(kol(d, "QRLabel26").size(), g.kopa ? 1 : 0);
        QStringList lauki;
        // Earlier cases wrote this file into the same folder, so a run without lines must not
        // leave the old one behind.
        if (g.nosaukumi.isEmpty())
            EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("ApgrIzversta.XLSX")))); // no line, no file
        else
            EXPECT_EQ(lapa(&lauki).size(), g.nosaukumi.size());
    }
    // the stopwatch stopped in every run, also without a totals line
    EXPECT_EQ(db::scalar<int>(z.conn(), QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE PIEZIMES = "
                                                       "'PrApgrIzversta' AND NUMURS STARTING WITH 'h='")),
              5);

    // The last case left the promotion filter on, and it would empty the list.
    forma->UzstaditOpciju(QStringLiteral("TikaiAkcijuZovade"), false);
    forma->UzstaditOpciju(QStringLiteral("DaudzumsAr5Zimem"), true);
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(kol(d, "exBEIG_ATLIK")[0], QStringLiteral("25.00000"));
    EXPECT_EQ(kol(d, "exKP_BEIG_ATLIK"), QStringList{"33.000"}); // totals keep three places
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/turnover/golden/izversta_5zimes.dump"));
}

// An optimised latest act: each run asks, and each run logs twice and writes the file anew.
TEST_F(PrApgrIzverstaTests, OptimisedActAskedAtEveryRun) {
    saglabat(QStringLiteral("UPDATE O_PRATL_PAV SET OPTIMIZETS = 'T' WHERE ISN = %1").arg(aktsFebruaris));
    // Answers are used up in order: Yes for the first run, No for the second.
    zinas.answers = {ui::Yes, ui::No};
    const rep::Document ja = testlib::arSesiju(*forma).prepare();
    const rep::Document ne = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(zinas.shown,
              (QStringList{"Vai izmantot optimizētos atlikumus ?", "Vai izmantot optimizētos atlikumus ?"}));
    // the optimised base: wood has no act line of February's date, yet nothing before it either
    EXPECT_EQ(kol(ja, "exSAK_ATLIK"), kol(ne, "exSAK_ATLIK"));
    // Two runs, two rows of either kind: the answer given makes no difference to the logging.
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrApgrIzversta")), 2);
    EXPECT_EQ(
        atskaitesRindas(z.conn(), QStringLiteral("PrApgrIzversta APGROZĪJUMA ATSKAITE(IZVĒRSTĀ FORMA)")), 2);
}

// Purchase-price amounts are hidden from a user who may not see purchase prices, in print and file.
TEST_F(PrApgrIzverstaTests, HiddenPurchaseAmounts) {
    // Set after the form was built and still effective, so the right is looked at when the report
    // is prepared.
    z.dati.NERADITIEPCENU = true;
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    // The mask covers the bottles' line too, whose amount is otherwise blank.
    EXPECT_EQ(kol(d, "exS_BEIG_ATLIK"), (QStringList{"---", "---", "---", "---"}));
    EXPECT_EQ(kol(d, "exBEIG_ATLIK")[0], QStringLiteral("25.000"));
    QStringList lauki;
    const auto rindas = lapa(&lauki);
    ASSERT_EQ(rindas.size(), 4);
    // The file has no mask: the amount column stays and reads as 0, while the real value is 33.00.
    EXPECT_EQ(rindas[0][lauki.indexOf("BEIGU_ATLIKUMS_SUMMA")].toDouble(), 0);
    forma->UzstaditOpciju(QStringLiteral("CenuPamats"), 1); // sale prices stay
    // Not levelled, so water's 25 pieces show 44.59 here against 25.00 in the levelling test.
    EXPECT_EQ(kol(testlib::arSesiju(*forma).prepare(), "exS_BEIG_ATLIK")[0], QStringLiteral("44.59"));
}

// Looks for the title, one goods line and the totals in the text of the exported PDF, so it covers
// the drawing of the page rather than the prepared document.
TEST_F(PrApgrIzverstaTests, PdfShowsTitleLineAndTotals) {
    const QString pdf = dir.file(QStringLiteral("izversta.pdf"));
    testlib::arSesiju(*forma).exportFile(pdf);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // A missing pdftotext fails here as well, before any text is compared.
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    // 33.00 is water's closing amount and 44.20 the grand total; the extracted text is printed
    // when one is missing.
    for (const char* t : {"APGROZĪJUMA ATSKAITE (IZVĒRSTĀ FORMA)", "Ūdens 0,5 l", "33.00", "Kopā :", "44.20"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();
}

} // namespace
