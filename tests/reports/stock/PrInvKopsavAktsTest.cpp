#include "tests/reports/stock/KrajumuFixture.h"

#include "common/output/Excelexport.h"
#include "platform/office/SheetReader.h"
#include "platform/report/Render.h"
#include "platform/ui/Modal.h"
#include "reports/stock/PrInvKopsavAktsForm.h"
#include "tests/testlib/FormasSesija.h"

namespace {

// The warehouse's act "INV-4" of 31.03 counts water 9 at 0.40, bread 0 and deposit bottles 12 at
// 1.50; water and bottles are drinks, bread a group of its own. Book on 31.03: water 10, bread 5,
// bottles 0. Since the previous act (20.03) bread went back to the supplier at 1.00 and 2 bottles
// of water were sold (at 0.40).
class KopsavTests : public KrajumuTests {
protected:
    void SetUp() override {
        KrajumuTests::SetUp();
        DokumentuIzvade::AtskaisuKatalogs = dir.path();
        {
            db::SaveScope save(z.conn());
            const qint64 dzerieni = ins("INSERT INTO N_PRGRUP (GNOS) VALUES ('Dzērieni') RETURNING ISN");
            const qint64 maizes =
                ins("INSERT INTO N_PRGRUP (GNOS) VALUES ('Maizes izstrādājumi') RETURNING ISN");
            exec(QStringLiteral("UPDATE N_KLPREC SET ISPRGRUPA = %1 WHERE ISN IN (%2, %3)")
                     .arg(dzerieni)
                     .arg(udens)
                     .arg(tara));
            exec(QStringLiteral("UPDATE N_KLPREC SET ISPRGRUPA = %1 WHERE ISN = %2").arg(maizes).arg(maize));
            exec("UPDATE O_PRATL_PRC SET IEP_CENA = 0.40");
            const qint64 a = akts("31.03.2024", "F", {{udens, 9}, {maize, 0}, {tara, 12}});
            exec(QStringLiteral("UPDATE O_PRATL_PAV SET NR_PAVADZ = 'INV-4' WHERE ISN = %1").arg(a));
            exec(QStringLiteral(
                     "UPDATE O_PRATL_PRC SET IEP_CENA = CASE ISPRECE WHEN %1 THEN 0.40 ELSE 1.50 END "
                     "WHERE ISPRATLPAV = %2")
                     .arg(udens)
                     .arg(a));
            const qint64 v = akts("31.03.2024", "F", {{maize, 1}}, veikals);
            exec(QStringLiteral("UPDATE O_PRATL_PAV SET NR_PAVADZ = 'INV-5' WHERE ISN = %1").arg(v));
            exec(QStringLiteral("UPDATE O_PRATL_PRC SET IEP_CENA = 1.10 WHERE ISPRATLPAV = %1").arg(v));
            save.commit();
        }
        forma = new TPrInvKopsavAkts(z.conn());
        forma->Zinas = &zinas;
        forma->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
    }
    void TearDown() override {
        delete forma;
        DokumentuIzvade::AtskaisuKatalogs.clear();
        z.dati.NERADITIEPCENU = false;
    }
    rep::Document sagatavot(const char* akts, int cenas = 1) {
        forma->UzstaditPeriodu(marts1, marts31);
        forma->UzstaditOpciju(QStringLiteral("AktaNr"), QString::fromLatin1(akts));
        forma->UzstaditOpciju(QStringLiteral("CenuTips"), cenas);
        return testlib::arSesiju(*forma).prepare();
    }
    QString teksts(const rep::Document& d, const char* el) {
        return textsOf(d, QString::fromLatin1(el)).join('|');
    }
    TPrInvKopsavAkts* forma = nullptr;
};

// Group lines with their shares, a surplus lowering the shortage, a goods item counted 0 valued
// from the movements since the previous act, the sales period after the previous act, and one
// spreadsheet row per goods item with its group's number and its own shares.
TEST_F(KopsavTests, GroupsSharesAndSalesPeriod) {
    const rep::Document d = sagatavot("INV-4");
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/stock/golden/inv_kopsav_akts.dump"));
    EXPECT_EQ(teksts(d, "QRSysData3"), "INVENTARIZĀCIJAS KOPSAVILKUMS UZ 31.03.2024(IESKAITOT)");
    EXPECT_EQ(teksts(d, "shNodalas"), "Noliktava Rīga");
    EXPECT_EQ(teksts(d, "shPardotsLabel"), "Pārdotais Vidējās iep. cenās bez PVN 21.03.2024-31.03.2024");
    EXPECT_EQ(teksts(d, "ShNrPk"), "1|2");
    EXPECT_EQ(teksts(d, "QRDBText1"), "Dzērieni|Maizes izstrādājumi");
    EXPECT_EQ(teksts(d, "QRExpr1"), "0.800|0.000");
    EXPECT_EQ(teksts(d, "QRExpr2"), "-17.60|5.00");
    EXPECT_EQ(teksts(d, "QRLabel7"), "139.6825|-39.6825");
    EXPECT_EQ(teksts(d, "QRLabel8"), "100.0000|0.0000");
    EXPECT_EQ(teksts(d, "QRExpr3"), "0.800");
    EXPECT_EQ(teksts(d, "QRExpr4"), "-12.60");
    EXPECT_EQ(teksts(d, "QRExpr5"), "-1575.000 %");
    QVector<office::SheetTable> lapas;
    ASSERT_TRUE(office::SheetReader::read(dir.file(QStringLiteral("InvKopsavilk.XLSX")), lapas));
    const auto& r = lapas[0].rows;
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(lapas[0].fieldNames, (QStringList{"NR_PK", "ARTIKULS", "GRUPA", "PARDOTS", "IZTRUKUMS",
                                                "IZTR_PROC", "REALIZPROC", "IZTR_DAUDZ"}));
    EXPECT_EQ((QList<int>{r[0][0].toInt(), r[1][0].toInt(), r[2][0].toInt()}), (QList<int>{1, 1, 2}));
    EXPECT_EQ(r[0][1].toString(), "T-1");
    EXPECT_DOUBLE_EQ(r[0][4].toDouble(), -18);
    EXPECT_DOUBLE_EQ(r[0][7].toDouble(), -12);
    EXPECT_DOUBLE_EQ(r[0][3].toDouble(), 0); // not sold: 0 in the spreadsheet
    EXPECT_NEAR(r[1][6].toDouble(), 100, 1e-9);
    EXPECT_NEAR(r[2][5].toDouble(), 5 / -12.6 * 100, 1e-9);
}

// No act before in the shop: movements since 01.01.1900 and the caller's period start; the price
// kind with VAT names itself; an act number without lines prints no page.
TEST_F(KopsavTests, NoPreviousActAndEmptyAct) {
    rep::Document d = sagatavot("INV-5", 2);
    EXPECT_EQ(teksts(d, "shPardotsLabel"), "Pārdotais Vidējās iep. cenās ar PVN 01.03.2024-31.03.2024");
    EXPECT_EQ(teksts(d, "lbCenuVeids"), "Vid.Iepirkuma cenās ar PVN");
    EXPECT_EQ(teksts(d, "QRExpr1"), "4.400");
    EXPECT_EQ(teksts(d, "QRExpr2"), "-2.20");
    d = sagatavot("NAV");
    EXPECT_EQ(d.pages.size(), 0);
    QVector<office::SheetTable> lapas;
    ASSERT_TRUE(office::SheetReader::read(dir.file(QStringLiteral("InvKopsavilk.XLSX")), lapas));
    EXPECT_TRUE(lapas[0].rows.isEmpty());
}

// The act is found by its number through an index, the goods and groups by key.
TEST_F(KopsavTests, PlanFindsTheActByIndex) {
    sagatavot("INV-4");
    db::Query q(z.conn(), forma->Vaicajums());
    const QString plans = q.plan();
    for (const char* tabula : {"O_PRATL_PAV NATURAL", "N_KLPREC NATURAL", "N_PRGRUP NATURAL"})
        EXPECT_FALSE(plans.contains(QString::fromLatin1(tabula))) << plans.toStdString();
}

// Every price kind is in purchase prices.
TEST_F(KopsavTests, BarredUser) {
    z.dati.NERADITIEPCENU = true;
    ui::ScriptedModal modal;
    for (int veids = 0; veids <= 5; ++veids) {
        zinas.clear();
        forma->UzstaditOpciju(QStringLiteral("CenuTips"), veids);
        testlib::sesijai(*forma).Skatit(nullptr);
        EXPECT_EQ(zinas.shown, QStringList{"Jums nav tiesības veidot atskaiti iepirkumu cenās !!!"}) << veids;
    }
    EXPECT_TRUE(modal.ran.isEmpty());
}

} // namespace
