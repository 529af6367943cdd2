#include "tests/reports/special-statistics/SpecDatiFixture.h"

#include "reports/special-statistics/PrReazlizAtlikForm.h"
#include "tests/testlib/ReportTexts.h"

#include <memory>

namespace {

class ReazlizAtlikTests : public KrajumuTests {
protected:
    void SetUp() override {
        KrajumuTests::SetUp();
        forma = std::make_unique<TPrReazlizAtlik>(z.conn());
        pulkstenis(forma->QuickRep1);
        forma->UzstaditPeriodu(marts1, marts31);
        forma->UzstaditVirsrakstu(
            QStringLiteral("REALIZĀCIJA UN ATLIKUMI PAR PREČU GRUPĀM 01.03.2024-31.03.2024"));
    }
    void TearDown() override {
        z.dati.NERADITIEPCENU = false;
        KrajumuTests::TearDown();
    }
    std::unique_ptr<TPrReazlizAtlik> forma;
};

// Every goods group, also one without goods (zeros and an empty markup); water's sales at purchase and
// sale prices without VAT, its end stock at the last receipt's price in the warehouse (the storage
// place never counts); bread never received has a sale-price stock value only.
TEST_F(ReazlizAtlikTests, SalesAndStockByGroups) {
    const rep::Document d = forma->QuickRep1.prepare();
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/reports/special-statistics/golden/realiz_atlik.dump"));
    const QStringList grupas = textsOf(d, "GNOS");
    ASSERT_EQ(grupas.size(), 9); // with the schema's own "Nav noteikts"
    EXPECT_EQ(grupas[0], QStringLiteral("Aaa tukša"));
    EXPECT_EQ(textsOf(d, "RealizUzcenojums")[0], QString());
    ASSERT_EQ(grupas[2], QStringLiteral("Dzērieni"));
    // water 17 sold at 0.60 and 1.00; -1 left at 1.20
    EXPECT_EQ(textsOf(d, "RealizIep")[2], QStringLiteral("10.20"));
    EXPECT_EQ(textsOf(d, "RealizRealiz")[2], QStringLiteral("17.00"));
    EXPECT_EQ(textsOf(d, "RealizBrutto")[2], QStringLiteral("6.80"));
    EXPECT_EQ(textsOf(d, "RealizUzcenojums")[2], QStringLiteral("66.67"));
    EXPECT_EQ(textsOf(d, "AtlikIep")[2], QStringLiteral("-1.20"));
    EXPECT_EQ(textsOf(d, "AtlikPard")[2], QStringLiteral("-1.00"));
    ASSERT_EQ(grupas[4], QStringLiteral("Maize"));
    EXPECT_EQ(textsOf(d, "AtlikIep")[4], QStringLiteral("0.00"));
    EXPECT_NE(textsOf(d, "AtlikPard")[4], QStringLiteral("0.00"));
}

// With returns the water given back comes off at its own prices; a user without purchase prices sees
// "---" in both purchase columns, the gross profit and the markup and their totals, the rest as computed.
TEST_F(ReazlizAtlikTests, ReturnsAndHiddenPurchasePrices) {
    forma->UzstaditOpciju(QStringLiteral("NemtVeraAtgr"), true);
    rep::Document d = forma->QuickRep1.prepare();
    EXPECT_EQ(textsOf(d, "RealizIep")[2], QStringLiteral("9.60"));
    EXPECT_EQ(textsOf(d, "RealizRealiz")[2], QStringLiteral("16.00"));
    EXPECT_EQ(textsOf(d, "QRLabel12"), QStringList{"Ņemt vērā atgriešanu"});

    // the gross profit and markup beside the sales would give the purchase sums away
    const rep::Document redzams = d;
    z.dati.NERADITIEPCENU = true;
    d = forma->QuickRep1.prepare();
    for (const char* e : {"RealizIep", "AtlikIep", "RealizBrutto", "RealizUzcenojums", "KopRealizIep",
                          "KopAtlikIep", "KopRealizBrutto", "KopRealizUzcenojums"}) {
        ASSERT_FALSE(textsOf(d, e).isEmpty()) << e;
        for (const QString& t : textsOf(d, e))
            EXPECT_EQ(t, QStringLiteral("---")) << e;
    }
    for (const char* e : {"RealizRealiz", "AtlikPard", "KopRealizRealiz", "KopAtlikPard"})
        EXPECT_EQ(textsOf(d, e), textsOf(redzams, e)) << e;
}

// The department choice limits the sales by the document's department and the stock by the department
// rows; the goods choice limits the lines and the stock goods.
TEST_F(ReazlizAtlikTests, DepartmentAndGoodsChoices) {
    db::Condition nod, nodIsn, pr, prIsn;
    nod.add(QStringLiteral("ISNODALA"), db::Op::Equal, {veikals});
    nodIsn.add(QStringLiteral("ISN"), db::Op::Equal, {veikals});
    pr.add(QStringLiteral("ISPRECE"), db::Op::Equal, {maize});
    prIsn.add(QStringLiteral("N_KLPREC.ISN"), db::Op::Equal, {maize});
    forma->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nod);
    forma->UzstaditNosacijumu(QStringLiteral("NodaluIsnWhere"), nodIsn);
    forma->UzstaditNosacijumu(QStringLiteral("PrecuWhere"), pr);
    forma->UzstaditNosacijumu(QStringLiteral("PrecuIsnWhere"), prIsn);
    const rep::Document d = forma->QuickRep1.prepare();
    // bread in the shop: 4 × 2.50 of the base and 3 × 2.00 to the nameless group; 7 gone at 2.00
    EXPECT_EQ(textsOf(d, "KopRealizRealiz"), QStringList{"16.00"});
    EXPECT_EQ(textsOf(d, "KopAtlikPard"), QStringList{"-14.00"});
    EXPECT_EQ(textsOf(d, "KopRealizIep"), QStringList{"8.40"});
}

} // namespace
