#include "tests/reports/clients/KlientuFixture.h"

#include "reports/clients/PrNorekinsArPircForm.h"
#include "tests/testlib/ReportTexts.h"

#include "tests/testlib/FormasSesija.h"
#include <memory>

namespace {

class NorekinsArPircTests : public KlientuTests {
protected:
    void SetUp() override {
        KlientuTests::SetUp();
        f = std::make_unique<TPrNorekinsArPirc>(z.conn());
        pulkstenis(f->QuickRep1);
        f->UzstaditPeriodu(marts1, marts31);
        f->UzstaditVirsrakstu(QStringLiteral("NORĒĶINS AR PIRCĒJIEM 01.03.2024-31.03.2024"));
    }
    QString suna(const rep::Document& d, const char* e, const char* klients) {
        const QStringList k = textsOf(d, "SHKLIENTS");
        for (int i = 0; i < k.size(); ++i)
            if (k[i].startsWith(QString::fromUtf8(klients))) return textsOf(d, e).value(i);
        return QStringLiteral("<nav>");
    }
    std::unique_ptr<TPrNorekinsArPirc> f;
};

// The first buyer: a cash payment before the period lowers its opening balance, the period's sale,
// bank payment and return; the second: the stored opening balance, an unapproved sale and a payment of
// another kind with its remainder; the payment after the period counts nowhere. The workbook holds the
// printed lines.
TEST_F(NorekinsArPircTests, OpeningPeriodAndClosing) {
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/clients/golden/norekins_ar_pirc.dump"));
    EXPECT_EQ(suna(d, "SAKATLPARMAKSA", "SIA Piegādātājs"), QStringLiteral("-3.00"));
    EXPECT_EQ(suna(d, "SAKATLPARADS", "SIA Piegādātājs"), QString());
    EXPECT_EQ(suna(d, "SANEMTSARPVN", "SIA Piegādātājs"), QStringLiteral("10.89"));
    EXPECT_EQ(suna(d, "BANKA", "SIA Piegādātājs"), QStringLiteral("5.00"));
    EXPECT_EQ(suna(d, "KASE", "SIA Piegādātājs"), QStringLiteral("0.00"));
    EXPECT_EQ(suna(d, "ATGR", "SIA Piegādātājs"), QStringLiteral("2.00"));
    EXPECT_EQ(suna(d, "BEIGATLPARADS", "SIA Piegādātājs"), QStringLiteral("0.89"));
    EXPECT_EQ(suna(d, "SAKATLPARADS", "SIA Pircējs"), QStringLiteral("100.00"));
    EXPECT_EQ(suna(d, "CITS", "SIA Pircējs"), QStringLiteral("5.50"));
    EXPECT_EQ(suna(d, "BEIGATLPARADS", "SIA Pircējs"), QStringLiteral("106.60"));
    EXPECT_EQ(textsOf(d, "ShNrPk"), (QStringList{"1", "2"}));
    EXPECT_EQ(textsOf(d, "SumSAK_ATLIK"), QStringList{"97.00"});
    EXPECT_EQ(textsOf(d, "SumBEIGUATLIKUMS"), QStringList{"107.49"});

    const auto lapas = lasit(tmp.file(QStringLiteral("NorPirceji.XLSX")));
    ASSERT_EQ(lapas.size(), 1);
    const office::SheetTable& t = lapas[0];
    ASSERT_EQ(t.rows.size(), 2);
    EXPECT_EQ(t.fieldNames.size(), 20);
    EXPECT_EQ(t.rows[1][t.fieldIndex(QStringLiteral("KLIENTS"))].toString(), QStringLiteral("SIA Pircējs"));
    EXPECT_DOUBLE_EQ(t.rows[1][t.fieldIndex(QStringLiteral("BeiguAtlikums"))].toDouble(), 106.6);
    EXPECT_DOUBLE_EQ(t.rows[0][t.fieldIndex(QStringLiteral("SakAtlParmaksa"))].toDouble(), -3);
    EXPECT_DOUBLE_EQ(t.rows[0][t.fieldIndex(QStringLiteral("SakAtlParads"))].toDouble(), 0);
}

// Approved documents only; the sales order puts the larger sale first; ordered by group the group
// bands come with their own sums; only buyers without operations leaves a buyer whose opening balance
// alone is left; a department condition counts only that department's documents.
TEST_F(NorekinsArPircTests, ApprovalOrdersAndFilters) {
    f->UzstaditOpciju(QStringLiteral("TikaiApstiprinatas"), true);
    rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(suna(d, "SANEMTSARPVN", "SIA Pircējs"), QStringLiteral("0.00"));
    EXPECT_EQ(suna(d, "BEIGATLPARADS", "SIA Pircējs"), QStringLiteral("100.00"));

    f->UzstaditOpciju(QStringLiteral("TikaiApstiprinatas"), false);
    for (const auto& [kartosana, pirmais] : {std::pair{2, "SIA Pircējs"}, std::pair{3, "SIA Piegādātājs"}}) {
        f->UzstaditKartosanu(kartosana);
        d = testlib::arSesiju(*f).prepare();
        EXPECT_TRUE(textsOf(d, "SHKLIENTS").value(0).startsWith(QString::fromUtf8(pirmais))) << kartosana;
        EXPECT_TRUE(textsOf(d, "GrSumSANEMTSARPVN").isEmpty());
    }
    f->UzstaditKartosanu(1);
    d = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(textsOf(d, "GrSumSANEMTSARPVN"), QStringList{"22.99"});

    f->UzstaditKartosanu(0);
    f->UzstaditOpciju(QStringLiteral("TikaiBezOperacijam"), true);
    saglabat(QStringLiteral(
                 "UPDATE N_KLIENT SET PIRCEJS = 'T', SAKATLSUM = 7, SAKATLDAT = '01.01.2024' WHERE ISN = %1")
                 .arg(veikals ? ins("INSERT INTO N_KLIENT (GNOS) VALUES ('SIA Klusais') RETURNING ISN") : 0));
    d = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(textsOf(d, "SHKLIENTS"), QStringList{"SIA Klusais "});

    f->UzstaditOpciju(QStringLiteral("TikaiBezOperacijam"), false);
    f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"),
                          db::Condition().add(QStringLiteral("ISNODALA"), db::Op::Equal, {veikals}));
    d = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(suna(d, "SANEMTSARPVN", "SIA Pircējs"), QStringLiteral("12.10"));
    EXPECT_EQ(suna(d, "CITS", "SIA Pircējs"), QStringLiteral("0.00"));
    EXPECT_EQ(suna(d, "SANEMTSARPVN", "SIA Piegādātājs"), QStringLiteral("<nav>"));
}

} // namespace
