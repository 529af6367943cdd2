/*
 * Fills a database with the demonstration data, exports two turnover reports as PDF and searches
 * the text extracted from them. SetUp directs the report folder and the registry file into a
 * temporary directory, and both tests of content go through pdf, which needs the pdftotext program
 * on the machine.
 */
#include "common/output/Excelexport.h"
#include "platform/core/NumberFormat.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Messages.h"
#include "reports/turnover/KomentarsApgrInvAktsForm.h"
#include "reports/turnover/PrApgrInvAktsForm.h"
#include "reports/turnover/PrApgrIzverstaForm.h"
#include "schema/tool/Schema.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/ZovadeDb.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

// The demonstration firm as a new user finds it: the expanded report and the inventory act with a
// comment, each saved as PDF.
class ApgrozijumaDemoTests : public ::testing::Test {
protected:
    void SetUp() override {
        core::setDecimalSeparator(QLatin1Char('.'));
        schema::fillDemo(z.conn());
        DokumentuIzvade::AtskaisuKatalogs = dir.path();
        reg::setFile(dir.file(QStringLiteral("reg.ini")));
    }
    // The folder is a static member that outlives the test, so it must not keep the path of the
    // temporary directory.
    void TearDown() override { DokumentuIzvade::AtskaisuKatalogs.clear(); }
    // Exports the report, then has pdftotext write the text to standard output, which the last
    // argument "-" asks for. If the program is missing or takes over 30 seconds, the expectation
    // fails but the test goes on with whatever text was read.
    QString pdf(rep::Report& r, const QString& vards) {
        const QString fails = dir.file(vards);
        r.exportFile(fails);
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), fails, QStringLiteral("-")});
        EXPECT_TRUE(p.waitForFinished(30000));
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    testlib::ZovadeDb z;
    testlib::TempDir dir;
    ui::ScriptedMessages zinas;
};

TEST_F(ApgrozijumaDemoTests, ExpandedReportAndActWithCommentAsPdf) {
    // The end date moves with the day of the run.
    const QDate no(2000, 1, 1), lidz = QDate::currentDate().addYears(1);
    TPrApgrIzversta* izversta = new TPrApgrIzversta(z.conn());
    izversta->UzstaditPeriodu(no, lidz);
    izversta->UzstaditVirsrakstu(QStringLiteral("APGROZĪJUMA ATSKAITE (IZVĒRSTĀ FORMA)"));
    const QString teksts = pdf(izversta->QuickRep1, QStringLiteral("izversta.pdf"));
    for (const char* t : {"APGROZĪJUMA ATSKAITE (IZVĒRSTĀ FORMA)", "Daudz.:", "Kopā :"})
        EXPECT_TRUE(teksts.contains(QString::fromUtf8(t))) << t << "\n" << teksts.toStdString();
    // The line counter belongs to the form, so it is read after the export and before the form is
    // deleted.
    EXPECT_GT(izversta->RindasNr, 1) << "the demonstration firm's goods have lines";
    delete izversta;

    // Saved before the act is exported, as both texts are looked for in its PDF.
    SaglabatInvAktaKomentarus({QStringLiteral("Komisija: demonstrācija")}, {QStringLiteral("Paraksts")});
    TPrApgrInvAkts* akts = new TPrApgrInvAkts(z.conn());
    akts->UzstaditPeriodu(no, lidz);
    akts->UzstaditVirsrakstu(QStringLiteral("INVENTARIZĀCIJAS AKTS"));
    const QString akta = pdf(akts->QuickRep1, QStringLiteral("akts.pdf"));
    for (const char* t : {"INVENTARIZĀCIJAS AKTS", "Komisija: demonstrācija", "Daudzums", "Paraksts"})
        EXPECT_TRUE(akta.contains(QString::fromUtf8(t))) << t << "\n" << akta.toStdString();
    delete akts;
}

} // namespace
