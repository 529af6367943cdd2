/*
 * Prints repricing and promotion acts from a prepared database and checks the result in three
 * ways: the whole document against a stored dump, single elements by their text, and the finished
 * PDF through pdftotext. The fixture builds one form with a fixed clock and two acts, and each
 * test chooses the acts and the article number before preparing. Two flags in the shared data
 * decide how purchase prices appear, so they are set before the document is prepared.
 */
#include "tests/documents/parcenosana/ParcenosanaFixture.h"

#include "common/output/DrukasSesija.h"
#include "documents/parcenosana/druka/PrParcen1RepForm.h"
#include "documents/parcenosana/druka/PrParcenAkcijaForm.h"
#include "platform/report/Render.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/ReportTexts.h"
#include <QProcess>
#include <QStandardPaths>

namespace {

// The text of a PDF as pdftotext reads it, blanks simplified. Without the tool a developer's machine
// skips the check; CI, which installs it, never does.
QString pdfTeksts(const QString& pdf) {
    // The final dash sends the text to standard output, where it is read as UTF-8. A missing tool
    // or a run longer than 30 seconds gives an empty string, which makes the caller's text checks
    // fail.
    const QString rks = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (rks.isEmpty()) return QString();
    QProcess p;
    p.start(rks, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000)) return QString();
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}
// Has to be a macro, because FAIL and GTEST_SKIP return from the function they stand in. Inside a
// helper function they would leave only the helper, and the test would run on.
#define PDFTOTEXT_VAI_IZLAIST()                                                                              \
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {                             \
        if (qEnvironmentVariableIsSet("CI")) FAIL() << "pdftotext is missing in CI";                         \
        GTEST_SKIP() << "pdftotext is not installed";                                                        \
    }

class PrParcenTests : public ParcenosanaTests {
protected:
    void SetUp() override {
        ParcenosanaTests::SetUp();
        forma = new TPrParcen_1Rep(z.conn());
        // A fixed print time keeps the dumps equal from run to run. The promotion form borrows the
        // same clock.
        forma->QuickRep1.clock = [] { return QDateTime(QDate(2024, 3, 6), QTime(9, 15, 0)); };
        // a receipt gives water its purchase price: 0.50 less 10 %
        const qint64 p =
            ins(QStringLiteral("INSERT INTO O_PAVADZ (ISNODALA, DAT_SANEM, DAT_PAVADZ, NELEGALIZ) "
                               "VALUES (%1, '01.03.2024', '01.03.2024', 'F') RETURNING ISN")
                    .arg(nodala));
        exec(QStringLiteral(
                 "INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, CENA, ATLAIDE, DAUDZUMS, NODOKLIS, ISSERTIF) "
                 "VALUES (%1, %2, 0.50, -10, 10, 21, %3)")
                 .arg(p)
                 .arg(udens)
                 .arg(sertifikats));
        // Only maize gets a third article number and the mark that lets its purchase price be
        // hidden, so water serves as the contrast in both checks.
        exec(QStringLiteral("UPDATE N_KLPREC SET ARTIKULS3 = 'U-3', NERIEPCENUUSER = 'T' WHERE ISN = %1")
                 .arg(maize));
        pirmais = int(akts("05.03.2024", "          12", nodala));
        exec(QStringLiteral("UPDATE O_PARCPV SET KOMENTARS = 'Marta cenas' WHERE ISN = %1").arg(pirmais));
        rinda(pirmais, udens, 3, 1.30, 1.17, 4);
        rinda(pirmais, maize, 3, 2.30, 2.50, 2);
        otrais = int(akts("06.03.2024", "13", otra));
        rinda(otrais, maize, 1, 2.10, 1.99, 1);
        commit();
    }
    void TearDown() override {
        // The form was built on the fixture's connection, so it goes before the base class tears
        // down.
        delete forma;
        // Tests switch these flags on in z.dati, so both are put back to false here.
        z.dati.NERADITIEPCENU = z.dati.NERIEPCENUIEZIM = false;
        ParcenosanaTests::TearDown();
    }
    // The one form is reused for each print. The act list and the article number are replaced each
    // time, so nothing from an earlier call in the same test carries over.
    rep::Document sagatavot(std::vector<int> akti, int artikuls = 1) {
        forma->Akti = std::move(akti);
        forma->ArtikulaNr = artikuls;
        sesija(*forma);
        return forma->QuickRep1.prepare();
    }
    // the user and firm as the register hands them at each print
    void sesija(TDrukasForma& f) { UzstaditSesiju(f, z.dati.LietotajaDati(), z.dati.FirmasDati()); }
    // An empty text still keeps its place between the bars: |U-3|U-3 means three lines, the first
    // one blank.
    QString teksts(const rep::Document& d, const char* el) {
        return textsOf(d, QString::fromLatin1(el)).join('|');
    }
    TPrParcen_1Rep* forma = nullptr;
    int pirmais = 0, otrais = 0;
};

TEST_F(PrParcenTests, OneActWithItsTitleTotalAndPurchasePrices) {
    const rep::Document d = sagatavot({pirmais});
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/parcenosana/parcenosanas_akts.dump"));
    EXPECT_EQ(teksts(d, "TitleTXT"), QStringLiteral("PĀRCENOŠANA Nr. 12-05.03.2024"));
    // Water shows 0.50 less 10 %, which is 0.450. Maize has no receipt and shows 0.000.
    EXPECT_EQ(teksts(d, "dtIepCena"), QStringLiteral("0.450|0.000"));
    EXPECT_EQ(teksts(d, "labKomentars"), QStringLiteral("Marta cenas"));
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrParcen_1Rep PĀRCENOŠANAS AKTS")), 1);
}

TEST_F(PrParcenTests, SeveralActsArticleNumberAndHiddenPurchasePrices) {
    z.dati.NERIEPCENUIEZIM = true;
    const rep::Document d = sagatavot({pirmais, otrais}, 3);
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/parcenosana/parcenosanas_akti.dump"));
    // With more than one act the title carries no act number, and the department stays empty.
    EXPECT_EQ(teksts(d, "TitleTXT"), QStringLiteral("PĀRCENOŠANA "));
    EXPECT_EQ(teksts(d, "QRLabel16"), QStringLiteral("--"));
    EXPECT_EQ(teksts(d, "dtNodala"), QString());
    EXPECT_EQ(teksts(d, "ARTIKULS"), QStringLiteral("|U-3|U-3")); // water has no third article
    // The flag hides the purchase price only for goods that carry the mark, so both maize lines
    // show dashes and water keeps its price.
    EXPECT_EQ(teksts(d, "dtIepCena"), QStringLiteral("0.450|---|---"));

    z.dati.NERADITIEPCENU = true;
    const rep::Document bez = sagatavot({pirmais});
    // The stronger flag removes the column altogether, its heading included, and not just the
    // figures.
    EXPECT_EQ(teksts(bez, "dtIepCena"), QString());
    EXPECT_EQ(teksts(bez, "labIepCena"), QString());
}

TEST_F(PrParcenTests, PromotionActWithPeriodAndBasePrices) {
    const int akcija = int(akts("05.03.2024", "  A7", nodala, 1, "06.03.2024", "12.03.2024"));
    // New prices with a third decimal are chosen on purpose: rounding to two would turn 0.999 into
    // 1.00. The quantities 24 and 6 give the total of 30.000.
    rinda(akcija, udens, 3, 1.30, 0.999, 24);
    rinda(akcija, maize, 3, 2.30, 1.995, 6);
    commit();
    const auto f = std::make_unique<TPrParcenAkcija>(z.conn());
    f->QuickRep1.clock = forma->QuickRep1.clock;
    f->Akts = akcija;
    sesija(*f);
    const rep::Document d = f->QuickRep1.prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/parcenosana/akcijas_akts.dump"));
    EXPECT_EQ(teksts(d, "TitleTXT"), QStringLiteral("AKCIJAS Nr. A7-05.03.2024"));
    EXPECT_EQ(teksts(d, "PARDCENA"), QStringLiteral("1.30|2.30"));  // base price with two decimals
    EXPECT_EQ(teksts(d, "CENA_UZ"), QStringLiteral("0.999|1.995")); // promotion price with three
    EXPECT_EQ(teksts(d, "sumDaudzums"), QStringLiteral("30.000"));
}

// The printed PDF of a repricing act and of a promotion act holds their titles, goods and prices.
TEST_F(PrParcenTests, PdfOfRepricingAndPromotionActs) {
    // Stands first, so that a machine without the tool skips before any PDF is written.
    PDFTOTEXT_VAI_IZLAIST();
    const QString pdf = dir.file(QStringLiteral("akts.pdf"));
    rep::writePdf(sagatavot({pirmais}), pdf);
    const QString t = pdfTeksts(pdf);
    for (const char* gaidits :
         {"PĀRCENOŠANA Nr. 12-05.03.2024", "Ūdens 0,5 l", "Maize", "1.30", "1.17", "Marta cenas"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(gaidits))) << gaidits << "\n" << t.toStdString();

    const int akcija = int(akts("05.03.2024", "  A7", nodala, 1, "06.03.2024", "12.03.2024"));
    rinda(akcija, udens, 3, 1.30, 0.999, 24);
    commit();
    const auto f = std::make_unique<TPrParcenAkcija>(z.conn());
    f->QuickRep1.clock = forma->QuickRep1.clock;
    f->Akts = akcija;
    sesija(*f);
    // Writes over the first PDF at the same path. The text of the repricing act was read out
    // before this point.
    rep::writePdf(f->QuickRep1.prepare(), pdf);
    const QString a = pdfTeksts(pdf);
    for (const char* gaidits : {"AKCIJAS Nr. A7-05.03.2024", "Ūdens 0,5 l", "0.999", "24.000"})
        EXPECT_TRUE(a.contains(QString::fromUtf8(gaidits))) << gaidits << "\n" << a.toStdString();
}

} // namespace
