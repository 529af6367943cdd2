/*
 * Prints the project report from a filled database and compares it with stored dumps and with the
 * text of an exported PDF. One helper loads the form with what the data functions return for a
 * project and March 2024; the test then prepares or exports that form, so a changed total or label
 * shows up as a difference. The VAT split is checked apart, on static functions that need no
 * database rows.
 */
#include "tests/reports/projekti/ProjektiFixture.h"
#include "tests/testlib/FormasSesija.h"

#include "platform/report/Preview.h"
#include "reports/projekti/PrProjektsKopaForm.h"
#include <QProcess>

namespace {

std::unique_ptr<TPrProjektsKopa> atskaite(db::Connection& c, qint64 projekts, double pvn) {
    auto f = std::make_unique<TPrProjektsKopa>(c);
    // A stored dump can match on every run only if nothing printed follows the real time, so the
    // report's clock is fixed.
    f->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
    f->DatumsNo = QDate(2024, 3, 1);
    f->DatumsLidz = QDate(2024, 3, 31);
    // Leaving out key 0 leaves out nothing, so the list is the project with its whole subtree; the
    // documents below are gathered over this same list.
    f->ProjektaSaraksts = ProjektaApakskoks(c, projekts, {0});
    f->ProjektaNosaukums = *ProjektaNosaukums(c, projekts);
    f->Komentars = ProjektaStatusaDati(c, projekts).komentars;
    f->Summas = Kopsummas(c, projekts, f->DatumsNo, f->DatumsLidz, false,
                          PiesaistitieDokumenti(c, f->ProjektaSaraksts, f->DatumsNo, f->DatumsLidz,
                                                PiesaistuKartiba::Noklusejums),
                          ProjektaStatusaDati(c, projekts).uzcenojums);
    f->PvnLikme = pvn;
    return f;
}

} // namespace

// Net and VAT of a gross amount at 21 % and at 0 %.
TEST_F(ProjektuTests, ReportVatSplit) {
    EXPECT_DOUBLE_EQ(TPrProjektsKopa::BezPvn(121, 21), 100);
    EXPECT_DOUBLE_EQ(TPrProjektsKopa::Pvn(121, 21), 21);
    EXPECT_DOUBLE_EQ(TPrProjektsKopa::BezPvn(121, 0), 121);
    EXPECT_DOUBLE_EQ(TPrProjektsKopa::Pvn(121, 0), 0);
}

// All four groups over a project and its subproject, at 21 % and at 0 %; a project with nothing in
// the period prints the summary alone. The PDF carries the summary rows.
TEST_F(ProjektuTests, ReportGroupsAndSummary) {
    const qint64 p = projekts("Māja");
    const qint64 apaks = projekts("Jumts", p);
    const qint64 tukss = projekts("Tukšs");
    saglabat(
        QStringLiteral("UPDATE N_PROJEKTS SET KOMENTARS = 'SIA Pasūtītājs', UZCENOJUMS = 10 WHERE ISN = %1")
            .arg(p));
    // At 21 % the 1210 splits into 1000 net and 210 VAT, the two figures looked for in the PDF
    // text below.
    piesaistit(p, "O_PASPAV", pasutijums("02.03.2024", 2, 1210, "PP-1"), 0, 100);
    piesaistit(apaks, "O_PASPAV", pasutijums("03.03.2024", 1, 605, "PS-1"), 0, 100);
    piesaistit(p, "O_APMAKS", apmaksa("05.03.2024", 2, 1210, 0, "A-1"), 0, 50);
    piesaistit(apaks, "O_APMAKS", apmaksa("06.03.2024", 1, 242, 0, "I-1"), 1, 121);
    // One day after DatumsLidz, so it must not reach the totals of p.
    piesaistit(p, "O_APMAKS", apmaksa("01.04.2024", 2, 99, 0, "A-2"), 0, 100);
    piesaistit(tukss, "O_APMAKS", apmaksa("01.04.2024", 2, 50, 0, "A-3"), 0, 100);

    EXPECT_TRUE(testlib::matchesGolden(rep::dump(testlib::arSesiju(*atskaite(c(), p, 21)).prepare()),
                                       "tests/reports/projekti/golden/projekts_pvn21.dump"));
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(testlib::arSesiju(*atskaite(c(), p, 0)).prepare()),
                                       "tests/reports/projekti/golden/projekts_pvn0.dump"));
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(testlib::arSesiju(*atskaite(c(), tukss, 21)).prepare()),
                                       "tests/reports/projekti/golden/projekts_tukss.dump"));
    const QString pdf = dir.file(QStringLiteral("projekts.pdf"));
    atskaite(c(), p, 21)->QuickRep1.exportFile(pdf, rep::FileFormat::Pdf);
    QProcess pr;
    // The closing "-" sends the text to standard output, where it is read below. The pdftotext
    // program must be installed and on the path.
    pr.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // False when the program could not start as well as after 30 seconds, so the test stops here
    // instead of searching an empty text.
    ASSERT_TRUE(pr.waitForFinished(30000));
    const QString t = QString::fromUtf8(pr.readAllStandardOutput());
    for (const char* s : {"Budžeta kopsavilkums", "Projektējamie ienākumi", "Faktiskā peļņa", "1000.000",
                          "210.000", "SIA Pasūtītājs"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
}
