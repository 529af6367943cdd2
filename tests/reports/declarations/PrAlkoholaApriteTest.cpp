#include "tests/reports/declarations/DeklaracijuFixture.h"

#include "common/atlase/AtlasesNosacijumi.h"
#include "platform/office/XmlTree.h"
#include "platform/report/Document.h"
#include "reports/declarations/PrAlkoholaApriteForm.h"
#include "reports/declarations/PrAlusApriteForm.h"
#include "reports/declarations/PrTabakasApriteForm.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/ReportTexts.h"

#include "tests/testlib/FormasSesija.h"
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <memory>

namespace {

// Wine (0.75 l, from the German supplier) and beer (0.5 l, from the Lithuanian one) as drink kinds; the
// warehouse counted on 29 February, the shop on 15 February; the shop received wine on 20 February,
// between its count and the warehouse's; in March the fixture's receipts, sales (some to a licensed
// wholesale buyer) and the return to the German supplier, a transfer of wine to the shop and a beer
// receipt.
class AlkoholaTests : public DeklaracijuTests {
protected:
    void SetUp() override {
        DeklaracijuTests::SetUp();
        db::SaveScope save(z.conn());
        vinaVeids =
            ins("INSERT INTO N_PAPILDGRUP1 (GNOS, KODS) VALUES ('Vīns; sausais', 'V_1') RETURNING ISN");
        alusVeids = ins("INSERT INTO N_PAPILDGRUP1 (GNOS, KODS) VALUES ('Alus', 'A1') RETURNING ISN");
        alus = prece("Alus gaišais", "AL-1", "", "gab", 0, "F");
        exec(QStringLiteral(
                 "UPDATE N_KLPREC SET ISPAPILDGRUP1 = %1, LITRAZA = 0.75, ISPRKLIENT = %2, ALKOHOLS = 12 "
                 "WHERE ISN = %3")
                 .arg(vinaVeids)
                 .arg(vacija)
                 .arg(vins));
        exec(QStringLiteral(
                 "UPDATE N_KLPREC SET ISPAPILDGRUP1 = %1, LITRAZA = 0.5, ISPRKLIENT = %2 WHERE ISN = %3")
                 .arg(alusVeids)
                 .arg(lietuva)
                 .arg(alus));
        exec(QStringLiteral("UPDATE N_DEPART SET LICENZE_LIDZ = '01.06.2023' WHERE ISN = %1").arg(nodala));
        exec(QStringLiteral("UPDATE N_DEPART SET LICENCE = 'L-88' WHERE ISN = %1").arg(veikals));
        const qint64 vt = ins("INSERT INTO N_LICENC (GNOS) VALUES ('VT-123') RETURNING ISN");
        exec(QStringLiteral("UPDATE N_KLIENT SET ISLICENC = %1 WHERE ISN = %2").arg(vt).arg(pircejsLT));
        akts("29.02.2024", "T", {{vins, 100}}, nodala);
        akts("15.02.2024", "T", {{vins, 40}}, veikals);
        const qint64 feb = sanemts("20.02.2024", vacija, "11", "3", "DAP", "EUR", 1);
        exec(QStringLiteral("UPDATE O_PAVADZ SET ISNODALA = %1 WHERE ISN = %2").arg(veikals).arg(feb));
        sanemtaRinda(feb, vins, 8, 6.20, 0, 0);
        sanemtaRinda(sanemts("12.03.2024", lietuva, "11", "3", "DAP", "EUR", 1), alus, 200, 0.8, 0, 0);
        const qint64 parv =
            ins(QStringLiteral("INSERT INTO O_PARPAV (DATUMS, ISNODALANO, ISNODALAUZ, NR_PAVADZ) "
                               "VALUES ('16.03.2024', %1, %2, 'PV-1') RETURNING ISN")
                    .arg(nodala)
                    .arg(veikals));
        exec(QStringLiteral(
                 "INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA) VALUES (%1, %2, 10, 6.2)")
                 .arg(parv)
                 .arg(vins));
        save.commit();
    }
    std::unique_ptr<TPrAlkoholaAprite> forma() {
        auto f = std::make_unique<TPrAlkoholaAprite>(z.conn());
        f->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
        f->UzstaditPeriodu(marts1, marts31);
        return f;
    }
    // The decalitres of a goods item's lines by direct SQL: `tabula` lines of `galva` headers dated in
    // [no, pec) with a further condition.
    double dal(const char* rindas, const char* galva, const char* saite, const char* datums, const char* no,
               const char* pec, qint64 prece, const QString& cits = {}) {
        return db::scalar<double>(
            z.conn(),
            QStringLiteral("SELECT COALESCE(SUM(R.DAUDZUMS * K.LITRAZA / 10), 0) FROM %1 R JOIN %2 H ON "
                           "R.%3 = H.ISN JOIN N_KLPREC K ON R.ISPRECE = K.ISN WHERE H.%4 >= '%5' AND "
                           "H.%4 < '%6' AND R.ISPRECE = %7 %8")
                .arg(QString::fromLatin1(rindas), QString::fromLatin1(galva), QString::fromLatin1(saite),
                     QString::fromLatin1(datums), QString::fromLatin1(no), QString::fromLatin1(pec))
                .arg(prece)
                .arg(cits));
    }
    const ApritesRinda* rinda(const TPrAlkoholaAprite& f, const char* grupa) {
        for (const ApritesRinda& r : f.Aprite().tabula1)
            if (r.grupa == QString::fromUtf8(grupa)) return &r;
        return nullptr;
    }
    qint64 vinaVeids = 0, alusVeids = 0, alus = 0;
};

// Each department from its own count: the shop's February receipt after its count is opening stock; the
// period's figures equal the lines' own decalitres; a transfer between the firm's departments moves
// nothing out of the firm's stock on balance; the licence is the lowest-key department's that has one.
TEST_F(AlkoholaTests, FiguresFromEachDepartmentsCount) {
    auto f = forma();
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/reports/declarations/golden/alkohola_aprite.dump"));
    ASSERT_EQ(f->Aprite().tabula1.size(), 2u);
    const ApritesRinda* v = rinda(*f, "Vīns; sausais");
    ASSERT_TRUE(v);
    EXPECT_NEAR(v->sakAtlik, (100 + 40 + 8) * 0.75 / 10, 1e-9);
    EXPECT_NEAR(v->sanemts,
                dal("O_PRECE", "O_PAVADZ", "ISPAVADZ", "DAT_SANEM", "01.03.2024", "01.04.2024", vins), 1e-9);
    EXPECT_NEAR(v->realizets,
                dal("O_PRCOUT", "O_PAVOUT", "ISPAVOUT", "DATUMS", "01.03.2024", "01.04.2024", vins), 1e-9);
    // out of the warehouse and into the shop: nothing moved out of the firm's departments on balance
    EXPECT_NEAR(v->parvSavu, 0, 1e-9);
    const double atgriezts = dal("O_ATGPRC", "O_ATGPAV", "ISATGPAV", "DATUMS", "01.03.2024", "01.04.2024",
                                 vins, "AND H.FROM_WHAT = 1");
    EXPECT_GT(atgriezts, 0);
    EXPECT_NEAR(v->beigAtlik, v->sakAtlik + v->sanemts - v->realizets - atgriezts, 1e-9);
    EXPECT_EQ(v->piegadatajs, QStringLiteral("Lieferant GmbH"));
    const ApritesRinda* a = rinda(*f, "Alus");
    ASSERT_TRUE(a);
    EXPECT_NEAR(a->sanemts, 10, 1e-9);
    EXPECT_EQ(f->Aprite().licence, QStringLiteral("L-77"));
    ASSERT_EQ(f->Aprite().tabula2.size(), 1u);
    EXPECT_EQ(f->Aprite().tabula2[0].klients, QStringLiteral("UAB Pirkėjas"));
    EXPECT_NEAR(f->Aprite().tabula2[0].daudzums, 4 * 0.75 / 10, 1e-9);
    EXPECT_NEAR(f->Aprite().vertiba, 40, 1e-9);

    // one department alone: the shop's wine comes in by transfer
    f->UzstaditNosacijumu(QStringLiteral("NodalasWhere"),
                          AtlasesNosacijums(QStringLiteral("ISNODALA"), AtlasesIzvele{{veikals}, false, {}}));
    f->UzstaditNosacijumu(
        QStringLiteral("NodalaUzWhere"),
        AtlasesNosacijums(QStringLiteral("ISNODALAUZ"), AtlasesIzvele{{veikals}, false, {}}));
    f->UzstaditNosacijumu(
        QStringLiteral("NodalaNoWhere"),
        AtlasesNosacijums(QStringLiteral("ISNODALANO"), AtlasesIzvele{{veikals}, false, {}}));
    testlib::arSesiju(*f).prepare();
    v = rinda(*f, "Vīns; sausais");
    ASSERT_TRUE(v);
    EXPECT_NEAR(v->sakAtlik, (40 + 8) * 0.75 / 10, 1e-9);
    EXPECT_NEAR(v->parvSavu, -10 * 0.75 / 10, 1e-9);
    EXPECT_EQ(f->Aprite().licence, QStringLiteral("L-88"));
}

// The file: its elements in the format's order, figures with a full stop and three decimals, names
// cleaned of the characters the authority refuses; a second run writes the same bytes.
TEST_F(AlkoholaTests, CirculationFile) {
    auto f = forma();
    testlib::arSesiju(*f).prepare();
    QFile fails(dir.file(QStringLiteral("DOKAVV2.XML")));
    ASSERT_TRUE(fails.open(QIODevice::ReadOnly));
    const QByteArray xml = fails.readAll();
    fails.close();
    QStringDecoder cp1257("windows-1257");
    EXPECT_TRUE(testlib::matchesGolden(cp1257.decode(xml), "tests/reports/declarations/golden/DOKAVV2.XML"));
    office::XmlTree t;
    ASSERT_TRUE(t.parse(xml));
    QStringList celi;
    const std::function<void(const office::XmlNode*, int)> staigat = [&](const office::XmlNode* n, int dz) {
        for (int i = 0; i < n->childCount(); ++i)
            if (n->child(i)->kind() == office::XmlNode::Element) {
                celi << QStringLiteral("%1 %2").arg(dz).arg(n->child(i)->name());
                staigat(n->child(i), dz + 1);
            }
    };
    staigat(t.root(), 0);
    QStringList gaidits = {"0 DokAVv2",   "1 NmrKods",  "1 ValdLoc",        "1 GalvGramatv", "1 Epasts",
                           "1 TalrFakss", "1 NmAdrese", "1 Izpilditajs",    "1 NmNosaukums", "1 ParskGads",
                           "1 ParskMen",  "1 Licence",  "1 LicenceDatIzsn", "1 Tab1",        "2 Rs"};
    for (int i = 0; i < 2; ++i)
        gaidits << QStringList{"3 R1",      "4 Npk",      "4 IdPrecuVeids1", "4 Nosaukums1", "4 PiegNmrKods",
                               "4 PiegNos", "4 AtlikSak", "4 IepSan",        "4 Realiz1",    "4 ParvSavu",
                               "4 NosEs",   "4 Zudumi",   "4 AtlikBeig",     "4 Valsts"};
    gaidits << QStringList{"2 AtlikSakKopa",
                           "2 IepSanKopa",
                           "2 RealizKopa",
                           "2 ParvSavuKopa",
                           "2 NosEsKopa",
                           "2 EksportetsKopa",
                           "2 ZudumiKopa",
                           "2 AtlikBeigKopa",
                           "1 Tab2",
                           "2 Rs",
                           "3 R2",
                           "4 Npk",
                           "4 IdPrecuVeids2",
                           "4 Nosaukums2",
                           "4 SanNmrKods",
                           "4 SanNos",
                           "4 SanAtlauja",
                           "4 Realiz2",
                           "2 Realiz2Kopa"};
    EXPECT_EQ(celi, gaidits);
    EXPECT_TRUE(xml.contains("<Nosaukums1>V\xee"
                             "ns  sausais</Nosaukums1>"));
    EXPECT_TRUE(xml.contains("<IdPrecuVeids1>V 1</IdPrecuVeids1>"));
    EXPECT_TRUE(xml.contains("<LicenceDatIzsn>2023-06-01T00:00:00</LicenceDatIzsn>"));
    EXPECT_TRUE(xml.contains("<NmNosaukums>SIA Zovade &amp; &lt;Partneri&gt; &#1046;</NmNosaukums>"));
    testlib::arSesiju(*f).prepare();
    ASSERT_TRUE(fails.open(QIODevice::ReadOnly));
    EXPECT_EQ(fails.readAll(), xml);
}

// The rule for the firm whose receipts from two client cards are transfers in: on when the firm's
// registration number is the setting's; those receipts then lower what went to own retail and are no
// purchases. Off with the setting empty.
// Without a report folder the file goes into the user's own kept folder under its own name, and is
// still there once the program's working copies are gone.
TEST_F(AlkoholaTests, WithoutAReportFolderTheFileOutlastsTheProgram) {
    DokumentuIzvade::AtskaisuKatalogs.clear();
    const QString gaidits = QDir(DokumentuIzvade::PaliekosaMape()).filePath(QStringLiteral("DOKAVV2.XML"));
    QFile::remove(gaidits);
    auto f = forma();
    testlib::arSesiju(*f).prepare();
    EXPECT_EQ(f->XmlFails, gaidits);
    DokumentuIzvade::DzestDarbaKopijas();
    QFile fails(gaidits);
    ASSERT_TRUE(fails.open(QIODevice::ReadOnly));
    EXPECT_TRUE(fails.readAll().contains("<DokAVv2"));
    fails.remove();
}

TEST_F(AlkoholaTests, ReceiptsFromOwnClientsRule) {
    auto bez = forma();
    testlib::arSesiju(*bez).prepare();
    const ApritesRinda vins0 = *rinda(*bez, "Vīns; sausais");
    saglabat(QStringLiteral("UPDATE N_ISI2 SET ALKOHOLS_REGNR = 'LV40001234567', ALKOHOLS_KLIENTS1 = %1, "
                            "ALKOHOLS_KLIENTS2 = 0")
                 .arg(vacija));
    auto ar = forma();
    testlib::arSesiju(*ar).prepare();
    const ApritesRinda* v = rinda(*ar, "Vīns; sausais");
    ASSERT_TRUE(v);
    const double noVacijas = dal("O_PRECE", "O_PAVADZ", "ISPAVADZ", "DAT_SANEM", "01.03.2024", "01.04.2024",
                                 vins, QStringLiteral("AND H.ISKLIENT = %1").arg(vacija));
    EXPECT_GT(noVacijas, 0);
    EXPECT_NEAR(v->sanemts, vins0.sanemts - noVacijas, 1e-9);
    EXPECT_NEAR(v->parvSavu, -noVacijas, 1e-9);
    EXPECT_NEAR(v->beigAtlik, vins0.beigAtlik, 1e-9);
    saglabat(QStringLiteral("UPDATE N_ISI2 SET ALKOHOLS_REGNR = 'LV40009999999'"));
    testlib::arSesiju(*ar).prepare();
    EXPECT_NEAR(rinda(*ar, "Vīns; sausais")->sanemts, vins0.sanemts, 1e-9);
}

// Beer per goods item: each item its own line with its article and volume, the transfers from and to
// the firm's departments apart (they cancel over all departments), the same opening from each
// department's count as the alcohol report; an item without a volume has no line.
TEST_F(AlkoholaTests, BeerPerGoodsItem) {
    {
        db::SaveScope save(z.conn());
        const qint64 bezLitrazas = prece("Alus bez tilpuma", "AL-2", "", "gab", 0, "F");
        exec(QStringLiteral(
                 "UPDATE N_KLPREC SET ISPAPILDGRUP1 = %1, ISPRKLIENT = %2, ARTIKULS7 = 'S-2' WHERE ISN = %3")
                 .arg(alusVeids)
                 .arg(lietuva)
                 .arg(bezLitrazas));
        exec(QStringLiteral("UPDATE N_KLPREC SET ARTIKULS7 = 'S-1' WHERE ISN = %1").arg(alus));
        sanemtaRinda(sanemts("13.03.2024", lietuva, "11", "3", "DAP", "EUR", 1), bezLitrazas, 50, 0.8, 0, 0);
        save.commit();
    }
    auto f = std::make_unique<TPrAlusAprite>(z.conn());
    f->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
    f->UzstaditPeriodu(marts1, marts31);
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/declarations/golden/alus_aprite.dump"));
    ASSERT_EQ(f->Rindas().size(), 2u);
    const AlusRinda& a = f->Rindas()[0];
    EXPECT_EQ(a.artikuls, QStringLiteral("S-1"));
    EXPECT_NEAR(a.sanemts, 10, 1e-9);
    const AlusRinda& v = f->Rindas()[1];
    EXPECT_EQ(v.prece, vins);
    EXPECT_NEAR(v.sakAtlik, (100 + 40 + 8) * 0.75 / 10, 1e-9);
    EXPECT_NEAR(v.parvUz, 0.75, 1e-9);
    EXPECT_NEAR(v.parvNo, 0.75, 1e-9);
    EXPECT_NEAR(f->Vertiba, 40, 1e-9);
    EXPECT_EQ(textsOf(d, "PARV_UZ"), (QStringList{"", "0.8"}));
}

// Tobacco per goods item in thousands of pieces (boxes times pieces per box): an item without pieces per
// box has no line; the file lists each line's figures with three decimals, sales twice, and the totals.
TEST_F(AlkoholaTests, TobaccoInThousandsOfPieces) {
    {
        db::SaveScope save(z.conn());
        const qint64 veids =
            ins("INSERT INTO N_PAPILDGRUP1 (GNOS, KODS) VALUES ('Cigaretes & <filtrs>', 'C1') "
                "RETURNING ISN");
        const qint64 cig = prece("Cigaretes Zils", "C-1", "", "gab", 0, "F");
        const qint64 bez = prece("Cigāri", "C-2", "", "gab", 0, "F");
        exec(QStringLiteral("UPDATE N_KLPREC SET ISPAPILDGRUP1 = %1, ISPRKLIENT = %2, SKKASTE = 200, "
                            "ARTIKULS7 = 'ZILS-20' WHERE ISN = %3")
                 .arg(veids)
                 .arg(vacija)
                 .arg(cig));
        exec(QStringLiteral("UPDATE N_KLPREC SET ISPAPILDGRUP1 = %1, ISPRKLIENT = %2 WHERE ISN = %3")
                 .arg(veids)
                 .arg(vacija)
                 .arg(bez));
        const qint64 pz = sanemts("06.03.2024", vacija, "11", "3", "DAP", "EUR", 1);
        sanemtaRinda(pz, cig, 10, 30, 0, 0);
        sanemtaRinda(pz, bez, 5, 30, 0, 0);
        const qint64 izr = pavadzime("20.03.2024", nodala, pircejsLT, "F");
        db::Query q(z.conn(),
                    QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, IEP_CENA, "
                                   "NODOKLIS, PIECENOJ) VALUES (:PZ, :P, 4, 40, 30, 21, 0)"));
        q.setParam(u"PZ", izr);
        q.setParam(u"P", cig);
        q.exec();
        save.commit();
    }
    auto f = std::make_unique<TPrTabakasAprite>(z.conn());
    f->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
    f->UzstaditPeriodu(marts1, marts31);
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/reports/declarations/golden/tabakas_aprite.dump"));
    // the drinks have no pieces per box: only the cigarettes are counted
    ASSERT_EQ(f->Rindas().size(), 1u);
    const AlusRinda& r = f->Rindas()[0];
    EXPECT_NEAR(r.sanemts, 2.0, 1e-9);
    EXPECT_NEAR(r.realizets, 0.8, 1e-9);
    EXPECT_NEAR(r.beigAtlik, 1.2, 1e-9);
    // the value is of every selected goods item sold, the wine without pieces per box too
    EXPECT_NEAR(f->Vertiba, 4 * 40 + 4 * 10, 1e-9);
    QFile fails(dir.file(QStringLiteral("DOKTVV1.XML")));
    ASSERT_TRUE(fails.open(QIODevice::ReadOnly));
    const QByteArray xml = fails.readAll();
    QStringDecoder cp1257("windows-1257");
    EXPECT_TRUE(testlib::matchesGolden(cp1257.decode(xml), "tests/reports/declarations/golden/DOKTVV1.XML"));
    EXPECT_TRUE(xml.contains("<RealizMt>0.800</RealizMt>\r\n        <RealizKopa>0.800</RealizKopa>"));
    EXPECT_TRUE(xml.contains("<IdPrecuVeids1>Cigaretes &amp; &lt;filtrs&gt;</IdPrecuVeids1>"));
    EXPECT_TRUE(xml.contains("<AtlikumsBeigKopa>1.200</AtlikumsBeigKopa>"));
    EXPECT_TRUE(xml.contains("<NmrKods>40001234567</NmrKods>"));
    EXPECT_TRUE(xml.endsWith("  <Tab2>\r\n  </Tab2>\r\n</DokTVv1>\r\n"));
}

} // namespace
