#include "common/data/Vaicajumi.h"
#include "sesija/Vaicajumi.h"
#include "tests/reports/stock/MinimumuFixture.h"

#include "common/data/MainFormDati.h"
#include "common/stock/TekAtlikumi.h"
#include "reports/stock/PrAtlikumiPrGrupasTekForm.h"

#include "tests/testlib/FormasSesija.h"
#include <QDir>

namespace {

class PrGrupasTekTests : public MinimumuTests {
protected:
    void SetUp() override {
        MinimumuTests::SetUp();
        z.dati.NERADITIEPCENU = false;
        PrarekinatTekAtlikumus(GalvenaisSavienojums(z.dati), z.dati.TRAN_APREKINS());
        db::SaveScope save(z.conn());
        const qint64 partika = ins("INSERT INTO N_PRGRUP (GNOS) VALUES ('Pārtika') RETURNING ISN");
        const qint64 buvmat = ins("INSERT INTO N_PRGRUP (GNOS) VALUES ('Būvmateriāli') RETURNING ISN");
        exec(QStringLiteral("UPDATE N_KLPREC SET ISPRGRUPA = %1 WHERE ISN IN (%2, %3)")
                 .arg(partika)
                 .arg(maize)
                 .arg(udens));
        exec(QStringLiteral("UPDATE N_KLPREC SET ISPRGRUPA = %1 WHERE ISN IN (%2, %3)")
                 .arg(buvmat)
                 .arg(koks)
                 .arg(tara));
        // a crumb of wood below the printing threshold, and crates whose two departments cancel out
        exec(QStringLiteral(
                 "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (%1, %2, 'F', "
                 "0.0004)")
                 .arg(koks)
                 .arg(nodala));
        for (const auto& [nod, atl] : {std::pair{nodala, 0.5}, std::pair{veikals, -0.5}})
            exec(QStringLiteral(
                     "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (%1, %2, 'F', "
                     "%3)")
                     .arg(tara)
                     .arg(nod)
                     .arg(atl));
        exec(QStringLiteral(
                 "INSERT INTO O_SPECCENAS (ISPRECE, ISKLIENT, KLIENTNODALAFLAG, CENA_1, DAT_NO, DAT_LIDZ) "
                 "VALUES (%1, %2, 2, 2.22, '01.03.2024', '30.04.2024')")
                 .arg(maize)
                 .arg(nodala));
        save.commit();
        forma = new TPrAtlikumiPrGrupasTek(z.conn());
        forma->QuickRep1.clock = pulkstenis;
        forma->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nodalas({nodala, veikals}));
    }
    void TearDown() override {
        delete forma;
        z.dati.PARDCENASAR = false;
        MinimumuTests::TearDown();
    }
    TPrAtlikumiPrGrupasTek* forma = nullptr;
};

// Item 18: the groups by name with their totals (the bread of both departments one line), the
// 0.0004 of wood and the crates' 0 not printed and not numbered; the spreadsheet takes the wood but
// never the exact zero. Item 19 prints both.
TEST_F(PrGrupasTekTests, GroupTotalsAndZeroBalances) {
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/reports/stock/golden/atlikumi_pr_grupas_tek.dump"));
    EXPECT_EQ(teksts(d, "QRDBText8"), "Būvmateriāli|Pārtika");
    EXPECT_EQ(teksts(d, "shNrPK"), "1|2");
    EXPECT_EQ(teksts(d, "PRECE"), "Ūdens 0,5 l|Maize");
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrAtlikumiPrGrupasTek PREČU ATLIKUMI")), 1);
    const QVector<QVector<QVariant>> rindas = lapa("AtlikumiPrGrupasTek.XLSX");
    QStringList preces;
    for (const QVector<QVariant>& r : rindas)
        preces << r.value(7).toString() + "=" + QString::number(r.value(9).toDouble());
    EXPECT_EQ(preces.join('|'), "Kokmateriāli=0.0004|Ūdens 0,5 l=9|Maize=4")
        << preces.join('|').toStdString();
    ASSERT_FALSE(rindas.isEmpty());
    EXPECT_EQ(rindas[0].value(8).toString(), "Būvmateriāli");
    // SUMMA carries the purchase value of the row
    for (const QVector<QVariant>& r : rindas)
        EXPECT_NEAR(r.value(12).toDouble(), r.value(9).toDouble() * r.value(10).toDouble(), 1e-9);

    forma->UzstaditOpciju(QStringLiteral("AriNullesAtlikumi"), true);
    const rep::Document visi = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(teksts(visi, "PRECE").count(QStringLiteral("Kokmateriāli")), 1);
    EXPECT_EQ(teksts(visi, "PRECE").count(QStringLiteral("Depozīta pudele")), 1);
    EXPECT_EQ(teksts(visi, "shNrPK"), "1|2|3|4");
    EXPECT_EQ(lapa("AtlikumiPrGrupasTek.XLSX").size(), 3);
}

// The departments' special price valid today replaces the sale price; none gives 0. Unapproved
// stock alone keeps the shop's bread sold without approval; hidden quantities blank the figures.
TEST_F(PrGrupasTekTests, SpecialPricesApprovalAndHiddenQuantities) {
    z.dati.PARDCENASAR = true;
    forma->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nodalas({nodala}));
    rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(teksts(d, "PRECE"), "Depozīta pudele|Ūdens 0,5 l|Maize");
    EXPECT_EQ(teksts(d, "ShParcCenaArPVN"), "0|0|2.22");
    forma->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nodalas({veikals}));
    EXPECT_EQ(teksts(testlib::arSesiju(*forma).prepare(), "ShParcCenaArPVN"), "0|0");

    z.dati.PARDCENASAR = false;
    forma->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nodalas({nodala, veikals}));
    forma->UzstaditOpciju(QStringLiteral("Apstiprinasana"), 2);
    d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(teksts(d, "shKartinaStatuss"), "Tikai neapstiprinātās operācijas");
    EXPECT_EQ(teksts(d, "ATLIKUMS"), "-2|-4");
    forma->UzstaditOpciju(QStringLiteral("Apstiprinasana"), 0);
    forma->UzstaditOpciju(QStringLiteral("NeraditDaudzumu"), true);
    d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(teksts(d, "ATLIKUMS"), "|");
    EXPECT_EQ(teksts(d, "KopaIEP_SUMMA"), "");
    EXPECT_NE(teksts(d, "IEP_CENA_AR_PVN"), "|");
}

QStringList kludas;

// A workbook that cannot be written (a folder stands in its place): the writer refuses the first
// row and says so once; no further row is tried in that run, and the printed report is whole.
TEST_F(PrGrupasTekTests, SpreadsheetStopsAfterARefusedRow) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("AtlikumiPrGrupasTek.XLSX")));
    kludas.clear();
    const auto iepriekseja = DokumentuIzvade::MyErrorHandle;
    DokumentuIzvade::MyErrorHandle = [](const QString& f, const QString&) { kludas << f; };
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    DokumentuIzvade::MyErrorHandle = iepriekseja;
    EXPECT_EQ(kludas, QStringList{"TExcelExport::InsertLine"});
    EXPECT_TRUE(forma->EksportaApturets());
    EXPECT_EQ(teksts(d, "shNrPK"), "1|2");
}

} // namespace
