/*
 * Walks through the order reports in one window, so each step builds on the selection left by the
 * one before. The stock report is first refused for want of a department, then the central
 * warehouse is chosen and stays in force for all later runs. Each preview is handled by a queued
 * handler that copies its pages as text while the dialog is open, and the text is checked after
 * the button press returns. The two stock reports are also saved as PDF and read back with the
 * external program pdftotext, which must be installed.
 */
#include "AtskaisuHubaCels.h"
#include "KlerkaFixture.h"
#include "common/output/Excelexport.h"
#include "platform/report/Preview.h"
#include "platform/ui/RadioGroup.h"
#include "reports/payment-reports/AtskApmaksPavForm.h"

#include <QFile>
#include <QProcess>
#include <QRadioButton>
#include <QTabWidget>

// ADMIN on the demonstration firm opens the order reports tab of the payment reports from the menu, is
// told to choose one department for the stock report, chooses the central warehouse in the tab's
// selection, runs each order report to its preview and saves the two stock reports as PDF.
TEST_F(KlerkaDiena, OrderReportsFromTheMenu) {
    DemoDiena();
    DokumentuIzvade::AtskaisuKatalogs = tmp.path();
    auto* h =
        Atvert<TAtskApmaksPav>({QStringLiteral("Atskaites"),
                                QStringLiteral("Atskaites par apmaksām, pārvietošanu un pasūtījumiem")});
    ASSERT_TRUE(h);
    h->Lappuses->setCurrentWidget(h->PasutPage);
    testlib::showAndSettle(h);
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    // Chooses a report by the position of its radio button among the group's children, so adding
    // or reordering buttons shifts the numbers used below. A real click is made so that the
    // window's reaction to it runs too.
    const auto izvelet = [&](int veids) {
        h->rdPasutAtskVeids->findChildren<QRadioButton*>().at(veids)->click();
    };

    // the stock report without a department says so and opens nothing
    izvelet(1);
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());
    // Emptied so that the refusal can be compared as the whole list of messages.
    klerks.clearShown();
    klerks.on(h).press(QStringLiteral("btPasutAtskaites"));
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Jāatlasa viena nodaļa !!!")});
    centralaNoliktava(klerks, h, QStringLiteral("btAtlasePasutAtsk"));

    // Pairs a button position with text its report must contain. A title may be cut short, as for
    // 11, because it is searched for within the pages. Reports 3 and 8 differ only in the ending,
    // order date against order term.
    struct Gadijums {
        int veids;
        const char* virsraksts;
    } const gadijumi[] = {
        {2, "KLIENTI, KAS IZDARĪJUŠI VAI NAV IZDARĪJUŠI PASŪTĪJUMUS PAR 01.01.2026-31.01.2026"},
        {4, "NEZPILDĪTO PASŪTĪJUMU ATSKAITE AR PIEEJAMO DAUDZUMU PAR 01.01.2026-31.01.2026"},
        {11, "NEZPILDĪTO PASŪTĪJUMU ATSKAITE AR PIEEJAMO DAUDZUMU(kurus var izpildīt) PAR"},
        {9, "PASŪTĪJUMU SARAKSTS AR KOMENTĀRU UN KLIENTU 01.01.2026-31.01.2026"},
        {10, "PASŪTĪJUMU SARAKSTS AR AĢENTU 01.01.2026-31.01.2026"},
        {5, "PASŪTĪJUMI MĒNEŠU GRIEZUMĀ (PĒC PASŪTĪJUMA TERMIŅA) 01.01.2026-31.01.2026"},
        {7, "NEZPILDĪTO PASŪTĪJUMI AR TERMIŅU 01.01.2026-31.01.2026"},
        {6, "PASŪTĪJUMI DIENU GRIEZUMĀ (PĒC PASŪTĪJUMA TERMIŅA) 01.01.2026-31.01.2026"},
        {3, "Pasūtījumi klientu un preču griezumā daudzuma izteiskmē 01.01.2026-31.01.2026 (pasūtījuma datums)"},
        {8, "Pasūtījumi klientu un preču griezumā daudzuma izteiskmē 01.01.2026-31.01.2026 (pasūtījuma termiņš)"},
    };
    for (const Gadijums& g : gadijumi) {
        // Adds the report's number to any failure message inside the loop.
        SCOPED_TRACE(g.veids);
        izvelet(g.veids);
        EXPECT_EQ(testlib::disabledCommands(h), QStringList());
        // This choice is greyed for all ten reports in the table and must come alive again for
        // report 0 below.
        EXPECT_FALSE(h->PasutSanIzr->isEnabled());
        QString lapas;
        bool tuksa = true;
        klerks.inDialog([&](testlib::Window& d) {
            auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget());
            ASSERT_TRUE(p);
            lapas = rep::dump(p->document());
            tuksa = p->document().pages.empty();
            // A fixed size, so that the check for clipped texts does not depend on how large the
            // preview happens to open.
            p->resize(1000, 800);
            testlib::showAndSettle(p);
            EXPECT_EQ(testlib::clippedTexts(p), QStringList());
        });
        klerks.on(h).press(QStringLiteral("btPasutAtskaites"));
        // A report without data has no pages and so no title to look for; then only the layout
        // checks count.
        if (!tuksa) EXPECT_TRUE(lapas.contains(QString::fromUtf8(g.virsraksts))) << lapas.toStdString();
    }

    // the buyers' orders with the central warehouse's stock and their order sizes, saved from the
    // preview as PDF
    izvelet(0);
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());
    ASSERT_TRUE(h->PasutSanIzr->isEnabled());
    // The second choice in the group; the report is then expected under the title ending in "no
    // pircēju pasūtījumiem".
    h->PasutSanIzr->findChildren<QRadioButton*>().at(1)->click();
    // Ticked only if it is not set already, as the window may open with it on.
    if (!h->chkRaditKlAtsifr->isChecked()) klerks.on(h).tick(QStringLiteral("chkRaditKlAtsifr"), true);
    ASSERT_TRUE(h->dtPasutAtlikuamDatums->isVisible());
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    const QString pdf0 = tmp.file(QStringLiteral("pasut_atlik.pdf"));
    // The file name has to be waiting before the preview opens, because saveAs() asks for it from
    // inside the handler.
    klerks.chooseFile(pdf0);
    QString lapas0;
    klerks.inDialog([&](testlib::Window& d) {
        auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget());
        ASSERT_TRUE(p);
        lapas0 = rep::dump(p->document());
        p->resize(1000, 800);
        testlib::showAndSettle(p);
        EXPECT_EQ(testlib::clippedTexts(p), QStringList());
        p->saveAs();
    });
    klerks.on(h).press(QStringLiteral("btPasutAtskaites"));
    EXPECT_TRUE(lapas0.contains(QStringLiteral("PASŪTĪJUMU ATSKAITE PAR 01.01.2026-31.01.2026 no pircēju pasūtījumiem")))
        << lapas0.toStdString();
    EXPECT_TRUE(lapas0.contains(QStringLiteral("\"Atlikuma uz ")));
    ASSERT_TRUE(QFile::exists(pdf0));
    QProcess p0;
    // The -layout option keeps the columns side by side as on the page, and the final dash sends
    // the text to standard output instead of a file.
    p0.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf0, QStringLiteral("-")});
    // Waits up to 30 seconds; it also fails here if the program could not be started.
    ASSERT_TRUE(p0.waitForFinished(30000));
    const QString teksts0 = QString::fromUtf8(p0.readAllStandardOutput());
    for (const char* t : {"no pircēju pasūtījumiem", "Piens 2,5% 1 l", "Sadalījums par klientiem", "1x 20.0",
                          "Centrālā noliktava"})
        EXPECT_TRUE(teksts0.contains(QString::fromUtf8(t))) << t << "\n" << teksts0.toStdString();

    // the central warehouse's stock beside the orders, saved from its preview as PDF
    izvelet(1);
    // A second file name, so that the checks below cannot be met by the PDF of the previous
    // report.
    const QString pdf = tmp.file(QStringLiteral("pasut.pdf"));
    klerks.chooseFile(pdf);
    QString lapas;
    klerks.inDialog([&](testlib::Window& d) {
        auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget());
        ASSERT_TRUE(p);
        lapas = rep::dump(p->document());
        p->resize(1000, 800);
        testlib::showAndSettle(p);
        EXPECT_EQ(testlib::clippedTexts(p), QStringList());
        p->saveAs();
    });
    klerks.on(h).press(QStringLiteral("btPasutAtskaites"));
    EXPECT_TRUE(lapas.contains(QStringLiteral("BRĪVAIS ATLIKUMS) PAR 01.01.2026-31.01.2026")))
        << lapas.toStdString();
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString teksts = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* t : {"PASŪTĪJUMU ATSKAITE (PASŪTĪTS, IZRAKSTĪTS, ATLIKUMS, BRĪVAIS ATLIKUMS)",
                          "Baltmaize 500 g", "Centrālā noliktava"})
        EXPECT_TRUE(teksts.contains(QString::fromUtf8(t))) << t << "\n" << teksts.toStdString();
    // No file name was queued for this workbook; it must appear under its own name in the folder
    // set as AtskaisuKatalogs at the start.
    EXPECT_TRUE(QFile::exists(tmp.file(QStringLiteral("PasutIzrAtlikBrivAtlik.XLSX"))));
    DokumentuIzvade::AtskaisuKatalogs.clear();
}
