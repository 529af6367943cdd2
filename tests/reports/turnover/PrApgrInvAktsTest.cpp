/*
 * Checks the inventory act report, which prints the book balance and its value at the end of a
 * chosen date, and the dialog that edits the comment texts printed before and after it. The seeded
 * stock and the first three options come from the fixture and SetUp; the comments come from a
 * registry kept in a file in the test folder. A test changes the data, options or registry first,
 * then prepares the form and compares the document, workbook, log or PDF. The dialog and the
 * report meet only through the registry key.
 */
#include "tests/reports/turnover/ApgrozijumaFormuFixture.h"

#include "platform/registry/RegKey.h"
#include "reports/turnover/KomentarsApgrInvAktsForm.h"
#include "reports/turnover/PrApgrInvAktsForm.h"
#include "tests/testlib/WindowDriver.h"

#include "tests/testlib/FormasSesija.h"
#include <QPlainTextEdit>
#include <QProcess>

namespace {

// Prepares the form for the warehouse at 31 March 2024, with amounts without VAT.
class PrApgrInvAktsTests : public ApgrozijumaFormuTests {
protected:
    void SetUp() override {
        ApgrozijumaFormuTests::SetUp();
        // Must come before anything reads or writes the comments, so that they live in this test's
        // own file. It follows the base SetUp, as the folder belongs to the fixture.
        reg::setFile(dir.file(QStringLiteral("reg.ini")));
        forma = new TPrApgrInvAkts(z.conn());
        forma->Zinas = &zinas;
        forma->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
        forma->UzstaditVirsrakstu(
            QStringLiteral("INVENTARIZĀCIJAS AKTS (apgr. atskaites forma PVN no dokumeta) uz 31.03.2024"));
        forma->UzstaditOpciju(QStringLiteral("AktaDatums"), marts31);
        forma->UzstaditOpciju(QStringLiteral("PvnPamats"), 1);
        noliktava(*forma);
    }
    void TearDown() override {
        delete forma;
        ApgrozijumaFormuTests::TearDown();
    }
    // Writes both texts straight to the key, creating it if needed, without going through the
    // dialog. A trailing line feed is stored as given, which the tests below depend on.
    static void komentari(const char* pirms, const char* pec) {
        reg::RegKey k;
        k.openKey(reg::root() + QStringLiteral("\\KomentarsApgrInvAkts"), true);
        k.writeString(QStringLiteral("PirmsAtskaites"), QString::fromUtf8(pirms));
        k.writeString(QStringLiteral("PecAtskaites"), QString::fromUtf8(pec));
    }
    TPrApgrInvAkts* forma = nullptr;
};

// The book balance at the end of the act date: an act that day counts only as the base, and only
// when it is optimised and the answer is Yes.
TEST_F(PrApgrInvAktsTests, BalanceAtTheActDate) {
    // The act of 31 March counts 4 bottles and nothing else. Used as the base it replaces the
    // whole list: 4 at 1.20 gives 4.80. Otherwise the movements decide, and bread's 6 at 1.20
    // gives 7.20, so the total is 33.00 + 4.00 + 7.20 = 44.20. On 12 March bread still stands at
    // 9, worth 10.80, and the total is 47.80.
    struct {
        const char* nosaukums;
        QDate datums;
        const char* optimizets;
        std::deque<ui::Btn> atbildes;
        int jautajumi;
        QStringList preces, daudzumi, summas;
        QString kopa;
    } const gadijumi[] = {
        {"plain act on the date: each goods item from its own earlier count",
         marts31,
         "F",
         {},
         0,
         {"Ūdens 0,5 l", "Kokmateriāli", "Maize"},
         {"25.000", "2.000", "6.000"},
         {"33.00", "4.00", "7.20"},
         "44.20"},
        {"optimised act on the date, Yes: its counts are the balance",
         marts31,
         "T",
         {ui::Yes},
         1,
         {"Depozīta pudele"},
         {"4.000"},
         {"4.80"},
         "4.80"},
        {"optimised act on the date, No",
         marts31,
         "T",
         {ui::No},
         1,
         {"Ūdens 0,5 l", "Kokmateriāli", "Maize"},
         {"25.000", "2.000", "6.000"},
         {"33.00", "4.00", "7.20"},
         "44.20"},
        {"no act on the date",
         QDate(2024, 3, 12),
         "T",
         {},
         0,
         {"Ūdens 0,5 l", "Kokmateriāli", "Maize"},
         {"25.000", "2.000", "9.000"},
         {"33.00", "4.00", "10.80"},
         "47.80"},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        // Selected by date, so the mark stays on the 31 March act also in the last case, where the
        // report date is the 12th and no question may come.
        saglabat(QStringLiteral("UPDATE O_PRATL_PAV SET OPTIMIZETS = '%1' WHERE DATUMS = '31.03.2024'")
                     .arg(QLatin1String(g.optimizets)));
        forma->UzstaditOpciju(QStringLiteral("AktaDatums"), g.datums);
        // Cleared per case, so that the number of questions below belongs to this run alone; the
        // answers are set after that.
        zinas.clear();
        zinas.answers = g.atbildes;
        const rep::Document d = testlib::arSesiju(*forma).prepare();
        EXPECT_EQ(zinas.shown.size(), g.jautajumi);
        EXPECT_EQ(kol(d, "qrZovadeNosaukums"), g.preces);
        EXPECT_EQ(kol(d, "exBEIG_ATLIK"), g.daudzumi);
        EXPECT_EQ(kol(d, "exS_BEIG_ATLIK"), g.summas);
        EXPECT_EQ(kol(d, "QRExpr14"), QStringList{g.kopa});
        QStringList lauki;
        const auto rindas = lapa("ApgrInvAkts.XLSX", &lauki);
        // Guards the access to the first row below.
        ASSERT_EQ(rindas.size(), g.preces.size());
        EXPECT_EQ(rindas[0][lauki.indexOf("BEIGATL")].toDouble(), g.daudzumi[0].toDouble());
        EXPECT_EQ(rindas[0][lauki.indexOf("BEIGATL_S")].toDouble(), g.summas[0].toDouble());
    }
}

// VAT from the document lines or from the goods card (water's card at 12 %, its lines at 21 %).
TEST_F(PrApgrInvAktsTests, VatFromLineOrCard) {
    // The card now differs from the 21 % on the lines, which makes the source of the rate visible
    // in the amount.
    saglabat(QStringLiteral("UPDATE N_KLPREC SET NODOKLIS = 12 WHERE ISN = %1").arg(udens));
    // Amounts with VAT from here on. Water: 24.00 x 1.12 = 26.88 from the act, plus (12.00 - 3.00)
    // x 1.21 = 10.89 from the lines, together 37.77.
    forma->UzstaditOpciju(QStringLiteral("PvnPamats"), 0);
    // the act at 20 x 1.20 always with the card's 12 %; received 10 x 1.20 and sold 5 x 0.60 with the line's
    EXPECT_EQ(kol(testlib::arSesiju(*forma).prepare(), "exS_BEIG_ATLIK")[0], QStringLiteral("37.77"));
    // With the card's rate throughout: 33.00 x 1.12 = 36.96, and over 25 pieces a price of 1.4784.
    forma->UzstaditOpciju(QStringLiteral("PVNNoKartinas"), true);
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(kol(d, "exS_BEIG_ATLIK")[0], QStringLiteral("36.96"));
    EXPECT_EQ(kol(d, "shCena")[0], QStringLiteral("1.4784"));
}

// Comments with and without a final line feed, and none when the key is missing.
TEST_F(PrApgrInvAktsTests, CommentsFromTheRegistry) {
    // The registry file holds no comment key yet, so this run covers the missing key: the element
    // is printed, but empty.
    rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(kol(d, "KomentarsPirmsAtskaites"), QStringList{""});
    EXPECT_FALSE(reg::RegKey().keyExists(reg::root() + QStringLiteral("\\KomentarsApgrInvAkts")))
        << "reading does not create the key";
    // One text ends in a line feed and the other does not; the printed text must keep that
    // difference.
    komentari("Komisija:\nJ. Bērziņš\n", "Paraksts");
    d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(kol(d, "KomentarsPirmsAtskaites"), QStringList{"Komisija:\nJ. Bērziņš\n"});
    EXPECT_EQ(kol(d, "KomentarsPecAtskaites"), QStringList{"Paraksts"});
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/turnover/golden/inv_akts.dump"));
    // Two runs so far. The export below comes after these counts and is not part of them.
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrApgrInvAkts INVENTARIZĀCIJAS AKTA FORMA")), 2);
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrApgrInvAkts")), 2);

    const QString pdf = dir.file(QStringLiteral("akts.pdf"));
    testlib::arSesiju(*forma).exportFile(pdf);
    QProcess p;
    // The last argument sends the text to standard output, where it is read back.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Also false when the program cannot be started, so the test needs pdftotext on the path.
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* t :
         {"INVENTARIZĀCIJAS AKTS", "J. Bērziņš", "Ūdens 0,5 l", "Daudzums", "44.20", "Paraksts"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();
}

// The dialog as a clerk uses it: the stored texts shown, edited, stored on closing; opening and closing
// again leaves them as they were.
TEST_F(PrApgrInvAktsTests, CommentDialogRoundTrip) {
    // The first text is stored with a final line feed and the second without, to show what the
    // dialog does with either.
    komentari("Komisija:\n", "Beigas");
    testlib::useTestFont();
    testlib::WindowDriver vaditajs;
    {
        TKomentarsApgrInvAkts dlg(nullptr);
        testlib::showAndSettle(&dlg);
        EXPECT_TRUE(testlib::clippedTexts(&dlg).isEmpty())
            << testlib::clippedTexts(&dlg).join('\n').toStdString();
        EXPECT_TRUE(testlib::disabledCommands(&dlg).isEmpty());
        // The final line feed is not shown as an empty last line in the editor.
        EXPECT_EQ(dlg.edPirmsAtskaites->toPlainText(), QStringLiteral("Komisija:"));
        EXPECT_EQ(dlg.edPecAtskaites->toPlainText(), QStringLiteral("Beigas"));
        dlg.edPirmsAtskaites->setPlainText(
            QStringLiteral("Komisija:\nA. Kalns")); // Latvian text typed directly
        // Closing by the button stores both editors, the untouched one included.
        vaditajs.on(&dlg).press(QStringLiteral("Aizvērt"));
    }
    const InvAktaKomentari k = LasitInvAktaKomentarus();
    // Storing ends a text with a line feed, read back as an empty last item. So the second text,
    // stored as one bare line, gains an item although nobody edited it.
    EXPECT_EQ(k.pirms, (QStringList{"Komisija:", "A. Kalns", ""}));
    EXPECT_EQ(k.pec, (QStringList{"Beigas", ""}));
    {
        TKomentarsApgrInvAkts dlg(nullptr);
        testlib::showAndSettle(&dlg);
        dlg.reject(); // Escape stores as well
    }
    // The second round must add nothing: the line feed dropped on showing is put back on storing,
    // so repeated opening does not grow the text.
    EXPECT_EQ(LasitInvAktaKomentarus().pirms, k.pirms);
    EXPECT_EQ(LasitInvAktaKomentarus().pec, k.pec);
}

} // namespace
