#include "tests/reports/special-statistics/SpecDatiFixture.h"

#include "common/stock/Atlikumi.h"
#include "common/stock/TekAtlikumi.h"
#include "reports/special-statistics/GrupuAtlikumiDati.h"
#include "reports/special-statistics/PrApgrStrukturaForm.h"
#include "tests/testlib/ReportTexts.h"

#include "tests/testlib/FormasSesija.h"
#include <memory>

namespace {

class ApgrStrukturaTests : public KrajumuTests {
protected:
    void SetUp() override {
        KrajumuTests::SetUp();
        forma = std::make_unique<TPrApgrStruktura>(z.conn());
        pulkstenis(forma->QuickRep1);
        forma->UzstaditPeriodu(marts1, marts31);
        forma->UzstaditOpciju(QStringLiteral("SalDatNo"), QDate(2024, 2, 1));
        forma->UzstaditOpciju(QStringLiteral("SalDatLidz"), QDate(2024, 2, 29));
        forma->UzstaditVirsrakstu(
            QStringLiteral("APGROZĪJUMA STRUKTŪRA PAR PREČU GRUPĀM 01.03.2024-31.03.2024"));
    }
    std::unique_ptr<TPrApgrStruktura> forma;
};

// The groups by their sales with VAT (unapproved waybills too), against February, their shares of the
// total, a day's sales over 31 days, the end stock at the first sale price without the storage place.
TEST_F(ApgrStrukturaTests, GroupsAgainstTheComparisonPeriod) {
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/reports/special-statistics/golden/apgr_struktura.dump"));
    const QStringList grupas = textsOf(d, "GNOS");
    EXPECT_FALSE(grupas.contains(QStringLiteral("Aaa tukša")));
    ASSERT_EQ(grupas.value(1), QStringLiteral("Dzērieni"));
    // water: 6.05 + 12.10 + 2.42; February 6.05 of it; 20 less 5 in February and 17 in March, one
    // given back: -1 at 1.00 over 0.66 a day
    EXPECT_EQ(textsOf(d, "Realizacija").value(1), QStringLiteral("20.57"));
    EXPECT_EQ(textsOf(d, "PretIeprPeriodu").value(1), QStringLiteral("29.41"));
    EXPECT_EQ(textsOf(d, "DienasRealizacija").value(1), QStringLiteral("0.66"));
    EXPECT_EQ(textsOf(d, "Atlikums").value(1), QStringLiteral("-1.00"));
    EXPECT_EQ(textsOf(d, "ApgrozAtrums").value(1), QStringLiteral("-1.51"));
    EXPECT_EQ(forma->Dienas, 31);
    // the grouped read gives what the stock procedure gives per goods item and department
    for (int i = 0; i < 7; ++i) {
        const qint64 visas[7] = {udens, maize, koks, tara, piens, gala, zivis};
        double procedura = 0;
        for (qint64 nod : {nodala, veikals})
            procedura += ZovadeAtlikumsProc(z.conn(), nullptr, int(visas[i]), int(nod), marts31) * (i + 1);
        EXPECT_NEAR(forma->Grupa(prGrupas_[size_t(i)]).atlikums, procedura, 1e-9) << i;
    }
    double dalas = 0;
    for (const QString& t : textsOf(d, "Ipatsvars"))
        dalas += t.toDouble();
    EXPECT_NEAR(dalas, 100, 0.05);
    EXPECT_EQ(textsOf(d, "QRExpr2"), QStringList{core::formatFloat(u"0.00", 605.0 / forma->KopRealizacija)});
}

// A chosen group is the shares' whole; an end before the start leaves the day's ratios of the summary
// empty and the rows at 0.
TEST_F(ApgrStrukturaTests, ChosenGroupAndAnEmptyPeriod) {
    db::Condition g;
    g.add(QStringLiteral("ISN"), db::Op::In, {prGrupas_[0], tuksa});
    forma->UzstaditNosacijumu(QStringLiteral("PrGrupuIsnWhere"), g);
    rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(textsOf(d, "GNOS"), QStringList{"Dzērieni"});
    EXPECT_EQ(textsOf(d, "Ipatsvars"), QStringList{"100.00"});
    EXPECT_EQ(textsOf(d, "QRExpr1"), QStringList{"20.57"});

    forma->UzstaditPeriodu(marts1, marts1.addDays(-1));
    d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(forma->Dienas, 0);
    EXPECT_EQ(textsOf(d, "QRExpr5"), QStringList{QString()});
    EXPECT_EQ(textsOf(d, "QRExpr4"), QStringList{QString()});
    EXPECT_EQ(textsOf(d, "QRExpr2"), QStringList{QString()});
    // the stock at the day before still prints its line
    EXPECT_EQ(textsOf(d, "DienasRealizacija"), QStringList{"0.00"});
}

// The stock value read every way the departments chosen call for (every department from the ledger's
// sums less the storage place, the chosen ones one by one, the chosen one alone) gives what the stock
// procedure gives per goods item and department: with a receipt of an earlier year folded into the
// balance rows, a count in the warehouse in March that replaces the water's movements before it, a
// count marked optimised in the shop that lists the water alone, and a sale after the counts; with
// the purchase values asked for too.
TEST_F(ApgrStrukturaTests, StockByEveryReadAgreesWithTheProcedure) {
    {
        db::SaveScope save(z.conn());
        sanemsana("10.06.2023", maize, 7);
        rinda(pavadzime("12.06.2023", veikals, klienti[0], "F"), maize, 2, 2.00, 1.20);
        akts("15.03.2024", "F", {{udens, 3}, {maize, 4}});
        // a count marked optimised that lists the water alone: the other goods keep their movements
        akts("16.03.2024", "T", {{udens, 2}}, veikals);
        rinda(pavadzime("20.03.2024", nodala, klienti[0], "T"), udens, 1, 1.00, 0.60);
        save.commit();
    }
    EXPECT_GT(SalocitKustibas(z.conn()), 0);
    ASSERT_GT(db::scalar<int>(z.conn(), QStringLiteral("SELECT COUNT(*) FROM O_KUSTIBU_LIDZ")), 0);
    const qint64 visas[7] = {udens, maize, koks, tara, piens, gala, zivis};
    struct Gadijums {
        const char* nosaukums;
        std::vector<qint64> nodalas; // empty: every department
    } const gadijumi[] = {{"visas", {}}, {"abas", {nodala, veikals}}, {"noliktava", {nodala}}};
    for (const QDate& d : {marts31, QDate(2024, 3, 14), QDate(2023, 12, 31)}) {
        for (const Gadijums& g : gadijumi) {
            SCOPED_TRACE(std::string(g.nosaukums) + " " + d.toString(Qt::ISODate).toStdString());
            db::Condition c;
            if (!g.nodalas.empty())
                c.add(QStringLiteral("ISN"), db::Op::In,
                      std::vector<db::Value>(g.nodalas.begin(), g.nodalas.end()));
            for (bool arIepirkumu : {false, true}) {
                const std::map<qint64, GrupasAtlikums> a =
                    GrupuAtlikumi(z.conn(), nullptr, d, c, {}, arIepirkumu);
                for (int i = 0; i < 7; ++i) {
                    double procedura = 0, daudzums = 0;
                    for (qint64 nod : g.nodalas.empty() ? std::vector<qint64>{nodala, veikals} : g.nodalas) {
                        const double q = ZovadeAtlikumsProc(z.conn(), nullptr, int(visas[i]), int(nod), d);
                        daudzums += q;
                        procedura += q * (i + 1);
                    }
                    const auto r = a.find(prGrupas_[size_t(i)]);
                    const GrupasAtlikums v = r != a.end() ? r->second : GrupasAtlikums{};
                    EXPECT_NEAR(v.daudzums, daudzums, 1e-9) << i;
                    EXPECT_NEAR(v.pardSumma, procedura, 1e-9) << i;
                }
            }
        }
    }
}

} // namespace
