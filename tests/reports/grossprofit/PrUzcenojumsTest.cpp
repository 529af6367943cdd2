/*
 * Runs the purchase mark-up report over a handful of March receipts and checks its printed rows,
 * its exported sheet and its row order. The fixture writes the goods cards and receipts before it
 * creates the form, and each test then picks an order or adds rows and prepares the report in a
 * session. Printed texts show rounded figures, while the sheet file and the form's own data set
 * are read for the unrounded ones. One test recomputes every card mark-up on the database server
 * and requires identical results, including where no value comes out.
 */
#include "tests/reports/AtskaisuFixture.h"

#include "platform/office/SheetReader.h"
#include "reports/grossprofit/PrUzcenojumsForm.h"
#include "tests/testlib/FormasSesija.h"

namespace {

// March receipts: bread at 10.00 with a 10 % discount and at 8.00 (the same goods at two prices),
// water free of charge, timber at 5.00 with a full discount; the goods' sale price 1 is 12.10 with
// 21 % VAT, water has no fourth price.
class UzcenojumsTests : public AtskaisuTests {
protected:
    void SetUp() override {
        AtskaisuTests::SetUp();
        {
            db::SaveScope save(z.conn());
            // No WHERE here, so every card gets these prices; the next statement must come after
            // it, or water would get its fourth price back.
            exec(QStringLiteral("UPDATE N_KLPREC SET NODOKLIS = 21, PARDCENA1 = 12.10, PARDCENA4 = 24.20"));
            exec(QStringLiteral("UPDATE N_KLPREC SET PARDCENA4 = NULL WHERE ISN = %1").arg(udens));
            const qint64 a = sanemsana("05.03.2024", maize, 5, 10.00, 12.10);
            // The discount is a signed percentage put on the receipt's lines: -10 turns 10.00 into
            // a net 9.00, and the -100 below brings timber to 0.
            exec(QStringLiteral("UPDATE O_PRECE SET ATLAIDE = -10 WHERE ISPAVADZ = %1").arg(a));
            sanemsana("07.03.2024", maize, 5, 8.00, 12.10);
            sanemsana("06.03.2024", udens, 10, 0, 1.21);
            const qint64 k = sanemsana("08.03.2024", koks, 1, 5.00, 12.10);
            exec(QStringLiteral("UPDATE O_PRECE SET ATLAIDE = -100 WHERE ISPAVADZ = %1").arg(k));
            save.commit();
        }
        // This directory is static and outlives the form, so TearDown clears it again.
        DokumentuIzvade::AtskaisuKatalogs = dir.path();
        forma = new TPrUzcenojums(z.conn());
        // A fixed clock keeps the output independent of when the test runs, which the comparison
        // with a kept dump needs.
        forma->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
        forma->UzstaditPeriodu(marts1, marts31);
        forma->UzstaditVirsrakstu(QStringLiteral("IEPIRKTO PREČU PIECENOJUMI"));
    }
    void TearDown() override {
        delete forma;
        DokumentuIzvade::AtskaisuKatalogs.clear();
    }
    TPrUzcenojums* forma = nullptr;
};

TEST_F(UzcenojumsTests, MarkUpsOverTheNetPurchasePrice) {
    // With this order the bread at 8.00 comes before the one at 9.00, although it was received
    // later.
    forma->UzstaditKartosanu(1);
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/grossprofit/golden/uzcenojums.dump"));
    EXPECT_EQ(textsOf(d, "PRECE"), (QStringList{"Kokmateriāli", "Maize", "Maize", "Ūdens 0,5 l"}));
    EXPECT_EQ(textsOf(d, "CENA"), (QStringList{"0.000", "8.000", "9.000", "0.000"}));
    // 12.10 with 21 % VAT is 10.00: over 9.00 11.11 %, over 8.00 25 %; a net price of 0 gives 0.00
    EXPECT_EQ(textsOf(d, "PIECEN_1"), (QStringList{"0.00", "25.00", "11.11", "0.00"}));
    // 24.20 without VAT is 20.00: 150 % over 8.00 and 122.22 % over 9.00. Water has no fourth
    // price and still prints 0.00, not a blank.
    EXPECT_EQ(textsOf(d, "PIECEN_4"), (QStringList{"0.00", "150.00", "122.22", "0.00"}));
    EXPECT_EQ(textsOf(d, "PIECEN_GR"), (QStringList{"0.00", "25.00", "11.11", "0.00"}));
    EXPECT_EQ(textsOf(d, "PIECEN_2"), (QStringList{"0.00", "0.00", "0.00", "0.00"}));

    QVector<office::SheetTable> lapas;
    ASSERT_TRUE(office::SheetReader::read(dir.file(QStringLiteral("Uzcenojums.XLSX")), lapas));
    const QStringList& lauki = lapas[0].fieldNames;
    ASSERT_EQ(lauki.size(), 27);
    ASSERT_EQ(lapas[0].rows.size(), 4);
    // Row 2 is the bread at 9.00, as in print; the file keeps more decimals than the printed
    // 11.11.
    EXPECT_DOUBLE_EQ(lapas[0].rows[2][lauki.indexOf("IEP_CENA")].toDouble(), 9);
    EXPECT_NEAR(lapas[0].rows[2][lauki.indexOf("PIECEN_1")].toDouble(), 11.111, 0.001);
}

// The card's mark-ups are the server's own IIF over the row's values, bit for bit, also where a price,
// the net price or the card's VAT is missing or 0.
TEST_F(UzcenojumsTests, CardMarkUpsAsTheServerWorksThemOut) {
    {
        db::SaveScope save(z.conn());
        exec(QStringLiteral(
                 "UPDATE N_KLPREC SET PARDCENA2 = 9.99, PARDCENA3 = 0, PARDCENA5 = 3.33 WHERE ISN = %1")
                 .arg(maize));
        // With no VAT the divisor is NULL, so a non-zero price over a non-zero net price gives
        // NULL. The free water receipt from SetUp still gives 0, since its net price meets the
        // first test of the IIF.
        exec(QStringLiteral("UPDATE N_KLPREC SET NODOKLIS = NULL WHERE ISN = %1").arg(udens));
        sanemsana("09.03.2024", udens, 3, 3.33, 1.21);
        const qint64 bezCenas = sanemsana("10.03.2024", koks, 1, 1.00, 12.10);
        exec(QStringLiteral("UPDATE O_PRECE SET CENA = NULL WHERE ISPAVADZ = %1").arg(bezCenas));
        save.commit();
    }
    // Prepared only to fill ReportSQL, which is read directly below.
    testlib::arSesiju(*forma).prepare();
    db::DataSet& ds = forma->ReportSQL;
    ASSERT_EQ(ds.count(), 6);
    db::Query serveris(
        z.conn(),
        QStringLiteral("SELECT IIF(CAST(:C AS DOUBLE PRECISION)=0 OR CAST(:P AS DOUBLE PRECISION)=0 "
                       "OR CAST(:P AS DOUBLE PRECISION) IS NULL, 0, ((CAST(:P AS DOUBLE PRECISION)"
                       "/(1.00+CAST(:N AS DOUBLE PRECISION)/100.00))*100.00)/CAST(:C AS DOUBLE "
                       "PRECISION)-100.00) FROM RDB$DATABASE"));
    // Counts the empty results, so the test can't pass without having met that case.
    int tuksas = 0;
    for (int r = 0; r < ds.count(); ++r)
        for (int n = 1; n <= 10; ++n) {
            SCOPED_TRACE(QStringLiteral("row %1 price %2").arg(r).arg(n).toStdString());
            serveris.setParam(u"C", ds.value(r, u"CENA"));
            serveris.setParam(u"P", ds.value(r, QStringLiteral("PARDCENA%1").arg(n)));
            serveris.setParam(u"N", ds.value(r, u"NODOKLIS"));
            serveris.open();
            const db::Value gaidits = serveris.field(0).value();
            const db::Value v = ds.value(r, QStringLiteral("PIECEN_%1").arg(n));
            serveris.close();
            // Compared before the numbers, so that an empty mark-up is not taken for a 0.
            ASSERT_EQ(v.isNull(), gaidits.isNull());
            if (v.isNull()) {
                ++tuksas;
                continue;
            }
            EXPECT_EQ(v.toDouble(), gaidits.toDouble());
        }
    // the water at 3.33 without the card's VAT and the timber without a net price print nothing
    EXPECT_GT(tuksas, 0);
}

// Order 5 puts timber and water, both at 0.00, before bread at 11.11 and 25.00. The two bread rows
// share a name, so their order between themselves is not checked.
TEST_F(UzcenojumsTests, OrderByBookMarkUpAndTheOthersByName) {
    struct {
        int kartosana;
        QStringList preces;
    } const gadijumi[] = {
        {0, {"Ūdens 0,5 l", "Kokmateriāli", "Maize", "Maize"}}, // by article: A-1, K-1, M-1
        {5, {"Kokmateriāli", "Ūdens 0,5 l", "Maize", "Maize"}},
        {3, {"Kokmateriāli", "Maize", "Maize", "Ūdens 0,5 l"}},
    };
    for (const auto& g : gadijumi) {
        forma->UzstaditKartosanu(g.kartosana);
        EXPECT_EQ(textsOf(testlib::arSesiju(*forma).prepare(), "PRECE"), g.preces) << g.kartosana;
    }
}

} // namespace
