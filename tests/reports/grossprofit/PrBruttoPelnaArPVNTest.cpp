#include "tests/reports/grossprofit/BrutoFixture.h"

#include "platform/office/SheetReader.h"
#include "reports/grossprofit/PrBruttoPelnaArPVNForm.h"
#include "tests/testlib/FormasSesija.h"

namespace {

// The gross-profit fixture with timber sold at VAT 0 (the other lines carry 21 %).
class BruttoPelnaArPVNTests : public BrutoTests {
protected:
    void SetUp() override {
        BrutoTests::SetUp();
        saglabat(QStringLiteral("UPDATE O_PRCOUT SET NODOKLIS = 0 WHERE ISPRECE = %1").arg(koks));
        saglabat(QStringLiteral("UPDATE O_ATGPRC SET NODOKLIS = 21"));
        DokumentuIzvade::AtskaisuKatalogs = dir.path();
        forma = new TPrBruttoPelnaArPVN(z.conn());
        forma->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
        forma->UzstaditPeriodu(marts1, marts31);
        forma->UzstaditVirsrakstu(QStringLiteral("PREČU BRUTTO PEĻŅA AR PVN 01.03.2024 - 31.03.2024"));
    }
    void TearDown() override {
        delete forma;
        DokumentuIzvade::AtskaisuKatalogs.clear();
        z.dati.NERADITIEPCENU = z.dati.NERIEPCENUIEZIM = false;
    }
    TPrBruttoPelnaArPVN* forma = nullptr;
};

TEST_F(BruttoPelnaArPVNTests, AmountsWithAndWithoutVatNetOfReturns) {
    forma->UzstaditOpciju(QStringLiteral("ArAtgriesanu"), true);
    forma->UzstaditKartosanu(3);
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/grossprofit/golden/bruto_ar_pvn.dump"));
    // by gross profit: timber 0, water 2, bread 5.8 (before its return)
    EXPECT_EQ(textsOf(d, "PRECE"), (QStringList{"Kokmateriāli", "Ūdens 0,5 l", "Maize"}));
    EXPECT_EQ(textsOf(d, "shKartiba"), QStringList{"Sakārtots peļņas pieauguma secībā"});
    // timber at VAT 0: the same with and without
    EXPECT_EQ(textsOf(d, "shRealizetaSumma")[0], textsOf(d, "shRealizSummaArPVN")[0]);
    EXPECT_EQ(textsOf(d, "shIepSumma")[0], textsOf(d, "shIepSummaArPVN")[0]);
    // bread: 13.00 at cost 7.20 sold, 2.00 at cost 1.20 returned; with VAT × 1.21
    EXPECT_EQ(textsOf(d, "shRealizetaSumma")[2], "11.000");
    EXPECT_EQ(textsOf(d, "shRealizSummaArPVN")[2], "13.310");
    EXPECT_EQ(textsOf(d, "shIepSummaArPVN")[2], "7.260");
    EXPECT_EQ(textsOf(d, "shStarpibaArPVN")[2], "6.050");
    EXPECT_EQ(textsOf(d, "shSkaits")[2], "5.000");

    QVector<office::SheetTable> lapas;
    ASSERT_TRUE(office::SheetReader::read(dir.file(QStringLiteral("BrutoPelnaArPVN.XLSX")), lapas));
    const QStringList& lauki = lapas[0].fieldNames;
    ASSERT_EQ(lauki.size(), 14);
    ASSERT_EQ(lapas[0].rows.size(), 3);
    EXPECT_DOUBLE_EQ(lapas[0].rows[2][lauki.indexOf("REALIZ_SUMMA_AR_PVN")].toDouble(), 13.31);
    EXPECT_EQ(lapas[0].rows[2][lauki.indexOf("PRECU_GRUPA")].toString(), QStringLiteral("Ēdieni"));
}

// The card's sale price 3 (12.10 with 21 % VAT) as the cost: 10.00 a unit without VAT, 12.10 with,
// whatever the line's VAT.
TEST_F(BruttoPelnaArPVNTests, SalePriceAsCost) {
    saglabat(QStringLiteral("UPDATE N_KLPREC SET PARDCENA3 = 12.10, NODOKLIS = 21"));
    forma->UzstaditOpciju(QStringLiteral("BrutoPret"), 3);
    forma->UzstaditNosacijumu(QStringLiteral("PrecuWhere"), [&] {
        db::Condition c;
        c.add(QStringLiteral("ISPRECE"), db::Op::Equal, {koks});
        return c;
    }());
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(textsOf(d, "shIepSumma"), QStringList{"30.000"});
    EXPECT_EQ(textsOf(d, "shIepSummaArPVN"), QStringList{"36.300"});
}

TEST_F(BruttoPelnaArPVNTests, HiddenPurchaseFigures) {
    saglabat(QStringLiteral("UPDATE N_KLPREC SET NERIEPCENUUSER = 'T' WHERE ISN = %1").arg(maize));
    forma->UzstaditKartosanu(0); // water, timber, bread: the marked goods is the last row
    z.dati.NERIEPCENUIEZIM = true;
    rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(textsOf(d, "shIepSummaArPVN"), (QStringList{"3.630", "3.000", "---"}));
    EXPECT_EQ(textsOf(d, "shStarpiba"), (QStringList{"2.000", "0.000", "---"}));
    // the summary's sums with VAT follow those without: shown unless no purchase price may be seen
    EXPECT_NE(textsOf(d, "KopashIepSummaArPVN"), QStringList{"---"});
    z.dati.NERIEPCENUIEZIM = false;
    z.dati.NERADITIEPCENU = true;
    d = testlib::arSesiju(*forma).prepare();
    for (const char* e : {"KopashIepSumma", "KopashStarpiba", "KopaPiecenProc", "KopaPelnasProc",
                          "KopashIepSummaArPVN", "KopashStarpibaArPVN"})
        EXPECT_EQ(textsOf(d, e), QStringList{"---"}) << e;
    EXPECT_NE(textsOf(d, "KopashRealizSummaArPVN"), QStringList{"---"});
}

} // namespace
