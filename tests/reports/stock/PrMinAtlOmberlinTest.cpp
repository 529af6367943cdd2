#include "tests/reports/stock/MinimumuFixture.h"

#include "reports/stock/PrMinAtlOmberlinForm.h"
#include "tests/testlib/FormasSesija.h"

namespace {

class OmberlinTests : public MinimumuTests {
protected:
    void SetUp() override {
        MinimumuTests::SetUp();
        db::SaveScope save(z.conn());
        filiale = ins("INSERT INTO N_DEPART (GNOS) VALUES ('Filiāle Ogre') RETURNING ISN");
        save.commit();
        forma = new TPrMinAtlOmberlin(z.conn());
        forma->QuickRep1.clock = pulkstenis;
        forma->UzstaditPeriodu({}, marts31);
        forma->UzstaditKartosanu(1);
        forma->UzstaditOpciju(QStringLiteral("CentralaNodala"), int(nodala));
    }
    void TearDown() override {
        delete forma;
        MinimumuTests::TearDown();
    }
    rep::Document palaist(const QList<qint64>& n) {
        forma->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nodalas(n));
        return testlib::arSesiju(*forma).prepare();
    }
    TPrMinAtlOmberlin* forma = nullptr;
    qint64 filiale = 0;
};

// The warehouse (5 loaves, 10 bottles at 31.03) gives to the shop (-1 loaf) and the branch
// (nothing): the groups follow the departments' names, the missing quantity prints only where a
// positive minimum is missed; the third group stays empty.
TEST_F(OmberlinTests, CentralWarehouseAgainstTwoDepartments) {
    minimums(maize, nodala, 4);
    minimums(maize, veikals, 2); // misses 3
    minimums(maize, filiale, 0); // no positive minimum: nothing missing shown
    minimums(udens, nodala, 10); // the warehouse at its minimum: never printed
    minimums(udens, veikals, 5);
    const rep::Document d = palaist({veikals, filiale});
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/stock/golden/min_atl_omberlin.dump"));
    EXPECT_EQ(teksts(d, "lbCentrMinAtl"), "Centr.nod. Min. atl. Noliktava Rīga");
    EXPECT_EQ(teksts(d, "lbNod1MinAtl"), "Min. atl. Filiāle Ogre");
    EXPECT_EQ(teksts(d, "lbNod2TrukstAtl"), "Trūkst Veikals Cēsis");
    EXPECT_EQ(teksts(d, "lbNod3MinAtl"), "");
    EXPECT_EQ(teksts(d, "PRECE"), "Maize");
    EXPECT_EQ(teksts(d, "dtCentrFaktAtl"), "5");
    EXPECT_EQ(teksts(d, "dtMinAtl1") + "/" + teksts(d, "dtFakts1") + "/" + teksts(d, "dtTrukst1"), "0/0/");
    EXPECT_EQ(teksts(d, "dtMinAtl2") + "/" + teksts(d, "dtFakts2") + "/" + teksts(d, "dtTrukst2"), "2/-1/3");
    EXPECT_EQ(teksts(d, "dtMinAtl3") + teksts(d, "dtFakts3") + teksts(d, "dtTrukst3"), "");
    EXPECT_EQ(
        atskaitesRindas(z.conn(),
                        QStringLiteral("PrMinAtlOmberlin PREČU MINIMĀLIE ATLIKUMI AR CENTRĀLO NODAĻU UN 4 "
                                       "PAPILDNODAĻĀM")),
        1);
}

// The rows that do not print: the warehouse at its minimum, every department at or above its own,
// a department without a minimum row even with a negative balance; the warehouse as its own column.
TEST_F(OmberlinTests, RowsLeftOut) {
    minimums(maize, nodala, 5); // balance equal: left out however much the shop misses
    minimums(maize, veikals, 9);
    minimums(udens, nodala, 3);
    minimums(udens, veikals, 0);
    EXPECT_EQ(teksts(palaist({veikals}), "PRECE"), "");
    const rep::Document d = palaist({nodala, veikals, filiale});
    EXPECT_EQ(teksts(d, "lbNod2MinAtl"), "Min. atl. Noliktava Rīga");
    EXPECT_EQ(teksts(d, "PRECE"), "");
    saglabat(QStringLiteral("UPDATE O_MINIMUMI SET DAUDZUMS = 11 WHERE ISPRECE = %1 AND ISNODALA = %2")
                 .arg(udens)
                 .arg(veikals));
    EXPECT_EQ(teksts(palaist({nodala, veikals, filiale}), "dtTrukst3"), "11");
}

} // namespace
