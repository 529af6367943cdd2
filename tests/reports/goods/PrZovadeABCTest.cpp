#include "tests/reports/goods/RealizFixture.h"

#include "common/output/Excelexport.h"
#include "platform/core/Cancelled.h"
#include "platform/ui/Busy.h"
#include "reports/goods/PrZovadeABCForm.h"
#include "tests/testlib/FormasSesija.h"

namespace {

class ZovadeABCTests : public RealizTests {
protected:
    void SetUp() override {
        RealizTests::SetUp();
        saglabat(
            QStringLiteral("UPDATE N_KLPREC SET ISPRKLIENT = %1 WHERE ISN = %2").arg(klients).arg(maize));
        DokumentuIzvade::AtskaisuKatalogs = dir.path();
        forma = new TPrZovadeABC(z.conn());
        forma->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
        forma->UzstaditPeriodu(marts1, marts31);
        forma->UzstaditVirsrakstu(QStringLiteral("Preču ABC atskaite 01.03.2024-31.03.2024"));
    }
    void TearDown() override {
        delete forma;
        DokumentuIzvade::AtskaisuKatalogs.clear();
    }
    static QStringList rindas(const rep::Document& d) {
        QStringList r;
        const QStringList art = textsOf(d, "ARTIKULS");
        for (int i = 0; i < art.size(); ++i) {
            QStringList s{art[i]};
            for (const char* l :
                 {"DAUDZUMS", "Cena", "QRDBText3", "QRLabel15", "QRLabel17", "QRSysData4", "QRLabel20"})
                s << textsOf(d, QString::fromLatin1(l)).value(i);
            r << s.join(QLatin1Char(' '));
        }
        return r;
    }
    TPrZovadeABC* forma = nullptr;
};

TEST_F(ZovadeABCTests, RanksByQuantityWithRunningSumsAndShares) {
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    ASSERT_TRUE(zinas.shown.isEmpty())
        << zinas.shown.join('\n').toStdString() << forma->Vaicajums().toStdString();
    // bread 2 + 4 (the return not subtracted) before water 5, both waybills whatever their approval
    EXPECT_EQ(rindas(d), (QStringList{"M-1 6 2.82 16.94 16.94 73.684 1 50.000",
                                      "A-1 5 1.21 6.05 22.99 100.000 2 100.000"}));
    EXPECT_EQ(textsOf(d, "QRDBText8").first(), "Maize / SIA Piegādātājs");
    EXPECT_EQ(textsOf(d, "QRExpr1"), QStringList{"22.99"});
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/goods/golden/zovade_abc.dump"));

    const office::SheetTable t = lapa("ZovadeABC.XLSX");
    EXPECT_EQ(t.fieldNames, (QStringList{"ARTIKULS", "NOSAUKUMS", "PIEGADATAJS", "SKAITS", "CENA", "SUMMA",
                                         "GRUPA", "KUM_SUMMA", "KUM_PR_SUM", "POZ_NUM", "KUM_PR_SK"}));
    ASSERT_EQ(t.rows.size(), 2);
    EXPECT_EQ(t.rows[0][2].toString(), "SIA Piegādātājs");
    EXPECT_NEAR(t.rows[1][7].toDouble(), 22.99, 1e-9);

    // equal quantities: by goods key at every run (water was made first)
    saglabat(QStringLiteral("UPDATE O_PRCOUT SET DAUDZUMS = 6 WHERE ISPAVOUT = %1 AND ISPRECE = %2")
                 .arg(pzApstiprinata)
                 .arg(udens));
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(textsOf(testlib::arSesiju(*forma).prepare(), "ARTIKULS"), (QStringList{"A-1", "M-1"}));

    // a run whose sales add up to 0: empty shares of the total, positions as ever
    saglabat(QStringLiteral("UPDATE O_PRCOUT SET CENA = 0 WHERE ISPAVOUT = %1 AND ISPRECE = %2")
                 .arg(pzApstiprinata)
                 .arg(udens));
    forma->UzstaditNosacijumu(QStringLiteral("PrecuWhere"),
                              db::Condition().add(QStringLiteral("ISPRECE"), db::Op::Equal, {udens}));
    EXPECT_EQ(rindas(testlib::arSesiju(*forma).prepare()), QStringList{"A-1 6 0.00 0.00 0.00  1 100.000"});
}

TEST_F(ZovadeABCTests, DepartmentsVariantWritesEachSellingDepartmentsStock) {
    sanemsana("05.03.2024", udens, 20, 0.55);
    forma->UzstaditOpciju(QStringLiteral("AtskaitesVeids"), 2);
    testlib::arSesiju(*forma).prepare();
    const office::SheetTable t = lapa("ZovadeABC.XLSX");
    const QStringList gaidits{"PED_SAN_DT", "PED_IEP_C", QStringLiteral("NODALA%1").arg(nodala),
                              QStringLiteral("NODALA%1").arg(veikals)};
    EXPECT_EQ(t.fieldNames.mid(11), gaidits);
    ASSERT_EQ(t.rows.size(), 2);
    // bread: never received, the zero date; sold 2 and returned 1 in the warehouse, sold 4 in the shop
    EXPECT_EQ(t.rows[0][11].toString(), "30.12.1899");
    EXPECT_DOUBLE_EQ(t.rows[0][13].toDouble(), -3 - 2 + 1);
    EXPECT_DOUBLE_EQ(t.rows[0][14].toDouble(), -4);
    // water: received in the warehouse on 05.03 at 0.55; no stock in the shop
    EXPECT_EQ(t.rows[1][11].toString(), "05.03.2024");
    EXPECT_DOUBLE_EQ(t.rows[1][12].toDouble(), 0.55);
    EXPECT_DOUBLE_EQ(t.rows[1][13].toDouble(), 15);
    EXPECT_DOUBLE_EQ(t.rows[1][14].toDouble(), 0);
}

// The departments variant reads each selling department's balances before its rows: stopped after
// the first department, the run ends there, with no PDF, no workbook and no stopwatch row; the next
// run is whole.
TEST_F(ZovadeABCTests, DepartmentsVariantStoppedMidwayWritesNothing) {
    forma->UzstaditOpciju(QStringLiteral("AtskaitesVeids"), 2);
    const auto hronometrs = [this] {
        return db::scalar<int>(z.conn(),
                               QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE NUMURS = 'START'"));
    };
    const int bija = hronometrs();
    const QString pdf = dir.file(QStringLiteral("abc.pdf"));
    ui::RecordingProgress stop;
    stop.cancelAfter = 1;
    EXPECT_THROW(testlib::arSesiju(*forma).exportFile(pdf, rep::FileFormat::Pdf, stop), core::Cancelled);
    EXPECT_EQ(stop.steps, 1); // one of the two departments read
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("ZovadeABC.XLSX"))));
    EXPECT_EQ(hronometrs(), bija);

    ui::RecordingProgress viss;
    testlib::arSesiju(*forma).exportFile(pdf, rep::FileFormat::Pdf, viss);
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(lapa("ZovadeABC.XLSX").rows.size(), 2);
    EXPECT_GE(viss.steps, 2);
}

} // namespace
