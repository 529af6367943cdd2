#include "tests/reports/goods/RealizFixture.h"

#include "common/output/Excelexport.h"
#include "platform/core/Cancelled.h"
#include "platform/report/Preview.h"
#include "platform/ui/Busy.h"
#include "reports/goods/PrRealizPaNodalamQuorvelForm.h"
#include "tests/testlib/AtceltDarbu.h"

#include "tests/testlib/FormasSesija.h"
#include <QFile>

namespace {

// Stock: water and the packaging in the warehouse, bread in the shop; the packaging never sold.
class QuorvelTests : public RealizTests {
protected:
    void SetUp() override {
        RealizTests::SetUp();
        for (const auto& [prece, nod, q] : {std::tuple{udens, nodala, 12.0}, std::tuple{tara, nodala, 3.0},
                                            std::tuple{maize, veikals, 7.0}})
            tekosais(prece, nod, q);
        DokumentuIzvade::AtskaisuKatalogs = dir.path();
        forma = new TPrRealizPaNodalamQuorvel(z.conn());
        forma->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
        forma->UzstaditPeriodu(marts1, marts31);
        forma->UzstaditVirsrakstu(
            QStringLiteral("REALIZĀCIJA PAR NODAĻĀM DAUDZUMA IZTEIKSMĒ 01.03.2024-31.03.2024"));
        nodalas(db::Op::In, {trese, veikals, nodala});
    }
    void TearDown() override {
        delete forma;
        DokumentuIzvade::AtskaisuKatalogs.clear();
    }
    void nodalas(db::Op op, std::vector<db::Value> n) {
        forma->UzstaditNosacijumu(QStringLiteral("NodaluWhere"),
                                  db::Condition().add(QStringLiteral("ISNODALA"), op, n));
        forma->UzstaditNosacijumu(QStringLiteral("NodaluIsnWhere"),
                                  db::Condition().add(QStringLiteral("ISN"), op, n));
    }
    static QStringList rindas(const rep::Document& d) {
        QStringList r;
        const QStringList art = textsOf(d, "ARTIKULS");
        for (int i = 0; i < art.size(); ++i) {
            QStringList s{art[i], textsOf(d, "ATLIKUMS").value(i)};
            for (int k = 1; k <= 3; ++k)
                s << textsOf(d, QStringLiteral("Realiz_%1").arg(k)).value(i);
            r << s.join(QLatin1Char(' ')) + QStringLiteral(" =") + textsOf(d, "KopaRealiz").value(i);
        }
        return r;
    }
    TPrRealizPaNodalamQuorvel* forma = nullptr;
};

TEST_F(QuorvelTests, StockWithSalesInADepartmentColumnEach) {
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    // columns by the departments' keys, whatever the order of the choice
    EXPECT_EQ(textsOf(d, "lbHD_1"), QStringList{"Noliktava Rīga"});
    EXPECT_EQ(textsOf(d, "lbHD_2"), QStringList{"Veikals Cēsis"});
    EXPECT_EQ(textsOf(d, "lbHD_3"), QStringList{"Veikals Tukums"});
    EXPECT_EQ(textsOf(d, "lbHD_4"), QStringList{" "});
    EXPECT_EQ(rindas(d), (QStringList{"A-1 12 5   =5", "M-1 7 2 4  =6", "T-1 3    =0"}));
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/reports/goods/golden/realiz_pa_nodalam_quorvel.dump"));
    // the first log row only: no stopwatch
    EXPECT_EQ(db::scalar<int>(z.conn(),
                              QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS='ATSKAITE' "
                                             "AND PIEZIMES STARTING WITH 'PrRealizPaNodalamQuorvel'")),
              1);
    const office::SheetTable t = lapa("PrRealizPaNodalamQuorvel.XLSX");
    ASSERT_EQ(t.fieldNames.size(), 19);
    ASSERT_EQ(t.rows.size(), 3);
    EXPECT_DOUBLE_EQ(t.rows[1][4].toDouble(), 4);
    EXPECT_DOUBLE_EQ(t.rows[1][18].toDouble(), 6);

    // by name; the goods item's linked client chosen
    saglabat(QStringLiteral("UPDATE N_KLPREC SET ISPRKLIENT = %1 WHERE ISN IN (%2, %3)")
                 .arg(klients)
                 .arg(udens)
                 .arg(maize));
    forma->UzstaditKartosanu(1);
    forma->UzstaditNosacijumu(QStringLiteral("KlientuWhere"),
                              db::Condition().add(QStringLiteral("ISPRKLIENT"), db::Op::Equal, {klients}));
    EXPECT_EQ(textsOf(testlib::arSesiju(*forma).prepare(), "ARTIKULS"), (QStringList{"M-1", "A-1"}));
}

TEST_F(QuorvelTests, AReversedChoiceTakesTheOtherDepartments) {
    nodalas(db::Op::NotIn, {veikals});
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    const std::vector<qint64>& k = forma->KolonnuNodalas();
    EXPECT_TRUE(std::find(k.begin(), k.end(), veikals) == k.end());
    EXPECT_TRUE(std::is_sorted(k.begin(), k.end()));
    // bread's stock and sales are in the shop only: not listed
    EXPECT_EQ(textsOf(d, "ARTIKULS"), (QStringList{"A-1", "T-1"}));
}

// The period's sales are read before the first line, a tick per goods item and department: stopped
// there, the run leaves no PDF and no workbook; the next run is whole. The clerk's Cancel in a
// preview's job window stops it the same way, and the whole run's workbook stays.
TEST_F(QuorvelTests, StoppedWhileReadingTheSalesWritesNothing) {
    const QString pdf = dir.file(QStringLiteral("quorvel.pdf"));
    const QString xlsx = dir.file(QStringLiteral("PrRealizPaNodalamQuorvel.XLSX"));
    ui::RecordingProgress stop;
    stop.cancelAfter = 2;
    EXPECT_THROW(testlib::arSesiju(*forma).exportFile(pdf, rep::FileFormat::Pdf, stop), core::Cancelled);
    EXPECT_EQ(stop.steps, 2); // two of the four sales figures read
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_FALSE(QFile::exists(xlsx));

    ui::RecordingProgress viss;
    testlib::arSesiju(*forma).exportFile(pdf, rep::FileFormat::Pdf, viss);
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(viss.steps, 4 + 3); // the four sales figures (one of goods out of stock), then the lines
    ASSERT_EQ(lapa("PrRealizPaNodalamQuorvel.XLSX").rows.size(), 3);

    bool paradits = false;
    rep::setPreviewRunner([&](rep::PreviewDialog&) { paradits = true; });
    {
        testlib::CancelLateJob atcelt(2);
        forma->QuickRep1.preview();
        EXPECT_TRUE(atcelt.pressed);
    }
    rep::setPreviewRunner({});
    EXPECT_FALSE(paradits);
    const office::SheetTable t = lapa("PrRealizPaNodalamQuorvel.XLSX");
    ASSERT_EQ(t.rows.size(), 3);
    EXPECT_DOUBLE_EQ(t.rows[0][18].toDouble(), 5);
}

} // namespace
