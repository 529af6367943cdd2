#include "tests/reports/AtskaisuFixture.h"

#include "reports/goods/PrAkcijasForm.h"
#include "tests/testlib/FormasSesija.h"
#include "tests/testlib/KartibasPlans.h"

namespace {

// Water on promotion at 1.99 in the warehouse (price number 2) from the 1st to the 20th of March and
// in the shop (no price number) from the 5th to the 20th; bread at 3.00 on two acts of the warehouse.
class AkcijasTests : public AtskaisuTests {
protected:
    void SetUp() override {
        AtskaisuTests::SetUp();
        db::SaveScope save(z.conn());
        exec(QStringLiteral("UPDATE N_KLPREC SET PARDCENA1 = 2.50, PARDCENA2 = 2.40 WHERE ISN IN (%1, %2)")
                 .arg(udens)
                 .arg(maize));
        exec(QStringLiteral("UPDATE N_DEPART SET CENKODS = 2 WHERE ISN = %1").arg(nodala));
        akts(nodala, "AK-1", "28.02.2024", "01.03.2024", "20.03.2024", {{udens, 1.99}, {maize, 3.00}});
        akts(veikals, "AK-2", "01.03.2024", "05.03.2024", "20.03.2024", {{udens, 1.99}});
        akts(nodala, "AK-3", "01.03.2024", "01.03.2024", "31.03.2024", {{maize, 3.00}});
        // a plain repricing act is no promotion
        const qint64 p =
            ins(QStringLiteral("INSERT INTO O_PARCPV (ISNODALA, PZ_VEIDS, NR_PAVADZ, DATUMS, AKCIJA_NO, "
                               "AKCIJA_LIDZ) VALUES (%1, 0, 'P-9', '01.03.2024', '01.03.2024', "
                               "'31.03.2024') RETURNING ISN")
                    .arg(nodala));
        exec(QStringLiteral("INSERT INTO O_PARCPR (ISPARCPV, ISPRECE, CENA_UZ) VALUES (%1, %2, 1)")
                 .arg(p)
                 .arg(udens));

        // sales of water: unit prices with VAT within a cent of 1.99 and not, elsewhere and later
        const qint64 pz = pavadzime("10.03.2024", nodala, klients, "F");
        for (const double c : {1.985, 1.995, 2.00, 1.98, 1.97, 2.011})
            pardosana(pz, udens, 1, c);
        pardosana(pavadzime("10.03.2024", veikals, klients, "F"), udens, 4, 1.99);
        pardosana(pavadzime("25.03.2024", nodala, klients, "F"), udens, 8, 1.99);
        pardosana(pz, maize, 2, 3.00);
        save.commit();

        forma = new TPrAkcijas(z.conn());
        forma->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
    }
    void TearDown() override { delete forma; }

    void akts(qint64 nod, const char* nr, const char* datums, const char* no, const char* lidz,
              std::vector<std::pair<qint64, double>> rindas) {
        const qint64 a =
            ins(QStringLiteral("INSERT INTO O_PARCPV (ISNODALA, PZ_VEIDS, NR_PAVADZ, DATUMS, AKCIJA_NO, "
                               "AKCIJA_LIDZ) VALUES (%1, 1, '%2', '%3', '%4', '%5') RETURNING ISN")
                    .arg(nod)
                    .arg(QString::fromLatin1(nr), QString::fromLatin1(datums), QString::fromLatin1(no),
                         QString::fromLatin1(lidz)));
        for (const auto& [prece, cena] : rindas)
            exec(QStringLiteral(
                     "INSERT INTO O_PARCPR (ISPARCPV, ISPRECE, CENA_UZ, KADA_CENA) VALUES (%1, %2, %3, 1)")
                     .arg(a)
                     .arg(prece)
                     .arg(cena));
    }
    // A sales line whose unit price with VAT is `cena` (VAT 0 here, so the price is the unit price).
    void pardosana(qint64 pz, qint64 prece, double daudzums, double cena) {
        rinda(pz, prece, daudzums, cena, 1, 0);
    }
    TPrAkcijas* forma = nullptr;
};

// By the promotion period: only promotions running through the whole chosen period; each line's
// sales at its price within a cent in its department during the promotion.
TEST_F(AkcijasTests, PromotionPeriodAndSalesWithinACent) {
    forma->UzstaditPeriodu(QDate(2024, 3, 10), QDate(2024, 3, 15));
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(textsOf(d, "NR_PAVADZ"), (QStringList{"AK-1", "AK-1", "AK-3", "AK-2"}));
    EXPECT_EQ(textsOf(d, "PRECE"), (QStringList{"Ūdens 0,5 l", "Maize", "Maize", "Ūdens 0,5 l"}));
    // the warehouse's price 2, the shop's price 1
    EXPECT_EQ(textsOf(d, "PardCena"), (QStringList{"2.400", "2.400", "2.400", "2.500"}));
    EXPECT_EQ(textsOf(d, "CenuStarpiba"), (QStringList{"-0.410", "0.600", "0.600", "-0.510"}));
    // 1.985, 1.995, 2.00 and 1.98 are within a cent of 1.99; 1.97 and 2.011 are not
    EXPECT_EQ(textsOf(d, "RealizDaudzums"), (QStringList{"4.000", "2.000", "2.000", "4.000"}));
    EXPECT_EQ(textsOf(d, "RealizSummaArPVN"), (QStringList{"7.96", "6.00", "6.00", "7.96"}));
    EXPECT_EQ(textsOf(d, "KopaRealizDaudzums"), QStringList{"12.000"});
    EXPECT_EQ(textsOf(d, "QRSysData3"),
              QStringList{"AKCIJU ATSKAITE. Sākums laika periodā : 10.03.2024-15.03.2024 (datumi attiecas uz "
                          "akciju periodu)"});
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/goods/golden/akcijas.dump"));

    // the whole month: no promotion runs through it but AK-3
    forma->UzstaditPeriodu(marts1, marts31);
    EXPECT_EQ(textsOf(testlib::arSesiju(*forma).prepare(), "NR_PAVADZ"), QStringList{"AK-3"});
}

// By the act's date: every promotion act dated in the period, whatever its promotion dates; the
// department and goods choices narrow the lines and their sales alike.
TEST_F(AkcijasTests, ActDateAndChoices) {
    forma->UzstaditOpciju(QStringLiteral("DatumiNoDokumenta"), true);
    forma->UzstaditPeriodu(marts1, marts31);
    EXPECT_EQ(textsOf(testlib::arSesiju(*forma).prepare(), "NR_PAVADZ"), (QStringList{"AK-3", "AK-2"}));
    forma->UzstaditPeriodu(QDate(2024, 2, 1), QDate(2024, 2, 29));
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(textsOf(d, "NR_PAVADZ"), (QStringList{"AK-1", "AK-1"}));
    EXPECT_TRUE(
        textsOf(d, "QRSysData3")[0].endsWith(QStringLiteral("(datumi attiecas uz dokumenta ievada datumu)")));

    forma->UzstaditPeriodu(QDate(2024, 2, 1), QDate(2024, 3, 31));
    forma->UzstaditNosacijumu(QStringLiteral("NodaluWhere"),
                              db::Condition().add(QStringLiteral("ISNODALA"), db::Op::Equal, {nodala}));
    forma->UzstaditNosacijumu(QStringLiteral("PrecuWhere"),
                              db::Condition().add(QStringLiteral("ISPRECE"), db::Op::Equal, {udens}));
    const rep::Document u = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(textsOf(u, "NR_PAVADZ"), QStringList{"AK-1"});
    EXPECT_EQ(textsOf(u, "RealizDaudzums"), QStringList{"4.000"});
}

} // namespace

namespace {

// Both date modes read the promotion acts through a date index and the sales lines by goods item,
// never a whole table.
TEST_F(AkcijasTests, PeriodQueriesReadByIndex) {
    for (const char* t : {"O_PARCPV", "O_PARCPR", "O_PAVOUT", "O_PRCOUT"})
        AtjaunotIndeksuStatistiku(z.conn(), QString::fromLatin1(t));
    for (const bool noDokumenta : {false, true}) {
        forma->UzstaditOpciju(QStringLiteral("DatumiNoDokumenta"), noDokumenta);
        forma->UzstaditPeriodu(marts1, marts31);
        testlib::arSesiju(*forma).prepare();
        db::Query q(z.conn(), forma->Vaicajums());
        const QString plans = q.plan();
        EXPECT_FALSE(plans.contains(QLatin1String("NATURAL"))) << noDokumenta << ": " << plans.toStdString();
        EXPECT_TRUE(plans.contains(noDokumenta ? QLatin1String("O_PARCPV_DATUMS")
                                               : QLatin1String("O_PARCPV_AKCIJA_NO")))
            << plans.toStdString();
    }
}

} // namespace
