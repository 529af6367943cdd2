#include "tests/reports/waybills/PavadzimjuDatiFixture.h"

#include "platform/db/Sql.h"
#include "platform/report/Document.h"
#include "reports/waybills/PrRealizUnApmaksaPaPrecemForm.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/ReportTexts.h"

#include "tests/testlib/FormasSesija.h"
#include <memory>

namespace {

class ApmaksasVeidiemTests : public PavadzimjuDatiTests {
protected:
    std::unique_ptr<TPrRealizUnApmaksaPaPrecem> forma() {
        auto f = std::make_unique<TPrRealizUnApmaksaPaPrecem>(z.conn());
        pulkstenis(f->QuickRep1);
        f->UzstaditPeriodu(marts1, marts31);
        f->UzstaditVirsrakstu(
            QStringLiteral("Atskaite par realizētajām precēm par apmaksas veidiem 01.03.2024-31.03.2024"));
        atlasesTeksti(*f);
        return f;
    }
    static double kopa(const rep::Document& d) {
        double s = 0;
        for (int i = 1; i <= 6; ++i)
            s += textsOf(d, QStringLiteral("KopApmaksa%1").arg(i)).value(0).toDouble();
        return s;
    }
    double samaksats() {
        return db::scalar<double>(z.conn(),
                                  "SELECT SUM(APMAKS_SUM) FROM O_PAVOUT WHERE DATUMS BETWEEN '01.03.2024' "
                                  "AND '31.03.2024' AND ISAPMAKSVEIDS IS NOT NULL AND KOPSUMMA <> 0");
    }
};

// One line per goods item, department and certificate; the kinds split sums to what was paid, a waybill
// paid in full giving its kind the whole value of its lines and one paid in part its part; a chosen
// client narrows the lines, not the shares.
TEST_F(ApmaksasVeidiemTests, KindSplitSumsToThePaidAmounts) {
    saglabat(QStringLiteral("UPDATE O_PRCOUT SET ISSERTIF = %1 WHERE ISPAVOUT = %2 AND ISPRECE = %3")
                 .arg(sertifikats)
                 .arg(pzJaukta)
                 .arg(udens));
    auto f = forma();
    rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/waybills/golden/apmaksas_veidiem.dump"));
    EXPECT_EQ(textsOf(d, "QRLabel13"), QStringList{"Pārskaitījums"});
    EXPECT_EQ(textsOf(d, "QRLabel14"), QStringList{"Skaidrā naudā"});
    EXPECT_EQ(textsOf(d, "QRLabel15"), QStringList{""});
    EXPECT_NEAR(kopa(d), samaksats(), 0.005);
    // the certificate's water line alone: 10 × 0.90 × 1.21 of the mixed waybill, 20.00 of 67.48 paid
    const QStringList art = textsOf(d, "ImeiArtikuls");
    const int s = art.indexOf(QStringLiteral("Sert-5"));
    ASSERT_GE(s, 0);
    EXPECT_EQ(textsOf(d, "SUMMA")[s], QStringLiteral("10.89"));
    EXPECT_EQ(textsOf(d, "Apmaksa2")[s], QString::number(20 / 67.48 * 10.89, 'f', 2));
    EXPECT_EQ(textsOf(d, "Apmaksa1")[s], QStringLiteral("0.00"));

    f->UzstaditNosacijumu(QStringLiteral("KlientuWhere"),
                          db::Condition().add(QStringLiteral("ISKLIENT"), db::Op::Equal, {klients}));
    d = testlib::arSesiju(*f).prepare();
    // the warehouse's water of the first shop's client: the fully paid waybill's 5 waters and the dollar
    // one's 10 unpaid, all lines of the water in the warehouse without a certificate of their own
    const QStringList preces = textsOf(d, "PRECE");
    EXPECT_EQ(preces, (QStringList{"Maize", "Ūdens 0,5 l"}));
    EXPECT_EQ(textsOf(d, "QRLabel14"), QStringList{""});
}

// A period without kinds: six empty captions and zero columns; seven kinds with waybills: the first six.
TEST_F(ApmaksasVeidiemTests, EmptyAndSeventhKind) {
    auto f = forma();
    f->UzstaditPeriodu(QDate(2024, 4, 1), QDate(2024, 4, 30));
    rep::Document d = testlib::arSesiju(*f).prepare();
    for (const char* c : {"QRLabel13", "QRLabel14", "QRLabel15", "QRLabel16", "QRLabel17", "QRLabel20"})
        EXPECT_EQ(textsOf(d, c), QStringList{""}) << c;
    EXPECT_EQ(kopa(d), 0);
    EXPECT_EQ(textsOf(d, "PRECE"), QStringList{"Ūdens 0,5 l"});

    const std::vector<qint64> pz = marta();
    ASSERT_EQ(pz.size(), 6u);
    QStringList vardi;
    {
        db::SaveScope save(z.conn());
        const qint64 septita = pavadzime("30.03.2024", nodala, klients, "F");
        rinda(septita, maize, 1, 2.00, 1.20);
        std::vector<qint64> visas = pz;
        visas.push_back(septita);
        for (size_t i = 0; i < visas.size(); ++i) {
            const qint64 v =
                ins(QStringLiteral("INSERT INTO O_APMKONTI (NOSAUKUMS) VALUES ('Veids %1') RETURNING ISN")
                        .arg(i + 1));
            exec(
                QStringLiteral("UPDATE O_PAVOUT SET ISAPMAKSVEIDS = %1 WHERE ISN = %2").arg(v).arg(visas[i]));
            vardi << QStringLiteral("Veids %1").arg(i + 1);
        }
        save.commit();
    }
    f->UzstaditPeriodu(marts1, marts31);
    d = testlib::arSesiju(*f).prepare();
    QStringList virsraksti;
    for (const char* c : {"QRLabel13", "QRLabel14", "QRLabel15", "QRLabel16", "QRLabel17", "QRLabel20"})
        virsraksti << textsOf(d, c).value(0);
    EXPECT_EQ(virsraksti, vardi.mid(0, 6));
}

// A goods row whose quantities cancel out shows its sum as its price.
TEST_F(ApmaksasVeidiemTests, ZeroQuantityPriceIsTheSum) {
    {
        db::SaveScope save(z.conn());
        const qint64 tara_ = ins(
            QStringLiteral("INSERT INTO N_KLPREC (GNOS, ARTIKULS) VALUES ('Kaste', 'KA-1') RETURNING ISN"));
        const qint64 pz = pavadzime("25.03.2024", nodala, klients, "F");
        rinda(pz, tara_, 1, 2.00, 1.00);
        rinda(pz, tara_, -1, 1.00, 1.00);
        save.commit();
    }
    const rep::Document d = testlib::arSesiju(*forma()).prepare();
    const int i = textsOf(d, "PRECE").indexOf(QStringLiteral("Kaste"));
    ASSERT_GE(i, 0);
    EXPECT_EQ(textsOf(d, "DAUDZUMS")[i], QStringLiteral("0.00"));
    EXPECT_EQ(textsOf(d, "Cena")[i], QStringLiteral("1.21"));
    EXPECT_EQ(textsOf(d, "SUMMA")[i], QStringLiteral("1.21"));
}

} // namespace
