#include "tests/reports/AtskaisuFixture.h"

#include "reports/goods/PrIepakojumsArDalijumuForm.h"
#include "reports/goods/PrIepakojumsForm.h"
#include "tests/testlib/FormasSesija.h"
#include "tests/testlib/KartibasPlans.h"

namespace {

// Bread holds 2 units of glass, water 0.1 of plastics; March: 10 breads received, and the
// fixture's sales (water 5 and bread 2 in the warehouse, bread 4 in the shop).
class IepakojumsTests : public AtskaisuTests {
protected:
    void SetUp() override {
        AtskaisuTests::SetUp();
        db::SaveScope save(z.conn());
        exec(QStringLiteral("UPDATE N_KLPREC SET IEPAK_STIKLS = 2 WHERE ISN = %1").arg(maize));
        exec(QStringLiteral("UPDATE N_KLPREC SET IEPAK_PLASTMASA = 0.1 WHERE ISN = %1").arg(udens));
        sanemsana("05.03.2024", maize, 10);
        // stored rates the runs below override
        exec("UPDATE N_ISI2 SET LIKME_STIKLS = 7, LIKME_PLASTMASA = 7, LIKME_PET = 7, LIKME_METALS = 7, "
             "LIKME_PAPIRS_KOMPON = 7, LIKME_KOKSNE = 7");
        save.commit();
        forma = new TPrIepakojums(z.conn());
        forma->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
        forma->UzstaditPeriodu(marts1, marts31);
        forma->UzstaditVirsrakstu(QStringLiteral("IEPAKOJUMU NODOKLIS 01.03.2024 - 31.03.2024"));
        likmes(forma);
    }
    void TearDown() override { delete forma; }
    static void likmes(TAtskaitesForma* f) {
        const double l[] = {0.5, 2, 1, 1, 1, 1};
        for (int m = 0; m < IepakojumaMaterialuSkaits; ++m)
            f->UzstaditOpciju(QString::fromLatin1(IepakojumaLikmjuOpcijas[m]), l[m]);
    }
    // glass quantity, glass tax, plastics quantity, plastics tax as printed
    QStringList stikls(const rep::Document& d) {
        return {textsOf(d, "lbStiklsDaudzums").value(0), textsOf(d, "lbStiklsSumma").value(0),
                textsOf(d, "lbPlastmasaDaudzums").value(0), textsOf(d, "lbPlastmasaSumma").value(0)};
    }
    TPrIepakojums* forma = nullptr;
};

TEST_F(IepakojumsTests, TotalsByKindFromGoodsAndWaybills) {
    saglabat(QStringLiteral("UPDATE O_PAVOUT SET IEPAK_STIKLS = 3 WHERE ISN = %1").arg(pzApstiprinata));
    saglabat(QStringLiteral("UPDATE O_PAVOUT SET IEPAK_STIKLS = 1 WHERE ISN = %1").arg(pzPecPerioda));
    const db::Condition preces = db::Condition().add(QStringLiteral("ISPRECE"), db::Op::Equal, {udens});
    struct {
        int veids;
        bool noPavadzimes;
        bool tikaiUdens;
        QStringList gaidits;
    } const gadijumi[] = {
        {0, false, false, {"20.00", "10.00", "0.00", "0.00"}}, // 10 × 2 glass at 0.5
        {1, false, false, {"12.00", "6.00", "0.50", "1.00"}},  // 6 breads, 5 waters
        {2, false, false, {"32.00", "16.00", "0.50", "1.00"}}, // both added
        {1, false, true, {"0.00", "0.00", "0.50", "1.00"}},    // the goods choice applies
        {1, true, false, {"3.00", "1.50", "0.00", "0.00"}},    // the header's 3, not per line
        {1, true, true, {"3.00", "1.50", "0.00", "0.00"}},     // only departments apply there
        {2, true, false, {"3.00", "1.50", "0.00", "0.00"}},    // receipts' headers hold none
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(testing::Message() << g.veids << g.noPavadzimes << g.tikaiUdens);
        forma->UzstaditOpciju(QStringLiteral("PavadzimjuVeids"), g.veids);
        forma->UzstaditOpciju(QStringLiteral("NoPavadzimes"), g.noPavadzimes);
        forma->UzstaditNosacijumu(QStringLiteral("PrecuWhere"), g.tikaiUdens ? preces : db::Condition());
        EXPECT_EQ(stikls(testlib::arSesiju(*forma).prepare()), g.gaidits);
    }
    // departments: only the shop's waybills
    forma->UzstaditOpciju(QStringLiteral("NoPavadzimes"), false);
    forma->UzstaditNosacijumu(QStringLiteral("PrecuWhere"), db::Condition());
    forma->UzstaditNosacijumu(QStringLiteral("NodaluWhere"),
                              db::Condition().add(QStringLiteral("ISNODALA"), db::Op::Equal, {veikals}));
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(stikls(d), (QStringList{"8.00", "4.00", "0.00", "0.00"}));
    EXPECT_EQ(textsOf(d, "lbPavadzimjuVeids"), QStringList{"Saņemtās un izrakstītās zovade"});
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/goods/golden/iepakojums.dump"));
}

// An empty period: every figure 0.00; the rates not handed over are the stored ones.
TEST_F(IepakojumsTests, EmptyPeriodAndStoredRates) {
    forma->UzstaditPeriodu(QDate(2023, 1, 1), QDate(2023, 1, 31));
    EXPECT_EQ(stikls(testlib::arSesiju(*forma).prepare()), (QStringList{"0.00", "0.00", "0.00", "0.00"}));
    std::unique_ptr<TPrIepakojums> jauna(new TPrIepakojums(z.conn()));
    jauna->UzstaditPeriodu(marts1, marts31);
    EXPECT_EQ(stikls(testlib::arSesiju(*jauna).prepare()), (QStringList{"20.00", "140.00", "0.00", "0.00"}));
    // the form writes no setting
    EXPECT_EQ(db::scalar<double>(z.conn(), QStringLiteral("SELECT LIKME_STIKLS FROM N_ISI2")), 7.0);
}

// Per goods item and kind: receipts and sales of equal figures stay two rows and both count.
TEST_F(IepakojumsTests, PerGoodsKeepsEqualReceiptAndSalesRows) {
    // 6 breads received, as many as were sold
    saglabat(QStringLiteral("UPDATE O_PRECE SET DAUDZUMS = 6 WHERE ISPRECE = %1").arg(maize));
    std::unique_ptr<TPrIepakojumsArDalijumu> f(new TPrIepakojumsArDalijumu(z.conn()));
    f->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
    f->UzstaditPeriodu(marts1, marts31);
    f->UzstaditVirsrakstu(QStringLiteral("IEPAKOJUMU NODOKLIS"));
    likmes(f.get());
    f->UzstaditOpciju(QStringLiteral("PavadzimjuVeids"), 2);
    f->UzstaditOpciju(QStringLiteral("NoPavadzimes"), true); // not used by this form
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(textsOf(d, "PRECE"), (QStringList{"Maize", "Maize", "Ūdens 0,5 l"}));
    EXPECT_EQ(textsOf(d, "VeidaTeksts"), (QStringList{"Saņ.", "Izr.", "Izr."}));
    EXPECT_EQ(textsOf(d, "IEPAK_STIKLS"), (QStringList{"12.00", "12.00", "0.00"}));
    EXPECT_EQ(textsOf(d, "KopaIEPAK_STIKLS"), QStringList{"24.00"});
    EXPECT_EQ(textsOf(d, "KopaIEPAK_SUMMA_PLASTMASA"), QStringList{"1.00"});
    EXPECT_EQ(textsOf(d, "KopaDAUDZUMS"), QStringList{"17.00"});
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/goods/golden/iepakojums_preces.dump"));
    // an empty period: no rows
    f->UzstaditPeriodu(QDate(2023, 1, 1), QDate(2023, 1, 31));
    EXPECT_TRUE(textsOf(testlib::arSesiju(*f).prepare(), "PRECE").isEmpty());
}

} // namespace

namespace {

// The packaging statements reach their waybills through the waybill date indexes.
TEST_F(IepakojumsTests, PeriodQueriesReadWaybillsByDate) {
    for (const char* t : {"O_PAVOUT", "O_PRCOUT", "O_PAVADZ", "O_PRECE"})
        AtjaunotIndeksuStatistiku(z.conn(), QString::fromLatin1(t));
    IepakojumaAtlase a;
    a.no = marts1;
    a.lidz = marts31;
    a.veids = 2;
    db::Params p;
    const QString sql = IepakojumaPrecuSql(a, p);
    db::Query q(z.conn(), sql);
    const QString plans = q.plan();
    EXPECT_FALSE(plans.contains(QLatin1String("NATURAL"))) << plans.toStdString();
    EXPECT_TRUE(plans.contains(QLatin1String("O_PAVADZ_DAT_PAVADZ"))) << plans.toStdString();
    EXPECT_TRUE(plans.contains(QLatin1String("O_PAVOUT_DATUMS"))) << plans.toStdString();
}

} // namespace
