/*
 * Checks the report of sold quantities and weights in its two variants, by client and by goods,
 * together with its workbook. SetUp adds a discounted sale and a sale that is taken back to the
 * base data, then creates the form for March. Each test picks the variant through AtskaitesVeids
 * before prepare, and afterwards compares pages, title, workbook or query plan. Both variants
 * write the same workbook name, so lapa must be called before the next prepare replaces the file.
 */
#include "tests/reports/AtskaisuFixture.h"

#include "platform/db/Query.h"
#include "platform/office/SheetReader.h"
#include "reports/goods/PrRealizDaudzSvarsSumForm.h"
#include "tests/testlib/FormasSesija.h"

namespace {

// Beyond the report fixture: gross weights, a line with a discount and a further discount to the
// fixture's buyer, and a goods item sold and taken back in the same period (quantity 0).
class RealizDaudzSvarsTests : public AtskaisuTests {
protected:
    void SetUp() override {
        AtskaisuTests::SetUp();
        DokumentuIzvade::AtskaisuKatalogs = dir.path();
        {
            // The inner block ends the save scope after its commit, so the form is created only
            // once the data is stored.
            db::SaveScope save(z.conn());
            exec(QStringLiteral("UPDATE N_KLPREC SET BRUTOSVARS = 0.5 WHERE ISN = %1").arg(udens));
            exec(QStringLiteral("UPDATE N_KLPREC SET BRUTOSVARS = 1.2 WHERE ISN = %1").arg(maize));
            const qint64 pz = pavadzime("20.03.2024", nodala, pircejs, "F");
            rinda(pz, koks, 1, 100.00, 50.00);
            // The update reaches every line of the waybill, so the timber has a waybill of its own
            // and the other sales keep their full prices.
            exec(QStringLiteral("UPDATE O_PRCOUT SET PIECENOJ = -10, SKONTO_ATL = -2 WHERE ISPAVOUT = %1")
                     .arg(pz));
            const qint64 atpakal = pavadzime("21.03.2024", nodala, klients, "F");
            rinda(atpakal, tara, 2, 0.10, 0.05);
            // Equal quantities at the same price cancel out: 2 − 2 = 0 pieces and an amount of 0,
            // yet the goods item still has lines in the period.
            rinda(atpakal, tara, -2, 0.10, 0.05);
            save.commit();
        }
        forma = new TPrRealizDaudzSvarsSum(z.conn());
        forma->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
        forma->UzstaditPeriodu(marts1, marts31);
    }
    void TearDown() override {
        delete forma;
        DokumentuIzvade::AtskaisuKatalogs.clear();
    }
    // Turns the first sheet into text, one string for the column names and one for each row, with
    // cells joined by semicolons. The list is therefore one longer than the number of rows, and it
    // is empty if the workbook could not be read.
    QStringList lapa() {
        QVector<office::SheetTable> lapas;
        EXPECT_TRUE(
            office::SheetReader::read(dir.file(QStringLiteral("RealizParPrecArDaudzuUnSvaru.XLSX")), lapas));
        QStringList r;
        if (lapas.isEmpty()) return r;
        r << lapas[0].fieldNames.join(QLatin1Char(';'));
        for (const auto& rinda : lapas[0].rows) {
            QStringList c;
            for (const QVariant& v : rinda)
                c << v.toString();
            r << c.join(QLatin1Char(';'));
        }
        return r;
    }
    TPrRealizDaudzSvarsSum* forma = nullptr;
};

// Both variants: the pages, the title with the period, and the spreadsheet with the client totals.
TEST_F(RealizDaudzSvarsTests, ByClientAndByGoods) {
    const struct {
        int veids;
        const char* dump;
        const char* virsraksts;
        // Workbook rows without the column names. By goods there are four, as the item with
        // quantity 0 keeps its row; by client, five goods rows and a total for each of the two
        // clients make seven.
        int rindas;
    } gadijumi[] = {
        {1, "realiz_daudz_svars_klienti", "REALIZĀCIJA PAR PRECĒM AR DAUDZUMU UN SVARU DALĪJUMĀ PA KLIENTIEM",
         7},
        {2, "realiz_daudz_svars_preces", "REALIZĀCIJA PAR PRECĒM AR DAUDZUMU UN SVARU DALĪJUMĀ PA PRECĒM", 4},
    };
    for (const auto& g : gadijumi) {
        // Names the variant in a failure message, since both run through the same checks.
        SCOPED_TRACE(g.veids);
        forma->UzstaditOpciju(QStringLiteral("AtskaitesVeids"), g.veids);
        const rep::Document d = testlib::arSesiju(*forma).prepare();
        // The headings hold Latvian letters and need fromUtf8; the dump names are plain ASCII, so
        // fromLatin1 is enough for them.
        EXPECT_EQ(forma->QuickRep1.title,
                  QString::fromUtf8(g.virsraksts) + QStringLiteral(" 01.03.2024-31.03.2024"));
        EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), QStringLiteral("tests/reports/goods/golden/") +
                                                             QString::fromLatin1(g.dump) +
                                                             QStringLiteral(".dump")));
        const QStringList l = lapa();
        EXPECT_EQ(l.size(), 1 + g.rindas);
        EXPECT_TRUE(testlib::matchesGolden(l.join(QLatin1Char('\n')) + QLatin1Char('\n'),
                                           QStringLiteral("tests/reports/goods/golden/") +
                                               QString::fromLatin1(g.dump) + QStringLiteral(".xlsx.txt")));
    }
}

// Discounts, VAT and a quantity of 0 (both average prices empty in print, 0 in the file).
TEST_F(RealizDaudzSvarsTests, AmountsAndAveragePrices) {
    forma->UzstaditOpciju(QStringLiteral("AtskaitesVeids"), 2);
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    const QStringList preces = textsOf(d, "PRECE");
    // Rows are found by name, so the checks don't depend on the sort order. indexOf gives -1 for a
    // missing item, which the ASSERTs below stop before it is used as an index.
    const int koksR = int(preces.indexOf(QStringLiteral("Kokmateriāli")));
    const int taraR = int(preces.indexOf(QStringLiteral("Depozīta pudele")));
    ASSERT_GE(koksR, 0);
    ASSERT_GE(taraR, 0);
    // The two discounts apply one after the other, not as a sum of 12 %: 100.00 × 0.90 × 0.98 =
    // 88.20.
    EXPECT_EQ(textsOf(d, "KOP_BEZPVN")[koksR], QStringLiteral("88.200"));
    // With 21 % VAT on the discounted amount: 88.20 × 1.21 = 106.722.
    EXPECT_EQ(textsOf(d, "KOP_SUMMA")[koksR], QStringLiteral("106.722"));
    // A quantity of 0 leaves nothing to divide by. The empty text still takes its place in the
    // list, so the row indexes match across columns.
    EXPECT_EQ(textsOf(d, "VidCena")[taraR], QString());
    EXPECT_EQ(textsOf(d, "VidCenaBezPVN")[taraR], QString());
}

// Approved only: the unapproved waybill is left out and the page header says so.
TEST_F(RealizDaudzSvarsTests, ApprovedOnly) {
    forma->UzstaditOpciju(QStringLiteral("AtskaitesVeids"), 1);
    forma->UzstaditOpciju(QStringLiteral("Apstiprinasana"), 1);
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    // value(0) gives an empty string when the label is not printed, so the comparison fails
    // instead of reading past the end of the list.
    EXPECT_EQ(textsOf(d, "shKartinaStatuss").value(0), QStringLiteral("Tikai apstiprinātās operācijas"));
    EXPECT_EQ(textsOf(d, "KopaDaudzums"), QStringList{"8.000"}); // 5 + 2 + 1 + 0, without the 4 not approved
}

// The sales of the period are read through the waybills' date index.
TEST_F(RealizDaudzSvarsTests, PeriodQueryReadsThroughAnIndex) {
    forma->UzstaditOpciju(QStringLiteral("AtskaitesVeids"), 1);
    testlib::arSesiju(*forma).prepare();
    // The plan is taken from the form's own statement after a run with these options, so a change
    // to the report's query is checked here too.
    db::Query q(z.conn(), forma->Vaicajums());
    const QString plans = q.plan();
    EXPECT_TRUE(plans.contains(QLatin1String("O_PAVOUT INDEX"))) << plans.toStdString();
    // NATURAL in a plan means that the whole table is read; the sale lines have to be reached from
    // the waybills of the period instead.
    EXPECT_FALSE(plans.contains(QLatin1String("O_PRCOUT NATURAL"))) << plans.toStdString();
}

} // namespace
