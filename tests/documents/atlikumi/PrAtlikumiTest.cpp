/*
 * Prints a stock-taking act through two report forms, a plain one and one with certificates, and
 * checks the prepared pages. The setup stores one act with three lines and one with none;
 * sagatavot() sets the parameters and prepares a report, and t() joins the texts of a named
 * element. Whole documents are compared with stored golden dumps, while the single checks spell
 * out the values. Preparing a report also adds a row to the report log, so the expected log counts
 * depend on how often a test has called sagatavot() for that form.
 */
#include "common/output/DrukasSesija.h"
#include "documents/atlikumi/druka/PrAtlikumiForm.h"
#include "documents/atlikumi/druka/PrAtlikumiIMEIForm.h"
#include "platform/report/Render.h"
#include "tests/testlib/DrukasFixture.h"
#include <QProcess>
#include <QStandardPaths>

namespace {

class PrAtlikumiTest : public DrukasTests {
protected:
    void SetUp() override {
        DrukasTests::SetUp();
        // The Cyrillic name takes the report beyond Latvian letters, and it sorts after the Latin
        // names, which is why M-1 comes first under GNOS DESCENDING.
        exec(QStringLiteral("UPDATE N_KLPREC SET GNOS = 'Хлеб ржаной' WHERE ISN = %1").arg(maize));
        akts = ins(QStringLiteral(
                       "INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NR_PAVADZ, NEAPSTIPR, OPTIMIZETS) VALUES "
                       "(%1, '05.03.2024', 'INV-12', 'F', 'F') RETURNING ISN")
                       .arg(nodala));
        tukss = ins(
            QStringLiteral("INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NR_PAVADZ) VALUES (%1, '06.03.2024', "
                           "'TUKSS') RETURNING ISN")
                .arg(nodala));
        // These lines give the printed totals: 2.5 + 0 + 1.25 = 3.75 for the quantity and 2.5 *
        // 0.4 + 0 * 1.1 + 1.25 * 30 = 38.5 for the purchase sum. The line with quantity 0 is the
        // one that BezNullem drops.
        rinda(udens, 2.5, 0.4, 0.99, sertifikats);
        rinda(maize, 0, 1.1, 1.6, 1);
        rinda(koks, 1.25, 30, 45.5, 1);
        forma = new TPrAtlikumi(z.conn());
        imei = new TPrAtlikumiIMEI(z.conn());
        for (TDrukasForma* f : std::initializer_list<TDrukasForma*>{forma, imei}) {
            // A fixed clock keeps the golden dumps the same from run to run.
            f->QuickRep1.clock = [] { return QDateTime(QDate(2024, 3, 6), QTime(9, 15, 0)); };
            UzstaditSesiju(*f, z.dati.LietotajaDati(), z.dati.FirmasDati());
        }
    }
    void TearDown() override {
        // The forms were built on the connection of the base fixture, so they go before it is torn
        // down.
        delete forma;
        delete imei;
        DrukasTests::TearDown();
    }
    void rinda(qint64 p, double d, double iep, double pard, qint64 sert) {
        exec(QStringLiteral(
                 "INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS, IEP_CENA, PARD_CENA, ISSERTIF) "
                 "VALUES (%1, %2, %3, %4, %5, %6)")
                 .arg(akts)
                 .arg(p)
                 .arg(d)
                 .arg(iep)
                 .arg(pard)
                 .arg(sert));
    }
    // Sets all three parameters on each call, so a form that is prepared repeatedly carries no
    // order or filter over from the call before.
    rep::Document sagatavot(TDrukasForma* f, qint64 a, const QString& kartiba, bool bezNullem = false) {
        f->UzstaditParametru(QStringLiteral("Akts"), int(a));
        f->UzstaditParametru(QStringLiteral("Kartiba"), kartiba);
        f->UzstaditParametru(QStringLiteral("BezNullem"), bezNullem);
        return f->QuickRep1.prepare();
    }
    QString t(const rep::Document& d, const char* el) {
        return textsOf(d, QString::fromLatin1(el)).join('|');
    }
    TPrAtlikumi* forma = nullptr;
    TPrAtlikumiIMEI* imei = nullptr;
    qint64 akts = 0, tukss = 0;
};

TEST_F(PrAtlikumiTest, AktsArSummamUnKartibam) {
    const rep::Document d = sagatavot(forma, akts, {});
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/atlikumi/pr_atlikumi.dump"));
    EXPECT_EQ(t(d, "ARTIKULS"), "A-1|M-1|K-1"); // entry order
    EXPECT_EQ(t(d, "DAUDZUMS"), "2.50|0.00|1.25");
    EXPECT_EQ(t(d, "sumDaudzums"), "3.750");
    EXPECT_EQ(t(d, "sumIepSumma"), "38.50");
    EXPECT_EQ(t(d, "PRECE"), "Ūdens 0,5 l|Хлеб ржаной|Kokmateriāli");
    EXPECT_EQ(t(d, "QRLabel4"), "Sakārtots ievada secībā");
    EXPECT_EQ(atskaitesRindas(z.conn(), "PrAtlikumi PrAtlikumi"), 1);
    // each sort of the lines grid: a column of the report's query orders it, any other gives entry order
    struct Gadijums {
        const char* kartiba;
        const char* artikuli;
    };
    // The last three orders name nothing that the plain report can sort by, so they fall back to
    // entry order, A-1, M-1, K-1. PARD_CENA ASCENDING gives that same sequence, but from its
    // prices 0.99, 1.6 and 45.5.
    for (const Gadijums& g :
         {Gadijums{"DAUDZUMS DESCENDING", "A-1|K-1|M-1"}, Gadijums{"ARTIKULS ASCENDING", "A-1|K-1|M-1"},
          Gadijums{"IEP_CENA DESCENDING", "K-1|M-1|A-1"}, Gadijums{"PARD_CENA ASCENDING", "A-1|M-1|K-1"},
          Gadijums{"GNOS DESCENDING", "M-1|A-1|K-1"}, Gadijums{"ISN DESCENDING", "K-1|M-1|A-1"},
          Gadijums{"AGENTS ASCENDING", "A-1|M-1|K-1"}, Gadijums{"SERTIFIKATS DESCENDING", "A-1|M-1|K-1"},
          Gadijums{"1; DELETE FROM O_PRATL_PRC", "A-1|M-1|K-1"}}) {
        SCOPED_TRACE(g.kartiba);
        EXPECT_EQ(t(sagatavot(forma, akts, QString::fromLatin1(g.kartiba)), "ARTIKULS"),
                  QString::fromLatin1(g.artikuli));
    }
    // One preparation at the top of the test and nine in the loop.
    EXPECT_EQ(atskaitesRindas(z.conn(), "PrAtlikumi PrAtlikumi"), 10);
    // the certificate form may order by the certificate
    EXPECT_EQ(t(sagatavot(imei, akts, "SERTIFIKATS DESCENDING"), "IMEI"),
              "Sert-5|" + db::scalar<QString>(z.conn(), "SELECT GNOS FROM N_SERTIF WHERE ISN = 1") + "|" +
                  db::scalar<QString>(z.conn(), "SELECT GNOS FROM N_SERTIF WHERE ISN = 1"));
}

TEST_F(PrAtlikumiTest, SertifikatiArUnBezNullem) {
    const rep::Document visi = sagatavot(imei, akts, {});
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(visi), "tests/documents/atlikumi/pr_atlikumi_imei.dump"));
    EXPECT_EQ(t(visi, "ARTIKULS"), "A-1|M-1|K-1");
    EXPECT_EQ(t(visi, "lbBezNullem"), "");
    const rep::Document bez = sagatavot(imei, akts, {}, true);
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(bez), "tests/documents/atlikumi/pr_atlikumi_imei_bez0.dump"));
    EXPECT_EQ(t(bez, "ARTIKULS"), "A-1|K-1");
    EXPECT_EQ(t(bez, "lbBezNullem"), "Netiek ietverti ar 0 atlikumu");
    // The total equals that of the full report, because the dropped line had quantity 0.
    EXPECT_EQ(t(bez, "sumDaudzums"), "3.750");
    EXPECT_EQ(atskaitesRindas(z.conn(), "PrAtlikumiIMEI Atlikumi ar sertifikātiem/IMEI"), 2);
}

TEST_F(PrAtlikumiTest, AktsBezRindam) {
    const rep::Document d = sagatavot(forma, tukss, {});
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/atlikumi/pr_atlikumi_tukss.dump"));
    // The header row does have the number TUKSS, but with no lines the number field prints empty
    // while the fixed label stays.
    EXPECT_EQ(t(d, "dbNR_PAVADZ"), "");
    EXPECT_EQ(t(d, "QRLabel1"), "Inventarizācijas akta Nr.");
}

TEST_F(PrAtlikumiTest, Pdf) {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext nav";
    // The export is called directly, without sagatavot(), so the parameters have to be set here.
    forma->UzstaditParametru(QStringLiteral("Akts"), int(akts));
    forma->UzstaditParametru(QStringLiteral("Kartiba"), QString());
    const QString pdf = dir.file("akts.pdf");
    forma->QuickRep1.exportFile(pdf);
    QProcess p;
    p.start(pdftotext, {"-layout", pdf, "-"});
    // The output is complete only once the process has ended, so a timeout of 30 seconds stops the
    // test before the text is read.
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString teksts = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(teksts.contains("Inventarizācijas akta Nr.")) << teksts.toStdString();
    EXPECT_TRUE(teksts.contains("INV-12"));
    EXPECT_TRUE(teksts.contains("3.750"));
    EXPECT_TRUE(teksts.contains("38.50"));
}

} // namespace
