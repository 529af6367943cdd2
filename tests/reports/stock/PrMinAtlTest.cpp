#include "tests/reports/stock/MinimumuFixture.h"

#include "reports/stock/PrMinAtlForm.h"
#include "tests/testlib/FormasSesija.h"

namespace {

class MinAtlTests : public MinimumuTests {
protected:
    void SetUp() override {
        MinimumuTests::SetUp();
        forma = new TPrMinAtl(z.conn());
        forma->QuickRep1.clock = pulkstenis;
        forma->UzstaditPeriodu({}, marts31);
        forma->UzstaditKartosanu(1);
    }
    void TearDown() override {
        delete forma;
        MinimumuTests::TearDown();
    }
    TPrMinAtl* forma = nullptr;
};

// At 31.03 the warehouse holds 5 loaves and 10 bottles, the shop -1 loaf. Each line at or below
// the card minimum prints, numbered without gaps; the totals add the printed lines alone.
TEST_F(MinAtlTests, SeveralDepartmentsAgainstTheCardMinimum) {
    kartesMinimums(maize, 5);
    kartesMinimums(udens, 9);
    kartesMinimums(koks, 3); // no balance row: never listed
    forma->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nodalas({nodala, veikals}));
    forma->UzstaditAtlasesTekstu(QStringLiteral("KlientuAtlase"), QStringLiteral("SIA Piegādātājs"));
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/stock/golden/min_atl.dump"));
    EXPECT_EQ(teksts(d, "QRDBText1"), "Maize|Maize");
    EXPECT_EQ(teksts(d, "ShNrPk"), "1|2");
    EXPECT_EQ(teksts(d, "ATLIKUMS"), "5.000|-1.000");
    EXPECT_EQ(teksts(d, "QRExpr1"), "10.000");
    EXPECT_EQ(teksts(d, "QRExpr2"), "4.000");
    EXPECT_EQ(teksts(d, "KlientuAtlase"), "SIA Piegādātājs");
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrMinAtl PREČU MINIMĀLIE ATLIKUMI")), 1);

    // the card minimum decides alone; 0 and below never list
    const struct {
        double minimums;
        const char* rindas;
    } gadijumi[] = {{10, "10.000|5.000|-1.000"}, {4, "-1.000"}, {0, ""}, {-2, ""}};
    for (const auto& g : gadijumi) {
        kartesMinimums(maize, g.minimums);
        kartesMinimums(udens, g.minimums);
        forma->UzstaditKartosanu(0); // by article: the water first
        EXPECT_EQ(teksts(testlib::arSesiju(*forma).prepare(), "ATLIKUMS"), g.rindas) << g.minimums;
    }
}

// One department reads its own balance list and prints one line per goods item; the article
// number chooses the column and its width.
TEST_F(MinAtlTests, OneDepartmentAndArticleNumbers) {
    kartesMinimums(maize, 6);
    kartesMinimums(udens, 10);
    saglabat(QStringLiteral("UPDATE N_KLPREC SET ARTIKULS = '1234567890123456789012345', ARTIKULS7 = "
                            "'ABCDEFGHIJKLMNOPQ' WHERE ISN = %1")
                 .arg(maize));
    forma->UzstaditOpciju(QStringLiteral("VienaNodala"), int(nodala));
    forma->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nodalas({nodala}));
    forma->UzstaditOpciju(QStringLiteral("ArtikulaNr"), QStringLiteral("7"));
    rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_TRUE(forma->Vaicajums().contains(QStringLiteral("ATLSARNODALA")))
        << forma->Vaicajums().toStdString();
    EXPECT_EQ(teksts(d, "ARTIKULS"), "ABCDEFGHIJKLM|");
    EXPECT_EQ(teksts(d, "ATLIKUMS"), "5.000|10.000");
    const double saurs = forma->QuickRep1.element(QStringLiteral("ARTIKULS"))->width;
    forma->UzstaditOpciju(QStringLiteral("ArtikulaNr"), QStringLiteral("1"));
    d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(teksts(d, "ARTIKULS").section('|', 0, 0), "1234567890123456789012345");
    EXPECT_GT(forma->QuickRep1.element(QStringLiteral("ARTIKULS"))->width, saurs);
    // back to every department: the list again, one line per department
    forma->UzstaditOpciju(QStringLiteral("VienaNodala"), 0);
    forma->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), {});
    EXPECT_EQ(teksts(testlib::arSesiju(*forma).prepare(), "ATLIKUMS"), "5.000|-1.000|10.000");
}

} // namespace
