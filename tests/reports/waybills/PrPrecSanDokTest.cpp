#include "tests/reports/waybills/PavaddokumentuFixture.h"

#include "platform/report/Document.h"
#include "reports/waybills/PrPrecSanDokForm.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/ReportTexts.h"

#include "tests/testlib/FormasSesija.h"
#include <memory>

namespace {

class PrecSanDokTests : public PavaddokumentuTests {
protected:
    std::unique_ptr<TPrPrecSanDok> forma() {
        auto f = std::make_unique<TPrPrecSanDok>(z.conn());
        pulkstenis(f->QuickRep1);
        f->UzstaditPeriodu(marts1, marts31);
        f->UzstaditVirsrakstu(QStringLiteral("PREČU PAVADDOKUMENTU REĢISTRS 01.03.2024-31.03.2024"));
        for (const char* e : {"NodaluAtlase", "KlientuGrupuAtlase", "KlientuAtlase", "NodaluAtlaseUZ"})
            f->UzstaditAtlasesTekstu(QString::fromLatin1(e), QString());
        f->UzstaditAtlasesTekstu(QStringLiteral("hdArPVN"), QStringLiteral("Ar PVN apliekamo preču summa"));
        return f;
    }
};

// All four kinds in their order, returns from buyers left out; each line's untaxed part from its
// zero-rate lines; a transfer names the receiving department alone and has no payment term; the workbook
// holds every printed line with its figures.
TEST_F(PrecSanDokTests, AllKindsGoldenAndWorkbook) {
    auto f = forma();
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/waybills/golden/precsandok.dump"));
    const QStringList nr = textsOf(d, "NrSerija");
    EXPECT_FALSE(nr.join(u',').contains(QStringLiteral("A-1"))); // the buyer's return
    EXPECT_TRUE(textsOf(d, "GrDarijums") ==
                (QStringList{QStringLiteral("Preču saņemšana"), QStringLiteral("Preču izrakstīšana"),
                             QStringLiteral("Preču pārvietošana"), QStringLiteral("Preču atgriešana")}));
    const QStringList partneri = textsOf(d, "ShKlients");
    EXPECT_TRUE(partneri.contains(QStringLiteral("Veikals Cēsis")));
    EXPECT_TRUE(partneri.contains(QStringLiteral("SIA Pircējs / 40003")));
    const office::SheetTable t = lapa(QStringLiteral("PrecSanDok.XLSX"));
    ASSERT_EQ(t.rows.size(), nr.size());
    const QStringList kop = textsOf(d, "shKopSumma");
    for (qsizetype i = 0; i < t.rows.size(); ++i)
        EXPECT_NEAR(t.rows[i][t.fieldIndex(QStringLiteral("KOPSUMMA"))].toDouble(), kop[i].toDouble(), 0.005);
    const qsizetype p = partneri.indexOf(QStringLiteral("Veikals Cēsis"));
    EXPECT_EQ(textsOf(d, "ApmLidzTeksts")[p], QString());
    EXPECT_EQ(t.rows[p][t.fieldIndex(QStringLiteral("APM_LIDZ"))].toString(), QString());
}

// The choices that change which documents come and how: only receiving waybills in a currency (a
// waybill of two such lines once), transfers at purchase prices, the sort by partner inside each kind,
// the approval choice.
TEST_F(PrecSanDokTests, KindsCurrencyPurchasePricesAndApproval) {
    auto f = forma();
    f->UzstaditOpciju(QStringLiteral("KadasPZ"), 5);
    rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(textsOf(d, "NrSerija"), QStringList{QStringLiteral("S-11 ")});

    f->UzstaditOpciju(QStringLiteral("KadasPZ"), 3);
    f->UzstaditOpciju(QStringLiteral("ParvIepCenas"), true);
    const auto summa = [&](const char* izteiksme) {
        return QString::number(
            db::scalar<double>(z.conn(), QStringLiteral("SELECT %1 FROM O_PARPAV WHERE ISN = %2")
                                             .arg(QString::fromLatin1(izteiksme))
                                             .arg(parvietojums)),
            'f', 2);
    };
    const QString iepirkuma = summa("IEPBEZPVNSUMMA + IEPPVNSUMMA"), pardosanas = summa("KOPSUMMA");
    ASSERT_NE(iepirkuma, pardosanas);
    d = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(textsOf(d, "shKopSumma"), QStringList{iepirkuma});
    EXPECT_EQ(textsOf(d, "shParvIepCenas"), QStringList{QStringLiteral("Pārvietošana iepirkuma cenās")});
    f->UzstaditOpciju(QStringLiteral("ParvIepCenas"), false);
    d = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(textsOf(d, "shKopSumma"), QStringList{pardosanas});

    // the return to the supplier is not approved
    f->UzstaditOpciju(QStringLiteral("KadasPZ"), 4);
    f->UzstaditOpciju(QStringLiteral("Apstiprinasana"), 1);
    EXPECT_EQ(textsOf(testlib::arSesiju(*f).prepare(), "NrSerija"), QStringList());
    f->UzstaditOpciju(QStringLiteral("Apstiprinasana"), 2);
    EXPECT_EQ(textsOf(testlib::arSesiju(*f).prepare(), "NrSerija"), QStringList{QStringLiteral("R-1 AA")});

    f->UzstaditOpciju(QStringLiteral("Apstiprinasana"), 0);
    f->UzstaditOpciju(QStringLiteral("KadasPZ"), 2);
    f->UzstaditKartosanu(3);
    const QStringList k = textsOf(testlib::arSesiju(*f).prepare(), "ShKlients");
    QStringList sakartoti = k;
    sakartoti.sort();
    EXPECT_EQ(k, sakartoti);
    EXPECT_FALSE(k.isEmpty());
}

// A cent or two of rounding on one side of a sale is no split: a waybill whose untaxed lines come to a
// cent shows its whole sum as taxed; the excise choice with every kind still lists every kind.
TEST_F(PrecSanDokTests, CentSplitAndExciseWithAllKinds) {
    {
        db::SaveScope save(z.conn());
        const qint64 pz = pavadzime("25.03.2024", nodala, pircejs, "F");
        rinda(pz, udens, 10, 1.00, 0.60);
        rinda(pz, koks, 1, 0.01, 0.01, 0);
        save.commit();
    }
    auto f = forma();
    f->UzstaditOpciju(QStringLiteral("KadasPZ"), 2);
    rep::Document d = testlib::arSesiju(*f).prepare();
    const qsizetype p = textsOf(d, "DAT_SANEM").indexOf(QStringLiteral("25.03.2024"));
    ASSERT_GE(p, 0);
    EXPECT_EQ(textsOf(d, "PVNNeapliek")[p], QStringLiteral("0.00"));
    EXPECT_EQ(textsOf(d, "PVNApliekami")[p], textsOf(d, "shBezPVN")[p]);

    f->UzstaditOpciju(QStringLiteral("KadasPZ"), 0);
    f->UzstaditOpciju(QStringLiteral("KokmatAtlase"), 3);
    d = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(textsOf(d, "GrDarijums").size(), 4);
    EXPECT_TRUE(
        textsOf(d, "shReversaisPVN").value(0).endsWith(QStringLiteral("Tikai alkohola(alus) pavadzīmes")));
}

} // namespace
