#include "tests/reports/clients/KlientuFixture.h"

#include "reports/clients/PrNorPircSummariForm.h"
#include "reports/clients/PrZurnals6IzverstForm.h"
#include "reports/clients/PrZurnals6SummForm.h"
#include "tests/testlib/FormasSesija.h"
#include "tests/testlib/ReportTexts.h"

namespace {

// The first client is also a supplier: a receiving waybill in February (unapproved) and two in March,
// one paid with a payment of its kind, one settled by returned goods only; a return to it in March.
class PiegadatajuTests : public KlientuTests {
protected:
    void SetUp() override {
        KlientuTests::SetUp();
        db::SaveScope save(z.conn());
        exec(QStringLiteral("UPDATE N_KLIENT SET PIEGADAT = 'T' WHERE ISN = %1").arg(klients));
        const qint64 feb = sanemsana("10.02.2024", udens, 10, 1.005);
        exec(QStringLiteral("UPDATE O_PAVADZ SET NELEGALIZ = 'T' WHERE ISN = %1").arg(feb));
        const qint64 pz1 = sanemsana("05.03.2024", maize, 10, 1.20);
        const qint64 pz2 = sanemsana("31.03.2024", udens, 5, 1.00);
        exec(QStringLiteral(
                 "UPDATE O_PAVADZ SET APMAKS_SUM = 14.52, APMAKS_DOK = 'MK-77', APMAKS_DAT = '20.03.2024', "
                 "ISAPMAKSVEIDS = %1, TARA_IZM = 1.5 WHERE ISN = %2")
                 .arg(cits)
                 .arg(pz1));
        exec(QStringLiteral("UPDATE O_PAVADZ SET ATGPRECSUM = 6.05 WHERE ISN = %1").arg(pz2));
        const qint64 atg =
            ins(QStringLiteral("INSERT INTO O_ATGPAV (DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA, FROM_WHAT) "
                               "VALUES ('15.03.2024', 'AP-1', %1, %2, 1) RETURNING ISN")
                    .arg(klients)
                    .arg(nodala));
        exec(QStringLiteral("INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, DAUDZUMS, CENA, IEP_CENA, NODOKLIS) "
                            "VALUES (%1, %2, 1, 1.00, 1.00, 21)")
                 .arg(atg)
                 .arg(udens));
        save.commit();
    }
};

// The summary form: February's waybill in the opening balance, the period's waybills and the supplier's
// payments by kind (its sales side's payments count alike), the return with its VAT.
TEST_F(PiegadatajuTests, SummaryForm) {
    TPrZurnals6Summ f(z.conn());
    pulkstenis(f.QuickRep1);
    f.UzstaditPeriodu(marts1, marts31);
    f.UzstaditVirsrakstu(QStringLiteral("NORĒĶINS AR PIEGĀDĀTĀJIEM (SUMMĀRĀ FORMA)01.03.2024-31.03.2024"));
    rep::Document d = testlib::arSesiju(f).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/clients/golden/zurnals6_summ.dump"));
    EXPECT_EQ(textsOf(d, "KLIENTS"), QStringList{"SIA Piegādātājs"});
    EXPECT_EQ(textsOf(d, "SAKATLPARMAKSA").value(0), QString());
    EXPECT_EQ(textsOf(d, "SANEMTSARPVN").value(0), QStringLiteral("20.57"));
    // every return of the client counts, the one from its buyer side too
    EXPECT_EQ(textsOf(d, "ATGR").value(0), QStringLiteral("3.21"));
    EXPECT_EQ(textsOf(d, "SumATGRPVN"), QStringList{"0.21"});

    f.UzstaditOpciju(QStringLiteral("TikaiApstiprinatas"), true);
    d = testlib::arSesiju(f).prepare();
    // without the unapproved February waybill the opening is the cash payment alone
    EXPECT_EQ(textsOf(d, "SAKATLPARMAKSA").value(0), QStringLiteral("-3.00"));
}

// The expanded form: every waybill of the period by receiving date, the paid filter on the paid
// amount alone, so the waybill settled by returns counts as unpaid.
TEST_F(PiegadatajuTests, ExpandedFormAndPaidFilter) {
    TPrZurnals6Izverst f(z.conn());
    pulkstenis(f.QuickRep1);
    f.UzstaditPeriodu(marts1, marts31);
    f.UzstaditVirsrakstu(QStringLiteral("NORĒĶINS AR PIEGĀDĀTĀJIEM (IZVĒRSTĀ FORMA)01.03.2024-31.03.2024"));
    f.UzstaditAtlasesTekstu(QStringLiteral("ApmaksPazime"), QStringLiteral("Nav ierobežots"));
    rep::Document d = testlib::arSesiju(f).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/clients/golden/zurnals6_izverst.dump"));
    EXPECT_EQ(textsOf(d, "DATUMS"), (QStringList{"05.03.2024", "31.03.2024"}));
    EXPECT_EQ(textsOf(d, "APMVEIDSTXT"), (QStringList{"Ieskaits ar partneri", "Swedbank"}).mid(0, 1)
                                             << QString());
    for (const auto& [filtrs, skaits] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{0, 2}}) {
        f.UzstaditOpciju(QStringLiteral("ApmaksuFiltrs"), filtrs);
        d = testlib::arSesiju(f).prepare();
        EXPECT_EQ(textsOf(d, "NR_PAVADZ").size(), skaits) << filtrs;
    }
    f.UzstaditOpciju(QStringLiteral("ApmaksuFiltrs"), 2);
    d = testlib::arSesiju(f).prepare();
    EXPECT_EQ(textsOf(d, "APMAKS_SUM"), QStringList{"6.05"});
}

// The buyers' balance at one day: the stored opening balance counts when dated before the day, a buyer
// with nothing left to settle is not listed.
TEST_F(KlientuTests, BuyersSummaryAtOneDay) {
    TPrNorPircSummari f(z.conn());
    pulkstenis(f.QuickRep1);
    f.UzstaditPeriodu(marts31, marts31);
    f.UzstaditVirsrakstu(QStringLiteral("NORĒĶINS AR PIRCĒJIEM SUMMĀRĀ FORMA UZ 31.03.2024"));
    rep::Document d = testlib::arSesiju(f).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/clients/golden/nor_pirc_summari.dump"));
    // 10.89 − 3 − 5 − 2 and 100 + 12.10 − 5.50
    EXPECT_EQ(textsOf(d, "BEIGATLPARADS"), (QStringList{"0.89", "106.60"}));
    EXPECT_EQ(textsOf(d, "SumBEIGUATLIKUMS"), QStringList{"107.49"});
    const auto lapas = lasit(tmp.file(QStringLiteral("NorPircejiSummari.XLSX")));
    ASSERT_EQ(lapas.size(), 1);
    EXPECT_EQ(lapas[0].rows.size(), 2);
    EXPECT_DOUBLE_EQ(lapas[0].rows[1][lapas[0].fieldIndex(QStringLiteral("BeigAParads"))].toDouble(), 106.6);

    // the stored balance dated on the day itself is not counted, nor anything before it
    saglabat(QStringLiteral("UPDATE N_KLIENT SET SAKATLDAT = '31.03.2024' WHERE ISN = %1").arg(pircejs));
    d = testlib::arSesiju(f).prepare();
    EXPECT_EQ(textsOf(d, "KLIENTS"), QStringList{"SIA Piegādātājs"});
}

} // namespace
