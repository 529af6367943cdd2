/*
 * Exports client report forms to PDF and reads the text back with the external pdftotext program,
 * which has to be installed. A table pairs each title with a factory, and one loop takes every
 * form through period, title, export and text check.
 */
#include "tests/reports/clients/KlientuFixture.h"

#include "reports/clients/PrKlBilanceForm.h"
#include "reports/clients/PrNorPircSummariForm.h"
#include "reports/clients/PrNorekArPircStruktForm.h"
#include "reports/clients/PrNorekinsArPircForm.h"
#include "reports/clients/PrNorekinsArPircHalvecForm.h"
#include "reports/clients/PrPavUnApmForm.h"
#include "reports/clients/PrZurnals6IzverstForm.h"
#include "reports/clients/PrZurnals6SummForm.h"

#include "tests/testlib/FormasSesija.h"
#include <QProcess>
#include <functional>
#include <memory>

namespace {

// Each form saved as PDF: the file holds its title, a client it lists and its Latvian texts.
TEST_F(KlientuTests, EachFormAsPdf) {
    // The first client becomes a supplier with a receipt in March, so that the supplier forms have
    // something to list.
    saglabat(QStringLiteral("UPDATE N_KLIENT SET PIEGADAT = 'T' WHERE ISN = %1").arg(klients));
    sanemsana("05.03.2024", maize, 10, 1.20);
    // Without a WHERE this marks every row approved, including the receipt just added, so it has
    // to come after it.
    saglabat(QStringLiteral("UPDATE O_PAVADZ SET NELEGALIZ = 'F'"));
    // Factories delay construction until the form's own turn, and the form is destroyed before the
    // next one is built.
    const std::pair<const char*, std::function<std::unique_ptr<TKlientuAtskaite>()>> formas[] = {
        {"KLIENTU BILANCE", [this] { return std::make_unique<TPrKlBilance>(z.conn()); }},
        {"NORĒĶINS AR PIRCĒJIEM", [this] { return std::make_unique<TPrNorekinsArPirc>(z.conn()); }},
        {"SUMMĀRĀ FORMA", [this] { return std::make_unique<TPrNorPircSummari>(z.conn()); }},
        {"STRUKTŪRVIENĪBĀM", [this] { return std::make_unique<TPrNorekArPircStrukt>(z.conn()); }},
        {"BONUSIEM", [this] { return std::make_unique<TPrNorekinsArPircHalvec>(z.conn()); }},
        {"VALŪTĀM SUMMĀRI", [this] { return std::make_unique<TPrPavUnApm>(z.conn()); }},
        {"VALŪTĀM IZVĒRSTI", [this] { return std::make_unique<TPrPavUnApmIzversta>(z.conn()); }},
        {"PIEGĀDĀTĀJIEM SUMMĀRI", [this] { return std::make_unique<TPrZurnals6Summ>(z.conn()); }},
        {"PIEGĀDĀTĀJIEM IZVĒRSTI", [this] { return std::make_unique<TPrZurnals6Izverst>(z.conn()); }},
    };
    int n = 0;
    for (const auto& [virsraksts, radit] : formas) {
        SCOPED_TRACE(virsraksts);
        auto f = radit();
        f->UzstaditPeriodu(marts1, marts31);
        f->UzstaditVirsrakstu(QString::fromUtf8(virsraksts) + QStringLiteral(" 01.03.2024-31.03.2024"));
        // The counter gives each form its own file, forma1.pdf to forma9.pdf.
        const QString pdf = tmp.file(QStringLiteral("forma%1.pdf").arg(++n));
        testlib::arSesiju(*f).exportFile(pdf);
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // Also false when the program cannot be started, which ends the whole test.
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString teksts = QString::fromUtf8(p.readAllStandardOutput());
        // The test set this title itself, so a miss points to the export or its Latvian letters,
        // not to the form's wording.
        EXPECT_TRUE(teksts.contains(QString::fromUtf8(virsraksts))) << teksts.toStdString();
        EXPECT_TRUE(teksts.contains(QStringLiteral("SIA Piegādātājs"))) << teksts.toStdString();
        // This label is not set here; it has to come from the form's own layout.
        EXPECT_TRUE(teksts.contains(QStringLiteral("Nodaļa/Noliktava"))) << teksts.toStdString();
    }
}

} // namespace
