/*
 * Runs the turnover report with an extra department's stock against a prepared database and
 * compares what it prints and exports with known figures. SetUp adds stock and promotions, then
 * builds the form with a fixed clock, period and options; the tests may still change data or
 * options before prepare() produces the document. Checks read that document by control name, one
 * list entry per printed occurrence. The last test leaves the form alone and inspects the query
 * plan of the promotion lookup.
 */
#include "tests/reports/turnover/ApgrozijumaFormuFixture.h"

#include "reports/turnover/PrApgrArPapNodaluForm.h"
#include "tests/testlib/FormasSesija.h"

namespace {

// The warehouse's turnover with the shop's current stock: bread 2 approved and 3 unapproved there.
// Water was on promotion six times, bread once.
class PrApgrArPapNodaluTests : public ApgrozijumaFormuTests {
protected:
    void SetUp() override {
        ApgrozijumaFormuTests::SetUp();
        {
            db::SaveScope save(z.conn());
            // The two rows differ only in NELEGALIZ and amount, so the expected 5.000 appears only
            // if the report adds both: 2 + 3.
            exec(
                QStringLiteral(
                    "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (%1, %2, 'F', 2)")
                    .arg(maize)
                    .arg(veikals));
            exec(
                QStringLiteral(
                    "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (%1, %2, 'T', 3)")
                    .arg(maize)
                    .arg(veikals));
            // Each promotion falls in its own month, which leaves no ties when the latest ones are
            // picked.
            for (int m = 1; m <= 6; ++m)
                akcija(veikals, 1, udens, qPrintable(QStringLiteral("01.%1.2023").arg(m)),
                       qPrintable(QStringLiteral("10.%1.2023").arg(m)));
            save.commit();
        }
        forma = new TPrApgrArPapNodalu(z.conn());
        // The golden comparison needs the same output on every run, so the form must not read the
        // real time.
        forma->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
        forma->UzstaditPeriodu(marts1, marts31);
        forma->UzstaditVirsrakstu(
            QStringLiteral("APGROZĪJUMA ATSKAITE IZVĒRSTĀ FORMA AR PAPILDUS NODAĻAS ATLIKUMU"));
        forma->UzstaditOpciju(QStringLiteral("PvnPamats"), 1);
        forma->UzstaditOpciju(QStringLiteral("PapildNodala"), int(veikals));
        noliktava(*forma);
    }
    void TearDown() override {
        // The form was built on the fixture's connection, so it goes before the base class tears
        // down.
        delete forma;
        ApgrozijumaFormuTests::TearDown();
    }
    // Null until SetUp reaches the form; deleting null does nothing, so TearDown also works after
    // a SetUp that stopped early.
    TPrApgrArPapNodalu* forma = nullptr;
};

TEST_F(PrApgrArPapNodaluTests, LinesWithFurtherStockAndPromotions) {
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_TRUE(zinas.shown.isEmpty()) << "the base is taken without a question";
    // This order fixes the indexes used below: 0 is water, 1 timber, 2 bread, 3 the bottle
    // deposit.
    EXPECT_EQ(kol(d, "qrZovadeNosaukums"),
              (QStringList{"Ūdens 0,5 l", "Kokmateriāli", "Maize", "Depozīta pudele"}));
    EXPECT_EQ(kol(d, "exS_BEIG_ATLIK"), (QStringList{"33.00", "4.00", "7.20", ""}));
    // approved and unapproved stock together
    EXPECT_EQ(kol(d, "shPapildatlik"), (QStringList{"0.000", "0.000", "5.000", "0.000"}));
    EXPECT_EQ(kol(d, "shPapildnodala"), QStringList{"Veikals Cēsis"});
    EXPECT_EQ(kol(d, "QRLabel30"), QStringList{"Tiek izmantoti optimizētie atlikumi"});
    // the five latest of six promotions
    EXPECT_EQ(kol(d, "lbAkcija")[0], QStringLiteral("Akcija 01.06.2023-10.06.2023, 01.05.2023-10.05.2023, "
                                                    "01.04.2023-10.04.2023, 01.03.2023-10.03.2023, "
                                                    "01.02.2023-10.02.2023"));
    EXPECT_EQ(kol(d, "lbAkcija")[2], QStringLiteral("Akcija 01.03.2024-31.03.2024"));
    EXPECT_EQ(kol(d, "lbAkcija")[1], QString());
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/turnover/golden/ar_pap_nodalu.dump"));
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrApgrArPapNodalu")), 1);
    EXPECT_EQ(
        atskaitesRindas(
            z.conn(), QStringLiteral("PrApgrArPapNodalu APGROZĪJUMA ATSKAITE AR PAPILDUS NODAĻAS ATLIKUMU")),
        1);

    QStringList lauki;
    const auto rindas = lapa("ApgrIzverstaArPapNodalu.XLSX", &lauki);
    // Must be an ASSERT: the rows are indexed below, and a shorter sheet would be read out of
    // range.
    ASSERT_EQ(rindas.size(), 4);
    EXPECT_EQ(lauki.size(), 20);
    EXPECT_EQ(lauki[2], QStringLiteral("AKCIJA"));
    EXPECT_EQ(rindas[2][lauki.indexOf("PAPILDUS_ATLIKUMS")].toDouble(), 5);
    EXPECT_EQ(rindas[2][lauki.indexOf("AKCIJA")].toString(), kol(d, "lbAkcija")[2]);
    EXPECT_DOUBLE_EQ(rindas[0][lauki.indexOf("BEIGU_ATLIKUMS_SUMMA")].toDouble(), 33);
}

// An optimised-looking act is taken without asking as well; a department that does not exist shows no
// name and nothing in stock.
TEST_F(PrApgrArPapNodaluTests, NoQuestionAndAMissingDepartment) {
    saglabat(QStringLiteral("UPDATE O_PRATL_PAV SET OPTIMIZETS = 'T' WHERE ISN = %1").arg(aktsFebruaris));
    forma->UzstaditOpciju(QStringLiteral("PapildNodala"), 999999);
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_TRUE(zinas.shown.isEmpty());
    // One empty entry, not an empty list: the control is still printed, only blank.
    EXPECT_EQ(kol(d, "shPapildnodala"), QStringList{""});
    EXPECT_EQ(kol(d, "shPapildatlik"), (QStringList{"0.000", "0.000", "0.000", "0.000"}));
    EXPECT_EQ(kol(d, "exSAK_ATLIK"), (QStringList{"20.000", "", "10.000", ""}));
}

} // namespace
namespace {

// The promotions of a line are found from its goods item's repricing lines, not by reading every act.
TEST_F(PrApgrArPapNodaluTests, PromotionLookupDrivesFromTheGoods) {
    // The plan is only read as text. NATURAL is Firebird's word for a full table scan, and one on
    // any table in the query fails the test, as does renaming the expected index.
    db::Query q(z.conn(), AkcijuVaicajums());
    const QString plans = q.plan();
    EXPECT_FALSE(plans.contains(QStringLiteral("NATURAL"))) << plans.toStdString();
    EXPECT_TRUE(plans.contains(QStringLiteral("O_PARCPR_ISPRECE"))) << plans.toStdString();
}

} // namespace
