#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "sesija/Vaicajumi.h"
#include "tests/reports/stock/KrajumuFixture.h"

#include "common/output/Excelexport.h"
#include "common/output/Sumlat.h"
#include "common/stock/TekAtlikumi.h"
#include "platform/core/Cancelled.h"
#include "platform/office/SheetReader.h"
#include "platform/report/Render.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Modal.h"
#include "reports/stock/PrInvAkts3DForm.h"
#include "reports/stock/PrInvAktsForm.h"

#include "tests/testlib/FormasSesija.h"
#include <QDir>
#include <QFile>

namespace {

// Sale prices, a third extra purchase price on the water's receipt, a crumb of deposit bottles
// (0.0004) and the shop's special price of water.
class InvAktsTests : public KrajumuTests {
protected:
    void SetUp() override {
        KrajumuTests::SetUp();
        DokumentuIzvade::AtskaisuKatalogs = dir.path();
        {
            db::SaveScope save(z.conn());
            exec(QStringLiteral("UPDATE N_KLPREC SET PARDCENA1 = 0.965, PARDCENA3 = 0.99 WHERE ISN = %1")
                     .arg(udens));
            exec(QStringLiteral("UPDATE N_KLPREC SET PARDCENA1 = 1.125, NEAKTIVA = 'T' WHERE ISN = %1")
                     .arg(maize));
            exec(QStringLiteral("UPDATE O_PRECE SET CENA_PAP3 = 0.35 WHERE ISPRECE = %1").arg(udens));
            sanemsana("01.03.2024", tara, 0.0004, 0.10);
            exec(QStringLiteral(
                     "INSERT INTO O_SPECCENAS (ISPRECE, ISKLIENT, KLIENTNODALAFLAG, CENA_1, DAT_NO, "
                     "DAT_LIDZ) VALUES (%1, %2, 2, 0.90, '01.01.2020', '31.12.2099')")
                     .arg(udens)
                     .arg(veikals));
            save.commit();
        }
        forma = new TPrInvAkts(z.conn());
        forma->Zinas = &zinas;
        forma->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
        forma->UzstaditVirsrakstu(QStringLiteral("PREČU ATLIKUMI 31.03.2024"));
        forma->UzstaditAtlasesTekstu(QStringLiteral("NodaluAtlase"),
                                     QStringLiteral("Noliktava Rīga, Veikals Cēsis"));
    }
    void TearDown() override {
        delete forma;
        DokumentuIzvade::AtskaisuKatalogs.clear();
        z.dati.NERADITIEPCENU = false;
        z.dati.PARDCENASAR = false;
    }
    struct Ievade {
        int veids = 0;
        QList<int> nodalas;
        int apst = 0;
        bool bezOpt = false, negativie = false, neradit = false, neaktivas = false;
        int kartosana = 1;
        const char* artikuls = "1";
    };
    rep::Document sagatavot(const Ievade& i) {
        db::Condition n;
        std::vector<db::Value> k;
        for (int x : i.nodalas)
            k.emplace_back(qint64(x));
        if (!k.empty()) n.add(QStringLiteral("ISNODALA"), db::Op::In, k);
        forma->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), n);
        forma->UzstaditPeriodu({}, marts31);
        forma->UzstaditKartosanu(i.kartosana);
        QVariantList nodalas;
        for (int x : i.nodalas)
            nodalas << x;
        const std::pair<const char*, QVariant> opcijas[] = {
            {"AtskaitesVeids", i.veids},     {"NodaluIsn", nodalas},          {"Apstiprinasana", i.apst},
            {"BezOptimizacijas", i.bezOpt},  {"TikaiNegativie", i.negativie}, {"NeraditDaudzumu", i.neradit},
            {"TikaiNeaktivas", i.neaktivas}, {"ArtikulaNr", i.artikuls},      {"CenasNr", "1"}};
        for (const auto& [o, v] : opcijas)
            forma->UzstaditOpciju(QString::fromLatin1(o), v);
        return testlib::arSesiju(*forma).prepare();
    }
    QString teksts(const rep::Document& d, const char* el) {
        return textsOf(d, QString::fromLatin1(el)).join('|');
    }
    QVector<QVector<QVariant>> lapa() {
        QVector<office::SheetTable> lapas;
        EXPECT_TRUE(office::SheetReader::read(dir.file(QStringLiteral("InvAkts.XLSX")), lapas));
        return lapas.isEmpty() ? QVector<QVector<QVariant>>{} : lapas[0].rows;
    }
    TPrInvAkts* forma = nullptr;
};

// Modes, price kinds and approvals as a table: the lines, balances, prices and totals each gives.
// Warehouse and shop at 31.03: water 10 (12 approved, -2 not), bread 4 (8 and -4); current stock
// (all dates): water 9, bread 4.
TEST_F(InvAktsTests, ModesKindsAndApprovals) {
    const int n = int(nodala), v = int(veikals);
    const struct {
        const char* nosaukums;
        Ievade ievade;
        const char* rezims;
        const char* preces;
        const char* atlikumi;
        const char* cenas;
        const char* summa;
        const char* statuss;
    } gadijumi[] = {
        {"saraksts, pārdošanas cenas",
         {0, {n, v}},
         "saraksts",
         "Maize|Ūdens 0,5 l",
         "4.000|10.000",
         "1.12|0.96",
         "14.08",
         "Visas operācijas"},
        {"saraksts, apstiprinātās",
         {0, {n, v}, 1},
         "saraksts",
         "Maize|Ūdens 0,5 l",
         "8.000|12.000",
         "1.12|0.96",
         "20.48",
         "Tikai apstiprinātās operācijas"},
        {"saraksts, neapstiprinātās",
         {0, {n, v}, 2},
         "saraksts",
         "Maize|Ūdens 0,5 l",
         "-4.000|-2.000",
         "1.12|0.96",
         "-6.40",
         "Tikai neapstiprinātās operācijas"},
        {"viena nodaļa, apstiprinātās",
         {0, {n}, 1},
         "viena",
         "Maize|Ūdens 0,5 l",
         "5.000|12.000",
         "1.12|0.96",
         "17.12",
         "Tikai apstiprinātās operācijas"},
        {"pa precēm, iepirkuma bez PVN",
         {1, {n, v}, 0, true},
         "precem",
         "Maize|Ūdens 0,5 l",
         "4.000|10.000",
         "1.00000|0.40000",
         "8.00",
         "Visas operācijas"},
        {"pa precēm, apstiprinātās, ar PVN",
         {2, {n, v}, 1, true},
         "precem",
         "Maize|Ūdens 0,5 l",
         "8.000|12.000",
         "1.21000|0.48400",
         "15.49",
         "Tikai apstiprinātās operācijas"},
        {"3. papildcena",
         {15, {n, v}},
         "saraksts",
         "Maize|Ūdens 0,5 l",
         "4.000|10.000",
         "0.00|0.35",
         "3.50",
         "Visas operācijas"},
        {"tekošie, bez optimizācijas neņemts vērā",
         {7, {n, v}, 0, true},
         "tekosie",
         "Maize|Ūdens 0,5 l",
         "4.000|9.000",
         "1.12|0.96",
         "13.12",
         "Visas operācijas"},
        {"tikai negatīvie",
         {0, {n, v}, 2, false, true},
         "saraksts",
         "Maize|Ūdens 0,5 l",
         "-4.000|-2.000",
         "1.12|0.96",
         "-6.40",
         "Tikai neapstiprinātās operācijas"},
        {"tikai neaktīvās, pēc grupas",
         {0, {n, v}, 0, false, false, false, true, 2},
         "saraksts",
         "Maize",
         "4.000",
         "1.12",
         "4.48",
         "Visas operācijas"},
    };
    PrarekinatTekAtlikumus(GalvenaisSavienojums(z.dati), z.dati.TRAN_APREKINS());
    QString visi;
    for (const auto& g : gadijumi) {
        const rep::Document d = sagatavot(g.ievade);
        const TPrInvAkts::Rezims r = forma->Rezimu();
        const char* rezims = r == TPrInvAkts::Rezims::Tekosie       ? "tekosie"
                             : r == TPrInvAkts::Rezims::PaPrecem    ? "precem"
                             : r == TPrInvAkts::Rezims::VienaNodala ? "viena"
                                                                    : "saraksts";
        EXPECT_STREQ(rezims, g.rezims) << g.nosaukums;
        EXPECT_EQ(teksts(d, "QRDBText1"), QString::fromUtf8(g.preces)) << g.nosaukums;
        EXPECT_EQ(teksts(d, "QRDBText12"), QString::fromUtf8(g.atlikumi)) << g.nosaukums;
        EXPECT_EQ(teksts(d, "Cena"), QString::fromUtf8(g.cenas)) << g.nosaukums;
        EXPECT_EQ(teksts(d, "QRExpr1"), QString::fromUtf8(g.summa)) << g.nosaukums;
        EXPECT_EQ(teksts(d, "shKartinaStatuss"), QString::fromUtf8(g.statuss)) << g.nosaukums;
        visi += QStringLiteral("### %1\n").arg(QString::fromUtf8(g.nosaukums)) + rep::dump(d);
    }
    EXPECT_TRUE(testlib::matchesGolden(visi, "tests/reports/stock/golden/inv_akts.dump"));
}

// The list of several departments counts the marked ones only: the warehouse beside a department
// with no stock gives the warehouse's own balances, not the shop's too.
TEST_F(InvAktsTests, ListOfDepartmentsCountsTheMarkedOnly) {
    PrarekinatTekAtlikumus(GalvenaisSavienojums(z.dati), z.dati.TRAN_APREKINS());
    qint64 tuksa = 0;
    {
        db::SaveScope save(z.conn());
        tuksa = ins(QStringLiteral("INSERT INTO N_DEPART (GNOS) VALUES ('Tukšā') RETURNING ISN"));
        save.commit();
    }
    const int n = int(nodala);
    const rep::Document viena = sagatavot({0, {n}});
    const QString atlikumi = teksts(viena, "QRDBText12"), summa = teksts(viena, "QRExpr1");
    const rep::Document abas = sagatavot({0, {n, int(veikals)}});
    EXPECT_NE(teksts(abas, "QRDBText12"), atlikumi);
    const rep::Document d = sagatavot({0, {n, int(tuksa)}});
    EXPECT_EQ(forma->Rezimu(), TPrInvAkts::Rezims::Saraksts);
    EXPECT_EQ(teksts(d, "QRDBText12"), atlikumi);
    EXPECT_EQ(teksts(d, "QRExpr1"), summa);
}

// Goods by goods, the act reads each marked department's balance list before its first line: stopped
// after the first department, the run ends with no PDF and no workbook, neither at the next run nor when
// the form closes; the next run is whole.
TEST_F(InvAktsTests, GoodsByGoodsStoppedMidwayWritesNothing) {
    sagatavot({0, {int(nodala), int(veikals)}, 0, true});
    ASSERT_EQ(forma->Rezimu(), TPrInvAkts::Rezims::PaPrecem);
    ASSERT_TRUE(QFile::remove(dir.file(QStringLiteral("InvAkts.XLSX"))));
    const QString pdf = dir.file(QStringLiteral("akts.pdf"));
    ui::RecordingProgress stop;
    stop.cancelAfter = 1;
    EXPECT_THROW(testlib::arSesiju(*forma).exportFile(pdf, rep::FileFormat::Pdf, stop), core::Cancelled);
    EXPECT_EQ(stop.steps, 1);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("InvAkts.XLSX"))));

    ui::RecordingProgress viss;
    testlib::arSesiju(*forma).exportFile(pdf, rep::FileFormat::Pdf, viss);
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(lapa().size(), 3);

    // stopped again, the form closed: the rows read so far are not written as a workbook either
    ASSERT_TRUE(QFile::remove(dir.file(QStringLiteral("InvAkts.XLSX"))));
    ui::RecordingProgress atkal;
    atkal.cancelAfter = 1;
    EXPECT_THROW(testlib::arSesiju(*forma).exportFile(pdf, rep::FileFormat::Pdf, atkal), core::Cancelled);
    delete forma;
    forma = nullptr;
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("InvAkts.XLSX"))));
}

// The run key of the approval balance list is new at every run; the one-department list reads
// the department's key and no department condition.
TEST_F(InvAktsTests, QueriesOfTheModes) {
    sagatavot({0, {int(nodala), int(veikals)}, 1});
    const QString k1 = forma->SarakstaAtslega;
    EXPECT_TRUE(forma->Vaicajums().contains("ATLIKUMUSARAKSTSAPSTNEAPST(:DATLIDZ, :ATSLEGA)"));
    EXPECT_TRUE(k1.contains("INVAKTS")) << k1.toStdString();
    sagatavot({0, {int(nodala), int(veikals)}, 2});
    EXPECT_NE(forma->SarakstaAtslega, k1);
    sagatavot({0, {int(nodala)}});
    EXPECT_TRUE(forma->Vaicajums().contains("ATLSARNODALA(:NODALA, :DATLIDZ)"));
    EXPECT_FALSE(forma->Vaicajums().contains("ATL.ISNODALA")) << forma->Vaicajums().toStdString();
    // an article or price number out of range is the first, never text in the query
    sagatavot({0, {int(nodala)}, 0, false, false, false, false, 1, "6; DROP"});
    EXPECT_TRUE(forma->Vaicajums().contains("N_KLPREC.ARTIKULS ARTIKULS,"))
        << forma->Vaicajums().toStdString();
    sagatavot({0, {int(nodala)}, 0, false, false, false, false, 1, "6"});
    EXPECT_TRUE(forma->Vaicajums().contains("N_KLPREC.ARTIKULS6 ARTIKULS,"));
    // goods names in the Cyrillic character set when the firm says so
    EXPECT_EQ(forma->QuickRep1.element(QStringLiteral("QRDBText1"))->charset, 186);
    saglabat(QStringLiteral("UPDATE N_ISI SET ISIRUSFONT = 'T'"));
    sagatavot({0, {int(nodala)}});
    EXPECT_EQ(forma->QuickRep1.element(QStringLiteral("QRDBText1"))->charset, 204);
}

// A balance of 0.0004 prints no line and takes no number but reaches the spreadsheet; hidden
// quantities blank the balance, value, totals and words but not the price; the words and totals
// print in the PDF.
TEST_F(InvAktsTests, SmallBalancesHiddenQuantitiesSheetAndPdf) {
    const rep::Document d = sagatavot({0, {int(nodala), int(veikals)}});
    EXPECT_EQ(teksts(d, "shNrPK"), "1|2");
    EXPECT_EQ(teksts(d, "QRExpr2"), SumLat(14.08, {}, {}));
    const QVector<QVector<QVariant>> rindas = lapa();
    ASSERT_EQ(rindas.size(), 3);
    QStringList nosaukumi;
    for (const auto& r : rindas)
        nosaukumi << r.value(7).toString();
    EXPECT_EQ(nosaukumi, (QStringList{"Depozīta pudele", "Maize", "Ūdens 0,5 l"}));
    EXPECT_DOUBLE_EQ(rindas[0].value(8).toDouble(), 0.0004);
    EXPECT_EQ(rindas[1].value(11).toString(), "Noliktava Rīga, Veikals Cēsis");
    EXPECT_EQ(rindas[1].value(12), QVariant(QDate(2024, 3, 31))); // a date cell

    const QString pdf = dir.file(QStringLiteral("akts.pdf"));
    testlib::arSesiju(*forma).exportFile(pdf);
    const QString text = pdfTeksts(pdf);
    for (const QString& t :
         {QStringLiteral("PREČU ATLIKUMI 31.03.2024"), QStringLiteral("14.08"), QStringLiteral("14.00"),
          SumLat(14.08, {}, {}).simplified(), QStringLiteral("Materiāli atbildīgā persona")})
        EXPECT_TRUE(text.contains(t)) << t.toStdString() << "\n" << text.toStdString();

    const rep::Document h = sagatavot({0, {int(nodala), int(veikals)}, 0, false, false, true});
    for (const char* e : {"QRDBText12", "QRDBText4", "QRExpr3", "QRExpr1", "QRExpr2"})
        EXPECT_EQ(teksts(h, e).remove('|'), "") << e;
    EXPECT_EQ(teksts(h, "Cena"), "1.12|0.96");
    // each run: the form's row and the stopwatch's, which ends with the hours
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrInvAkts PREČU ATLIKUMI")), 3);
    EXPECT_EQ(db::scalar<int>(z.conn(), "SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'ATSKAITE' AND "
                                        "PIEZIMES = 'PrInvAkts' AND NUMURS STARTING WITH 'h='"),
              3);
}

// Current balances in the department's special prices: the shop's price, none for bread.
TEST_F(InvAktsTests, SpecialPricesOfTheDepartment) {
    PrarekinatTekAtlikumus(GalvenaisSavienojums(z.dati), z.dati.TRAN_APREKINS());
    z.dati.PARDCENASAR = true;
    const rep::Document d = sagatavot({7, {int(veikals)}});
    EXPECT_EQ(teksts(d, "QRDBText1"), "Maize");
    EXPECT_EQ(teksts(d, "Cena"), "0.00");
    saglabat(QStringLiteral("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (%1, %2, "
                            "'F', 2)")
                 .arg(udens)
                 .arg(veikals));
    EXPECT_EQ(teksts(sagatavot({7, {int(veikals)}}), "Cena"), "0.00|0.90");
}

// A user barred from purchase prices gets the message and no preview for the kinds in them.
TEST_F(InvAktsTests, BarredUserGetsNoPurchasePriceReport) {
    z.dati.NERADITIEPCENU = true;
    ui::ScriptedModal modal;
    for (const int veids : {1, 2, 15}) {
        zinas.clear();
        forma->UzstaditOpciju(QStringLiteral("AtskaitesVeids"), veids);
        testlib::sesijai(*forma).Skatit(nullptr);
        EXPECT_EQ(zinas.shown, QStringList{"Jums nav tiesības veidot atskaiti iepirkumu cenās !!!"}) << veids;
    }
    EXPECT_TRUE(modal.ran.isEmpty());
    forma->UzstaditOpciju(QStringLiteral("AtskaitesVeids"), 0);
    forma->UzstaditPeriodu({}, marts31);
    modal.answers.push_back([](QDialog&) { return 0; });
    zinas.clear();
    testlib::sesijai(*forma).Skatit(nullptr);
    EXPECT_EQ(modal.ran, QStringList{"ReportPreview"});
    EXPECT_TRUE(zinas.shown.isEmpty()) << zinas.shown.join('|').toStdString();
}

// An unapproved sale before an approved act: the approved and the unapproved stock each count from
// their own latest act, in every mode as in the one-item functions and the current stock, while all
// stock counts from the act (the water of the warehouse: 10 in all, 12 approved, -3 unapproved).
TEST_F(InvAktsTests, UnapprovedSaleBeforeAnApprovedAct) {
    const qint64 pz = pavadzime("18.03.2024", nodala, pircejs, "T");
    rinda(pz, udens, 1, 1.00, 0.40);
    saglabat(QStringLiteral("UPDATE O_PRATL_PAV SET OPTIMIZETS = 'T'"));
    PrarekinatTekAtlikumus(GalvenaisSavienojums(z.dati), z.dati.TRAN_APREKINS());
    EXPECT_DOUBLE_EQ(atlikums("PRECVALIDNEAP", udens, nodala, marts31), -3);
    EXPECT_DOUBLE_EQ(
        db::scalar<double>(z.conn(), QStringLiteral("SELECT SUM(ATLIKUMS) FROM O_TEKATLIK WHERE ISPRECE = "
                                                    "%1 AND ISNODALA = %2 AND NELEGALIZ = 'T'")
                                         .arg(udens)
                                         .arg(nodala)),
        -3);
    const int n = int(nodala);
    const struct {
        Ievade ievade;
        const char* udensAtlikums;
    } gadijumi[] = {
        {{0, {n}, 2}, "-3.000"},       {{0, {n}, 1}, "12.000"},
        {{0, {n}, 0}, "10.000"},       {{0, {n, int(veikals)}, 2}, "-3.000"},
        {{0, {n}, 2, true}, "-3.000"}, {{7, {n}, 2}, "-3.000"},
    };
    for (const auto& g : gadijumi) {
        const rep::Document d = sagatavot(g.ievade);
        const QStringList preces = textsOf(d, QStringLiteral("QRDBText1"));
        const QStringList atlikumi = textsOf(d, QStringLiteral("QRDBText12"));
        const qsizetype i = preces.indexOf(QStringLiteral("Ūdens 0,5 l"));
        EXPECT_EQ(atlikumi.value(i), QString::fromLatin1(g.udensAtlikums))
            << int(forma->Rezimu()) << " " << g.ievade.apst;
    }
}

// The 3D counting list: a goods item at two places prints a line each, a place whose quantities add
// up to 0 none; the department condition is on the place's department.
TEST_F(InvAktsTests, CountingListBy3DPlaces) {
    TPrInvAkts3D vietas(z.conn());
    vietas.Zinas = &zinas;
    TPrInvAkts3D* f = &vietas;
    f->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
    f->UzstaditPeriodu({}, marts31);
    f->UzstaditVirsrakstu(QStringLiteral("Preču atlikumi 3 D novietojumā uz 31.03.2024"));
    rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/stock/golden/inv_akts_3d.dump"));
    EXPECT_EQ(teksts(d, "PRECE"), "Ūdens 0,5 l|Ūdens 0,5 l|Maize|Maize");
    EXPECT_EQ(teksts(d, "VIETA"), "A-1-1|B-2-1|A-1-1|C-1-1");
    EXPECT_EQ(teksts(d, "DAUDZUMS"), "9.00|1.00|5.00|-1.00");
    EXPECT_EQ(teksts(d, "QRExpr1"), "14.00");
    f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"),
                          db::Condition().add(QStringLiteral("O_ATGPAV.ISNODALA"), db::Op::Equal, {veikals}));
    d = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(teksts(d, "VIETA"), "C-1-1");
    // the bread of the shop sold to 0 at its place prints nothing
    saglabat(QStringLiteral("UPDATE O_PRCOUT SET DAUDZUMS = 3 WHERE ISPAVOUT = %1").arg(pzNeapstiprinata));
    EXPECT_EQ(teksts(testlib::arSesiju(*f).prepare(), "VIETA"), "");
}

} // namespace

namespace {

// The end of every run: an empty result, a failing query and a spreadsheet that refuses its rows
// each stop the stopwatch and leave a whole workbook (its column row at least), never the workbook
// of an earlier run.
TEST_F(InvAktsTests, EveryRunEnds) {
    const auto apturets = [&] {
        return db::scalar<int>(z.conn(), "SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'ATSKAITE' AND "
                                         "PIEZIMES = 'PrInvAkts' AND NUMURS = 'START'");
    };
    rep::Document d = sagatavot({0, {int(nodala), int(veikals)}});
    EXPECT_EQ(lapa().size(), 3);
    // a department without stock
    d = sagatavot({0, {int(vietaA)}});
    EXPECT_EQ(teksts(d, "QRDBText1"), "");
    EXPECT_EQ(lapa().size(), 0);
    EXPECT_EQ(apturets(), 0);
    // a query that fails: the message, and the run still ends
    ASSERT_TRUE(QFile::remove(dir.file(QStringLiteral("InvAkts.XLSX"))));
    forma->UzstaditPeriodu({}, QDate());
    zinas.clear();
    d = testlib::arSesiju(*forma).prepare();
    EXPECT_TRUE(zinas.shown.value(0).startsWith("Nevaru izveidot atskaiti !!!"))
        << zinas.shown.join('|').toStdString();
    EXPECT_EQ(lapa().size(), 0);
    EXPECT_EQ(apturets(), 0);
    // a file that cannot be replaced: the act prints whole, the rows stop at the first refusal
    ASSERT_TRUE(QFile::remove(dir.file(QStringLiteral("InvAkts.XLSX"))));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("InvAkts.XLSX/x")));
    zinas.clear();
    d = sagatavot({0, {int(nodala), int(veikals)}});
    EXPECT_EQ(teksts(d, "QRDBText1"), "Maize|Ūdens 0,5 l");
    EXPECT_TRUE(forma->EksportaApturets());
    EXPECT_EQ(zinas.shown.size(), 1) << zinas.shown.join('|').toStdString();
    EXPECT_EQ(apturets(), 0);
}

// Each balance source is called once and the goods, groups and current stock are reached by key.
TEST_F(InvAktsTests, PlansOfTheModes) {
    const int n = int(nodala), v = int(veikals);
    const struct {
        const char* nosaukums;
        Ievade ievade;
        const char* avots;
    } gadijumi[] = {
        {"saraksts", {0, {n, v}}, "ATL NATURAL"},
        {"saraksts ar apstiprināšanu", {0, {n, v}, 1}, "ATL NATURAL"},
        {"viena nodaļa", {0, {n}}, "ATL NATURAL"},
        {"tekošie", {7, {n, v}}, "O_TEKATLIK INDEX"},
    };
    // the balance procedures drive the join, the rows of each read once
    for (const auto& g : gadijumi) {
        sagatavot(g.ievade);
        db::Query q(z.conn(), forma->Vaicajums());
        const QString plans = q.plan();
        EXPECT_TRUE(plans.contains(QString::fromLatin1(g.avots))) << g.nosaukums << plans.toStdString();
        EXPECT_FALSE(plans.contains(QStringLiteral("N_KLPREC NATURAL")))
            << g.nosaukums << plans.toStdString();
        EXPECT_FALSE(plans.contains(QStringLiteral("N_PRGRUP NATURAL")))
            << g.nosaukums << plans.toStdString();
    }
    TPrInvAkts3D vietas(z.conn());
    vietas.Zinas = &zinas;
    TPrInvAkts3D* f = &vietas;
    f->UzstaditPeriodu({}, marts31);
    testlib::arSesiju(*f).prepare();
    db::Query q(z.conn(), f->Vaicajums());
    const QString plans = q.plan();
    EXPECT_FALSE(plans.contains(QStringLiteral("N_KLPREC NATURAL"))) << plans.toStdString();
    EXPECT_FALSE(plans.contains(QStringLiteral("N_DEPART NATURAL"))) << plans.toStdString();
}

} // namespace

namespace {

// A second run with other choices prints its own title, selection texts and lines.
TEST_F(InvAktsTests, ASecondRunReplacesTheFirst) {
    rep::Document d = sagatavot({0, {int(nodala), int(veikals)}});
    EXPECT_EQ(teksts(d, "NodaluAtlase"), "Noliktava Rīga, Veikals Cēsis");
    forma->UzstaditVirsrakstu(
        QStringLiteral("PREČU ATLIKUMI 31.03.2024 Pārdošanas cenās ar PVN (Cena nr 3)"));
    forma->UzstaditAtlasesTekstu(QStringLiteral("NodaluAtlase"), QStringLiteral("Veikals Cēsis"));
    d = sagatavot({0, {int(veikals)}});
    EXPECT_EQ(teksts(d, "QRSysData3"), "PREČU ATLIKUMI 31.03.2024 Pārdošanas cenās ar PVN (Cena nr 3)");
    EXPECT_EQ(teksts(d, "NodaluAtlase"), "Veikals Cēsis");
    EXPECT_EQ(teksts(d, "QRDBText1"), "Maize");
    EXPECT_EQ(teksts(d, "QRDBText12"), "-1.000");
}

} // namespace
