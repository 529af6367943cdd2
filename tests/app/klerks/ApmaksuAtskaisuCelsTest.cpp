/*
 * Drives the payment reports window through its menu path and buttons, on demonstration data, and
 * checks what the user would see. Each test sets up the firm, points the report folder at the
 * temporary directory, opens the window and picks a tab and a report kind. A handler for the
 * preview dialog is registered before the report button is pressed; it copies the document out as
 * text, which the test then searches for titles and cell values. Some runs also save the preview
 * as PDF and read it back with pdftotext. The report folder is static state, so each test clears
 * it at its end.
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

// ADMIN on the demonstration firm opens the payment reports from the menu, chooses the central warehouse
// in the payments-made tab's selection, runs every kind to its preview and saves the cash book as PDF.
TEST_F(KlerkaDiena, PaymentReportsFromTheMenu) {
    DemoDiena();
    // Set before any report runs, so that files the reports write land in the fixture's temporary
    // directory and not in a folder shared between runs.
    DokumentuIzvade::AtskaisuKatalogs = tmp.path();
    auto* h =
        Atvert<TAtskApmaksPav>({QStringLiteral("Atskaites"),
                                QStringLiteral("Atskaites par apmaksām, pārvietošanu un pasūtījumiem")});
    ASSERT_TRUE(h);
    // This tab is the one shown on opening, so this test needs no setCurrentWidget, while the
    // others switch tabs first.
    EXPECT_EQ(h->Lappuses->currentWidget(), h->IzdarApmaks);
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());
    // The warehouse is chosen through the tab's own selection button, and the non-empty
    // NodaluTeksts shows that the choice reached the selection object of this tab. Other tabs have
    // other objects: AtlaseAtsk2 and AtlaseAtsk7 are checked below.
    centralaNoliktava(klerks, h, QStringLiteral("BitBtn8"));
    EXPECT_FALSE(AtlaseAtsk1->NodaluTeksts.isEmpty());

    // veids is the position of the radio button in its group, counted from 0, and virsraksts is a
    // part of the title, not always the whole. Kinds 2 and 9 carry the same title, so only the
    // trace number tells their failures apart. Kind 5 is run separately after the loop.
    struct Gadijums {
        int veids;
        const char* virsraksts;
    } const gadijumi[] = {
        {0, "IZDARĪTĀS APMAKSAS PAR 01.01.2026-31.01.2026 NO SAŅEMTAJĀM NAUDĀM"},
        {1, "DEKLARĀCIJA PAR SKAIDRĀ NAUDĀ VEIKTAJIEM DARĪJUMIEM"},
        {2, "APMAKSAS PA VEIDIEM 01.01.2026-31.01.2026"},
        {4, "RĒĶINS"},
        {6, "IZDARĪTĀS APMAKSAS TIKAI AR PĀRPALIKUMU PAR"},
        {7, "KAVĒTĀS APMAKSAS PAR 01.01.2026-31.01.2026"},
        {9, "APMAKSAS PA VEIDIEM 01.01.2026-31.01.2026"},
        {10, "APMAKSAS PA DIENĀM AR DAUDZUMIEM"},
    };
    h->shDeklSumma->setText(QStringLiteral("0"));
    for (const Gadijums& g : gadijumi) {
        // The same checks run for eight kinds, so the kind number is added to each failure
        // message.
        SCOPED_TRACE(g.veids);
        // The index follows the order in which findChildren returns the buttons; adding or
        // reordering radio buttons in the group shifts the meaning of every veids.
        h->IzdarApmVeids->findChildren<QRadioButton*>().at(g.veids)->click();
        EXPECT_EQ(testlib::disabledCommands(h), QStringList());
        QString lapas;
        bool tuksa = true;
        // Registered before the press below, because the preview opens during that press. The
        // lambda writes to lapas and tuksa by reference, and a failed ASSERT_TRUE leaves only the
        // lambda, not the test.
        klerks.inDialog([&](testlib::Window& d) {
            auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget());
            ASSERT_TRUE(p);
            lapas = rep::dump(p->document());
            tuksa = p->document().pages.empty();
            // A fixed size is set before the clipping check, so its result does not hang on the
            // dialog's default size.
            p->resize(1000, 800);
            testlib::showAndSettle(p);
            EXPECT_EQ(testlib::clippedTexts(p), QStringList());
        });
        klerks.on(h).press(QStringLiteral("btIzdarApmaksas"));
        // a kind with no payment to show opens an empty preview; a shown one carries its title
        if (!tuksa) EXPECT_TRUE(lapas.contains(QString::fromUtf8(g.virsraksts))) << lapas.toStdString();
    }

    // the cash book of January, saved from its preview as PDF
    h->IzdarApmVeids->findChildren<QRadioButton*>().at(5)->click();
    // Kind 5 must switch this control off, a check the kinds in the loop do not have.
    EXPECT_FALSE(h->NoSanemtIzr->isEnabled());
    const QString pdf = tmp.file(QStringLiteral("kase.pdf"));
    // The file name is prepared before the dialog handler runs, since saveAs in the handler needs
    // it.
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
    klerks.on(h).press(QStringLiteral("btIzdarApmaksas"));
    EXPECT_TRUE(lapas.contains(QStringLiteral("KASES GRĀMATA 01.01.2026-31.01.2026"))) << lapas.toStdString();
    // The quotes are part of the dumped text, so this matches a whole value: "B-01201" would not
    // pass. The PDF text has no such quotes, hence the bare B-0120 further down.
    EXPECT_TRUE(lapas.contains(QStringLiteral("\"B-0120\""))) << lapas.toStdString();
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess p;
    // -layout keeps columns side by side as on the page, and the final dash sends the text to
    // standard output. The tool must be on the PATH; if it cannot start or takes over 30 seconds,
    // waitForFinished returns false and the test stops.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString teksts = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* t : {"KASES GRĀMATA 01.01.2026-31.01.2026", "Apgrozījums par periodu",
                          "Atlikums uz beigām", "B-0120", "-1019.80"})
        EXPECT_TRUE(teksts.contains(QString::fromUtf8(t))) << t << "\n" << teksts.toStdString();
    DokumentuIzvade::AtskaisuKatalogs.clear();
}

// ADMIN on the demonstration firm runs the planned payments of the issued waybills for the central
// warehouse to their preview and saves them as PDF, then the received waybills in their currency.
TEST_F(KlerkaDiena, PlannedPaymentsFromTheMenu) {
    DemoDiena();
    DokumentuIzvade::AtskaisuKatalogs = tmp.path();
    auto* h =
        Atvert<TAtskApmaksPav>({QStringLiteral("Atskaites"),
                                QStringLiteral("Atskaites par apmaksām, pārvietošanu un pasūtījumiem")});
    ASSERT_TRUE(h);
    h->Lappuses->setCurrentWidget(h->PlanApm);
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());
    centralaNoliktava(klerks, h, QStringLiteral("btAtlasePlanApmaksas"));
    EXPECT_FALSE(AtlaseAtsk2->NodaluTeksts.isEmpty());
    // Button 1 gives the issued waybills and button 2, used further down, the received ones in
    // currency, as the expected titles show.
    h->SanemIzrPlamApmaks->findChildren<QRadioButton*>().at(1)->click();

    const QString pdf = tmp.file(QStringLiteral("plan.pdf"));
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
    klerks.on(h).press(QStringLiteral("btPlanApmAtsakite"));
    // Kept in a variable because the same title is looked for in the preview and again in the PDF.
    const QString virsraksts =
        QStringLiteral("PLĀNOJAMĀS APMAKSAS PAR 01.01.2026-31.01.2026 NO IZRAKSTĪTAJĀM PAVADZĪMĒM");
    EXPECT_TRUE(lapas.contains(virsraksts)) << lapas.toStdString();
    EXPECT_TRUE(lapas.contains(QStringLiteral("Kopā klientam"))) << lapas.toStdString();
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString teksts = QString::fromUtf8(p.readAllStandardOutput());
    for (const QString& t : {virsraksts, QStringLiteral("Kopā klientam"), QStringLiteral("Noilguma")})
        EXPECT_TRUE(teksts.contains(t)) << t.toStdString() << "\n" << teksts.toStdString();
    // Running the report also leaves a workbook in the report folder, apart from the PDF saved by
    // hand.
    EXPECT_TRUE(QFile::exists(tmp.file(QStringLiteral("PlanApmaksas.XLSX"))));

    // The same window is used again, so the tab and the warehouse chosen above are not set a
    // second time.
    h->SanemIzrPlamApmaks->findChildren<QRadioButton*>().at(2)->click();
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());
    const QString valuta = skatit(klerks, h, QStringLiteral("btPlanApmAtsakite"));
    EXPECT_TRUE(valuta.contains(QStringLiteral(
        "PLĀNOJAMĀS APMAKSAS VALŪTĀ PAR 01.01.2026-31.01.2026 NO SAŅEMTAJĀM PAVADZĪMĒM")))
        << valuta.toStdString();
    DokumentuIzvade::AtskaisuKatalogs.clear();
}

// ADMIN runs the buyers' payment-term analysis on the demonstration firm to its preview.
TEST_F(KlerkaDiena, TermAnalysisFromTheMenu) {
    DemoDiena();
    DokumentuIzvade::AtskaisuKatalogs = tmp.path();
    auto* h =
        Atvert<TAtskApmaksPav>({QStringLiteral("Atskaites"),
                                QStringLiteral("Atskaites par apmaksām, pārvietošanu un pasūtījumiem")});
    ASSERT_TRUE(h);
    h->Lappuses->setCurrentWidget(h->tabPZTermini);
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());
    h->rdTermAnalSanemtsIzrakstits->findChildren<QRadioButton*>().at(1)->click();
    QString lapas;
    klerks.inDialog([&](testlib::Window& d) {
        auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget());
        ASSERT_TRUE(p);
        lapas = rep::dump(p->document());
        p->resize(1000, 800);
        testlib::showAndSettle(p);
        EXPECT_EQ(testlib::clippedTexts(p), QStringList());
    });
    klerks.on(h).press(QStringLiteral("btPavadzTermAnalize"));
    // This title carries only the closing date, not the from-to range of the other reports.
    EXPECT_TRUE(lapas.contains(QStringLiteral("PIRCĒJU PAVADZĪMJU APMAKSAS TERMIŅU ANALĪZE UZ 31.01.2026")))
        << lapas.toStdString();
    // With its quotes the search finds only a value that is exactly 0-7; without them, a text such
    // as 30-75 would match too.
    EXPECT_TRUE(lapas.contains(QStringLiteral("\"0-7\""))) << lapas.toStdString();
    DokumentuIzvade::AtskaisuKatalogs.clear();
}

// ADMIN on the demonstration firm runs the three transfer reports of the central warehouse and the
// payments by goods, each kind, to their previews from the menu's hub; nothing clipped on the way.
TEST_F(KlerkaDiena, TransferAndGoodsPaymentReportsFromTheMenu) {
    DemoDiena();
    DokumentuIzvade::AtskaisuKatalogs = tmp.path();
    auto* h =
        Atvert<TAtskApmaksPav>({QStringLiteral("Atskaites"),
                                QStringLiteral("Atskaites par apmaksām, pārvietošanu un pasūtījumiem")});
    ASSERT_TRUE(h);
    // Returns the preview's text for the given button. lapas is filled while press runs, so it is
    // complete on return; if the dialog was not a preview it stays empty and the callers' title
    // checks fail.
    const auto preview = [&](const QString& poga) {
        QString lapas;
        klerks.inDialog([&](testlib::Window& d) {
            auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget());
            ASSERT_TRUE(p);
            lapas = rep::dump(p->document());
            p->resize(1000, 800);
            testlib::showAndSettle(p);
            EXPECT_EQ(testlib::clippedTexts(p), QStringList());
        });
        klerks.on(h).press(poga);
        return lapas;
    };

    h->Lappuses->setCurrentWidget(h->tabParviet);
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());
    centralaNoliktava(klerks, h, QStringLiteral("BitBtn14"));
    EXPECT_FALSE(AtlaseAtsk7->NodaluTeksts.isEmpty());
    // teksts is a second text from the report, so a preview with only the right title does not
    // pass. Both tables below use this type.
    struct Gadijums {
        int veids;
        const char *virsraksts, *teksts;
    } const parvietojumi[] = {
        {0, "PREČU SAŅEMŠANAS DOKUMENTU REĢISTRĀCIJAS ŽURNĀLS 01.01.2026-31.01.2026", "Darījuma apraksts : preču saņemšana"},
        {1, "PĀRVIETOŠANAS PAVADZĪMES IEPIRKUMA CENĀS 01.01.2026-31.01.2026", "Veikals Centrs"},
        {2, "PĀRVIETOTĀS ZOVADE 01.01.2026-31.01.2026", "Veikals Centrs"},
    };
    for (const Gadijums& g : parvietojumi) {
        SCOPED_TRACE(g.veids);
        h->rdParvAtskForma->findChildren<QRadioButton*>().at(g.veids)->click();
        EXPECT_EQ(testlib::disabledCommands(h), QStringList());
        const QString lapas = preview(QStringLiteral("btParvPzAtsakites"));
        EXPECT_TRUE(lapas.contains(QString::fromUtf8(g.virsraksts))) << lapas.toStdString();
        EXPECT_TRUE(lapas.contains(QString::fromUtf8(g.teksts))) << lapas.toStdString();
    }
    // Checked once after the loop: one of the three runs must have left this workbook in the
    // report folder.
    EXPECT_TRUE(QFile::exists(tmp.file(QStringLiteral("PrecSanDokParv.XLSX"))));

    h->Lappuses->setCurrentWidget(h->tabApmParPrecem);
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());
    // Kind 3 has the date straight after PAR, which none of the other three titles has, so a wrong
    // kind cannot satisfy its check.
    const Gadijums precem[] = {
        {0, "APMAKSAS SADALĪJUMS PAR PRECĒM 01.01.2026-31.01.2026", "Beigu atlikums (apmaksai)"},
        {1, "APMAKSAS SADALĪJUMS PAR PREČU GRUPĀM 01.01.2026-31.01.2026", "Beigu atlikums (apmaksai)"},
        {2, "APMAKSAS SADALĪJUMS PAR SUMMĀRI PAR AĢENTIEM 01.01.2026-31.01.2026", "Kopā :"},
        {3, "APMAKSAS SADALĪJUMS PAR 01.01.2026-31.01.2026", "Kopā :"},
    };
    for (const Gadijums& g : precem) {
        SCOPED_TRACE(g.veids);
        h->rdApmParPrecGrVeids->findChildren<QRadioButton*>().at(g.veids)->click();
        const QString lapas = preview(QStringLiteral("btAtskApmaksaParPrecem"));
        EXPECT_TRUE(lapas.contains(QString::fromUtf8(g.virsraksts))) << lapas.toStdString();
        EXPECT_TRUE(lapas.contains(QString::fromUtf8(g.teksts))) << lapas.toStdString();
    }
    DokumentuIzvade::AtskaisuKatalogs.clear();
}
