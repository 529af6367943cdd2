#include "tests/reports/stock/MinimumuFixture.h"

#include "reports/stock/PrAtlikUnRezervetsForm.h"
#include "tests/testlib/FormasSesija.h"

namespace {

class RezervetsTests : public MinimumuTests {
protected:
    void SetUp() override {
        MinimumuTests::SetUp();
        db::SaveScope save(z.conn());
        filiale = ins("INSERT INTO N_DEPART (GNOS) VALUES ('Filiāle Ogre') RETURNING ISN");
        // bread held by buyers' orders: 3 confirmed, 1 shipped in the warehouse, 4 in the shop, 1
        // in the branch; a supplier's order holds nothing
        pasutijums(2, nodala, maize, 3, 1);
        pasutijums(2, veikals, maize, 4, 0);
        pasutijums(2, filiale, maize, 1, 0);
        pasutijums(1, nodala, maize, 50, 0);
        exec(QStringLiteral("UPDATE N_KLPREC SET PARDCENA16 = 2.4567 WHERE ISN = %1").arg(maize));
        save.commit();
        forma = new TPrAtlikUnRezervets(z.conn());
        forma->QuickRep1.clock = pulkstenis;
        forma->UzstaditPeriodu({}, marts31);
        forma->UzstaditKartosanu(1);
        forma->UzstaditOpciju(QStringLiteral("CenasNr"), QStringLiteral("16"));
    }
    void TearDown() override {
        delete forma;
        MinimumuTests::TearDown();
    }
    void pasutijums(int veids, qint64 nod, qint64 prece, double apstiprinats, double atkrauts) {
        const qint64 p =
            ins(QStringLiteral("INSERT INTO O_PASPAV (PIEGADPIRCEJS, ISNODALA, DATUMS) VALUES (%1, %2, "
                               "'01.03.2024') RETURNING ISN")
                    .arg(veids)
                    .arg(nod));
        exec(QStringLiteral(
                 "INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, ATKR_DAUDZ) VALUES "
                 "(%1, %2, %3, %3, %4)")
                 .arg(p)
                 .arg(prece)
                 .arg(apstiprinats)
                 .arg(atkrauts));
    }
    rep::Document palaist(const db::Condition& n) {
        forma->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), n);
        return testlib::arSesiju(*forma).prepare();
    }
    TPrAtlikUnRezervets* forma = nullptr;
    qint64 filiale = 0;
};

// At 31.03 the warehouse holds 5 loaves and 10 bottles, the shop -1 loaf, the branch nothing.
// The reserved quantities come from the same departments as the balances, a reversed choice too.
TEST_F(RezervetsTests, ReservedOverTheDepartmentsOfTheBalances) {
    const rep::Document d = palaist(nodalas({nodala}));
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/stock/golden/atlik_un_rezervets.dump"));
    EXPECT_EQ(teksts(d, "PRECE"), "Maize|Ūdens 0,5 l");
    EXPECT_EQ(teksts(d, "shNrPK"), "1|2");
    EXPECT_EQ(teksts(d, "Cena"), "2.46|0.00"); // price 16, 2.4567 to cents
    EXPECT_EQ(teksts(d, "Summa"), "12.30|0.00");
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrAtlikUnRezervets PREČU ATLIKUMI")), 1);

    const struct {
        const char* kas;
        db::Condition nodalas;
        const char *atlikums, *rezervets, *brivais;
    } gadijumi[] = {
        {"three", nodalas({nodala, veikals, filiale}), "4.000|10.000", "7|0", "-3.000|10.000"},
        {"reversed", nodalas({veikals}, true), "5.000|10.000", "3|0", "2.000|10.000"},
        {"shop", nodalas({veikals}), "-1.000", "4", "-5.000"},
    };
    for (const auto& g : gadijumi) {
        const rep::Document r = palaist(g.nodalas);
        EXPECT_EQ(teksts(r, "Atlikums"), g.atlikums) << g.kas;
        EXPECT_EQ(teksts(r, "Rezervets"), g.rezervets) << g.kas;
        EXPECT_EQ(teksts(r, "BrivaisAtlikums"), g.brivais) << g.kas;
    }
}

// Only negative balances: the warehouse prints nothing, the shop its -1 less the reserved 4;
// hidden quantities print every line without balance or amount, the free balance the reserved
// quantity negated; row numbers restart with every run.
TEST_F(RezervetsTests, NegativeOnlyAndHiddenQuantities) {
    forma->UzstaditOpciju(QStringLiteral("TikaiNegativie"), true);
    EXPECT_EQ(teksts(palaist(nodalas({nodala})), "PRECE"), "");
    const rep::Document v = palaist(nodalas({veikals}));
    EXPECT_EQ(teksts(v, "BrivaisAtlikums"), "-5.000");
    EXPECT_EQ(teksts(v, "shNrPK"), "1");
    forma->UzstaditOpciju(QStringLiteral("TikaiNegativie"), false);
    forma->UzstaditOpciju(QStringLiteral("NeraditDaudzumu"), true);
    const rep::Document d = palaist(nodalas({nodala}));
    EXPECT_EQ(teksts(d, "PRECE"), "Maize|Ūdens 0,5 l");
    EXPECT_EQ(teksts(d, "Atlikums"), "|");
    EXPECT_EQ(teksts(d, "Summa"), "|");
    EXPECT_EQ(teksts(d, "BrivaisAtlikums"), "-2.000|0.000");
    EXPECT_EQ(teksts(d, "QRExpr3"), "2");
}

// The sort choices: by article for 0, by name for 1 and for the choices the report does not know
// (2 by group, 3 by client); the goods names print in the Cyrillic character set only while the
// firm's ISIRUSFONT is "T".
TEST_F(RezervetsTests, SortChoicesAndCyrillicNames) {
    const struct {
        int kartosana;
        const char* isirusfont;
        const char* preces;
        int charset;
    } gadijumi[] = {{0, "T", "Ūdens 0,5 l|Maize", 204},
                    {1, "F", "Maize|Ūdens 0,5 l", 186},
                    {2, "T", "Maize|Ūdens 0,5 l", 204},
                    {3, "X", "Maize|Ūdens 0,5 l", 186}};
    for (const auto& g : gadijumi) {
        saglabat(QStringLiteral("UPDATE N_ISI SET ISIRUSFONT = '%1'").arg(QLatin1String(g.isirusfont)));
        forma->UzstaditKartosanu(g.kartosana);
        const rep::Document d = palaist(nodalas({nodala}));
        EXPECT_EQ(teksts(d, "PRECE"), QString::fromUtf8(g.preces)) << g.kartosana;
        EXPECT_EQ(forma->QuickRep1.element(QStringLiteral("PRECE"))->charset, g.charset) << g.kartosana;
    }
}

} // namespace
