/*
 * Drives the client reports window and its two neighbours, the sales and the receiving waybill
 * windows, as a clerk would, and judges the result by a text dump of the previewed pages. Each
 * dialog is answered by a handler queued with inDialog before the press or trigger that opens it,
 * so queueing comes first and reading the captured values comes after. Output files land in the
 * test's temporary folder and are checked there. Process-wide settings, such as the report folder,
 * the claim folder and the file opener, are set at the start of a path and put back when it is
 * done.
 */
#include "AtskaisuHubaCels.h"
#include "KlerkaFixture.h"
#include "common/output/Excelexport.h"
#include "dialogs/AtlaseAtskForm.h"
#include "dialogs/JautajumuLogi.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "documents/sanemsana/PavadzForm.h"
#include "platform/proc/Proc.h"
#include "platform/report/Preview.h"
#include "platform/ui/RadioGroup.h"
#include "reports/clients/AtskKlientiForm.h"
#include "reports/clients/Pretenzijas.h"

#include <QAction>
#include <QFile>
#include <QMenuBar>
#include <QProcess>
#include <QRadioButton>
#include <QTabWidget>

// ADMIN on the demonstration firm opens the client reports from the menu, walks the tabs, chooses a
// client in the balance tab's selection, previews its balance and saves it as PDF, and previews the
// settlements with buyers and suppliers; the balance also from a sales and a receiving waybill.

TEST_F(KlerkaDiena, ClientReportsFromTheMenu) {
    DemoDiena();
    // The workbooks checked further down are looked for in this folder. The setting is shared by
    // the whole process, so the test clears it at its end.
    DokumentuIzvade::AtskaisuKatalogs = tmp.path();
    auto* h = Atvert<TAtskKlienti>({QStringLiteral("Atskaites"), QStringLiteral("Atskaites par klientiem")});
    ASSERT_TRUE(h);
    // The window's opening dates are used as they stand: nothing below sets a period, so the
    // 01.01.2026-31.01.2026 in the later titles rests on them.
    EXPECT_EQ(h->DatumsNo->date(), QDate(2026, 1, 1));
    for (int t = 0; t < 7; ++t) {
        SCOPED_TRACE(t);
        // Events are processed after each switch so that the newly shown tab is laid out before
        // its texts are measured for clipping.
        h->Lappuses->setCurrentIndex(t);
        QCoreApplication::processEvents();
        EXPECT_EQ(testlib::clippedTexts(h), QStringList());
        const QStringList pelekas = testlib::disabledCommands(h);
        EXPECT_EQ(pelekas, QStringList()) << pelekas.join(QLatin1Char('|')).toStdString();
    }

    // the balance of one buyer over the demo firm's January
    h->Lappuses->setCurrentWidget(h->KlientuBilance);
    QCoreApplication::processEvents();
    // Queued now, run later: the handler answers the selection dialog that the btAtlaseBilance
    // press opens. An ASSERT inside it leaves only the handler, not the test, so the checks after
    // the press are still needed.
    klerks.inDialog([&](testlib::Window& d) {
        auto* a = dynamic_cast<TAtlaseAtsk*>(d.widget());
        ASSERT_TRUE(a);
        EXPECT_EQ(testlib::clippedTexts(a), QStringList());
        a->Lappuses->setCurrentWidget(a->Klienti);
        QCoreApplication::processEvents();
        d.markRow(d.findRow(QStringLiteral("Kafejnīca Rīts"), QStringLiteral("grdKlienti")),
                  QStringLiteral("grdKlienti"));
        d.press(QStringLiteral("btClose"));
    });
    klerks.on(h).press(QStringLiteral("btAtlaseBilance"));
    // The choice is read from the selection object after its dialog has closed, which shows that
    // it was kept for the print that follows.
    EXPECT_EQ(AtlaseAtsk3->KlientuTeksts, QStringLiteral("Kafejnīca Rīts"));

    const QString pdf = tmp.file(QStringLiteral("bilance.pdf"));
    // The file name is queued before the print because saveAs, called inside the preview handler,
    // is what asks for it.
    klerks.chooseFile(pdf);
    QString lapas;
    klerks.inDialog([&](testlib::Window& d) {
        auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget());
        ASSERT_TRUE(p);
        // The pages are dumped while the dialog exists; only the text is carried out to the checks
        // after the press.
        lapas = rep::dump(p->document());
        // The preview gets a definite size and is shown and settled first, since clipping can only
        // be judged on a finished layout.
        p->resize(1000, 800);
        testlib::showAndSettle(p);
        EXPECT_EQ(testlib::clippedTexts(p), QStringList());
        p->saveAs();
    });
    klerks.on(h).press(QStringLiteral("btPrintBilance"));
    EXPECT_TRUE(lapas.contains(QStringLiteral("KLIENTU BILANCE 01.01.2026-31.01.2026")))
        << lapas.toStdString();
    EXPECT_TRUE(lapas.contains(QStringLiteral("Kafejnīca Rīts Reģ. Nr :"))) << lapas.toStdString();
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess p;
    // The final "-" sends the extracted text to standard output, and -layout keeps label and value
    // on the same line where the page has them so. The saved PDF is thus checked by its own text,
    // apart from the preview's dump.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString teksts = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* t :
         {"KLIENTU BILANCE", "Kafejnīca Rīts", "Klienta sākotnējais atlikums", "Beigu atlikums"})
        EXPECT_TRUE(teksts.contains(QString::fromUtf8(t))) << t << "\n" << teksts.toStdString();

    // the settlements: every kind with a form to its preview, its title in the pages
    h->Lappuses->setCurrentWidget(h->NorPirc);
    QCoreApplication::processEvents();
    // Indexed by the radio button's place in the group, so the order here must follow the buttons.
    // The first and the last kind carry the same title text, so for k = 0 and k = 5 the title
    // alone does not tell the two apart.
    const char* pircejuVirsraksti[] = {"NORĒĶINS AR PIRCĒJIEM 01.01.2026",
                                       "NORĒĶINS AR PIRCĒJIEM SUMMĀRĀ FORMA UZ",
                                       "Pavadzīmju un apmaksu sadalījums valūtās (summārā)",
                                       "Pavadzīmju un apmaksu sadalījums valūtās (izvērstā)",
                                       "NORĒĶINS AR PIRCĒJIEM IZVĒRSTI PAR STRUKTŪRVIENĪBĀM",
                                       "NORĒĶINS AR PIRCĒJIEM 01.01.2026"};
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        h->NorPircVeids->findChildren<QRadioButton*>().at(k)->click();
        const QString l = skatit(klerks, h, QStringLiteral("btPrintNorekPirc"));
        EXPECT_TRUE(l.contains(QString::fromUtf8(pircejuVirsraksti[k]))) << l.left(2000).toStdString();
        EXPECT_TRUE(l.contains(QStringLiteral("Kafejnīca Rīts"))) << l.left(2000).toStdString();
    }
    EXPECT_TRUE(QFile::exists(tmp.file(QStringLiteral("NorPirceji.XLSX"))));
    h->Lappuses->setCurrentWidget(h->Zurnals6);
    QCoreApplication::processEvents();
    for (int k = 0; k < 2; ++k) {
        h->Zurn6Veids->findChildren<QRadioButton*>().at(k)->click();
        const QString l = skatit(klerks, h, QStringLiteral("btPrintNorArPiegadata"));
        EXPECT_TRUE(l.contains(QStringLiteral("NORĒĶINS AR PIEGĀDĀTĀJIEM"))) << k;
        EXPECT_TRUE(l.contains(QStringLiteral("SIA Piena Ceļš"))) << k << l.left(3000).toStdString();
    }

    // the purchasing power of January and both contract reports
    h->Lappuses->setCurrentWidget(h->tabPirktspeja);
    QCoreApplication::processEvents();
    QString l = skatit(klerks, h, QStringLiteral("btPrintPirktspPaMenesiem"));
    EXPECT_TRUE(
        l.contains(QStringLiteral("PIRKTSPĒJA PA MĒNEŠIEM 01.01.2026-31.01.2026 iepirkuma cenās bez PVN")))
        << l.left(2000).toStdString();
    // The quotes belong to the dump and make this match a whole text. Without them "1.2026" would
    // already be found inside the title's "01.01.2026", and the month column would go unchecked.
    EXPECT_TRUE(l.contains(QStringLiteral("\"1.2026\""))) << l.left(3000).toStdString();
    EXPECT_TRUE(l.contains(QStringLiteral("\"Kafejnīca Rīts\""))) << l.left(3000).toStdString();
    h->Lappuses->setCurrentWidget(h->tabLigumi);
    QCoreApplication::processEvents();
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    l = skatit(klerks, h, QStringLiteral("btPrintLigumaAtsk"));
    EXPECT_TRUE(l.contains(QStringLiteral("KLIENTU LĪGUMU ANALĪZE 31.01.2026")))
        << l.left(2000).toStdString();
    h->rdLigumuAtskForma->findChildren<QRadioButton*>().at(1)->click();
    l = skatit(klerks, h, QStringLiteral("btPrintLigumaAtsk"));
    EXPECT_TRUE(l.contains(QStringLiteral("KLIENTU LĪGUMU DATUMI"))) << l.left(2000).toStdString();
    EXPECT_TRUE(QFile::exists(tmp.file(QStringLiteral("LigumuDatumi.XLSX"))));
    DokumentuIzvade::AtskaisuKatalogs.clear();
}

// From a sales waybill: the period asked first (proposed from the client's opening date to the year's
// end), then the balance of the waybill's buyer; from a receiving waybill at once for its supplier.
TEST_F(KlerkaDiena, ClientBalanceFromTheWaybillRegisters) {
    DemoDiena();
    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    // The row is clicked before the action is fetched and triggered, because the balance is made
    // for the waybill the clerk stands on.
    KliksUzRindas(w, QStringLiteral("Kafejnīca Rīts"), QStringLiteral("grdO_PAVOUT"));
    QAction* a = r->Darbiba(IzvelnesVards(QStringLiteral("Klienta Bilance")));
    ASSERT_TRUE(a && a->isEnabled());
    QDate no, lidz;
    klerks.inDialog([&](testlib::Window& d) {
        auto* g = dynamic_cast<TGetDatNoLidz*>(d.widget());
        ASSERT_TRUE(g);
        // Both proposed dates are read before anything is changed. Then only the start is
        // overwritten, so the report runs from the typed 01.01.2026 to the proposed 31.12.2026, as
        // its title must show.
        no = g->DatumsNo->date();
        lidz = g->DatumsLidz->date();
        g->DatumsNo->setDate(QDate(2026, 1, 1));
        d.press(QStringLiteral("btAtskaite"));
    });
    QString lapas;
    // The second handler in the queue: one trigger uses up both, first the period dialog, then the
    // preview.
    klerks.inDialog([&](testlib::Window& d) {
        auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget());
        ASSERT_TRUE(p);
        lapas = rep::dump(p->document());
    });
    a->trigger();
    EXPECT_EQ(lidz, QDate(2026, 12, 31));
    EXPECT_TRUE(no.isValid());
    EXPECT_TRUE(lapas.contains(QStringLiteral("KLIENTU BILANCE 01.01.2026-31.12.2026")))
        << lapas.toStdString();
    EXPECT_TRUE(lapas.contains(QStringLiteral("\"Kafejnīca Rīts\""))) << lapas.toStdString();

    // "Nedrukāt" shows nothing
    const qsizetype pirms = klerks.dialogsRun().size();
    klerks.inDialog([&](testlib::Window& d) { d.press(QStringLiteral("btNedrukat")); });
    a->trigger();
    // Exactly one more dialog than before means that the period dialog came up and no preview
    // followed it.
    EXPECT_EQ(klerks.dialogsRun().size(), pirms + 1)
        << klerks.dialogsRun().join(QLatin1Char('|')).toStdString();

    auto* s =
        Atvert<To_pavadz>({QStringLiteral("Dati"), QStringLiteral("Saņemšana-Pavadzīmju reģistrācija")});
    ASSERT_TRUE(s);
    testlib::Window sw = klerks.on(s);
    KliksUzRindas(sw, QStringLiteral("SIA Piena Ceļš"), QStringLiteral("grdO_PAVADZ"));
    QAction* b = s->Komandas->action(QStringLiteral("KlientaBilance"));
    ASSERT_TRUE(b && b->isEnabled());
    // A single handler that expects a preview: if a period dialog came first here, the cast would
    // give null and the assertion would fail.
    klerks.inDialog([&](testlib::Window& d) {
        auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget());
        ASSERT_TRUE(p);
        lapas = rep::dump(p->document());
    });
    b->trigger();
    // The variable still holds the buyer's dump until the handler replaces it, and that one also
    // ends in 31.12.2026. The supplier's name is what proves these pages are new.
    EXPECT_TRUE(lapas.contains(QStringLiteral("SIA Piena Ceļš Reģ. Nr :"))) << lapas.toStdString();
    EXPECT_TRUE(lapas.contains(QStringLiteral("-31.12.2026"))) << lapas.toStdString();
}

// On the demonstration firm the clerk previews the expanded act, the short act and the English act
// of January from the balance tab, then writes the claim letters and they open.
TEST_F(KlerkaDiena, ReconciliationActsAndClaimLetters) {
    DemoDiena();
    DokumentuIzvade::AtskaisuKatalogs = tmp.path();
    auto* h = Atvert<TAtskKlienti>({QStringLiteral("Atskaites"), QStringLiteral("Atskaites par klientiem")});
    ASSERT_TRUE(h);
    h->Lappuses->setCurrentWidget(h->KlientuBilance);
    QCoreApplication::processEvents();
    // Picks the report kind by its button's place in the group; the numbers used below depend on
    // that order.
    const auto veids = [&](int k) { h->rdbAtskVeids->findChildren<QRadioButton*>().at(k)->click(); };
    veids(1);
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    // one buyer chosen in the tab's selection: its act alone
    klerks.inDialog([&](testlib::Window& d) {
        auto* a = dynamic_cast<TAtlaseAtsk*>(d.widget());
        ASSERT_TRUE(a);
        a->Lappuses->setCurrentWidget(a->Klienti);
        QCoreApplication::processEvents();
        d.markRow(d.findRow(QStringLiteral("Kafejnīca Rīts"), QStringLiteral("grdKlienti")),
                  QStringLiteral("grdKlienti"));
        d.press(QStringLiteral("btClose"));
    });
    klerks.on(h).press(QStringLiteral("btAtlaseBilance"));
    QString l = skatit(klerks, h, QStringLiteral("btPrintBilance"));
    // One client group band in the dump means one act, so the selection really narrowed the report
    // to the chosen buyer.
    EXPECT_EQ(l.count(QStringLiteral(" QRGrupasKlients ")), 1) << l.left(3000).toStdString();
    EXPECT_TRUE(l.contains(QStringLiteral("SAVSTARPĒJO NORĒĶINU SALĪDZINĀŠANAS AKTS 01.01.2026-31.01.2026")))
        << l.left(2000).toStdString();
    EXPECT_TRUE(l.contains(QStringLiteral("\"Kafejnīca Rīts\""))) << l.left(3000).toStdString();
    EXPECT_TRUE(l.contains(QStringLiteral("Atlikums uz 01.01.2026"))) << l.left(3000).toStdString();
    veids(6);
    l = skatit(klerks, h, QStringLiteral("btPrintBilance"));
    EXPECT_TRUE(l.contains(QStringLiteral("savstarpējos norēķinus līdz 31.01.2026")))
        << l.left(3000).toStdString();
    veids(7);
    l = skatit(klerks, h, QStringLiteral("btPrintBilance"));
    EXPECT_TRUE(l.contains(QStringLiteral("Mutual Comparison Act 01.01.2026-31.01.2026")));
    EXPECT_TRUE(l.contains(QStringLiteral("Please confirm the balance"))) << l.left(3000).toStdString();

    // the claim letters of the buyers overdue at the month's end, from the claim-texts folder
    IestatitPretenzijuMapi(tmp.path());
    {
        // The inner block closes the file at its end, so the template is fully on disk before the
        // letters are made from it.
        QFile f(PretenzijasSagatave(false));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{\\rtf1\\ansi\\ansicpg1257\r\nPretenzija <KLIENTS> <PARADS>\\par\r\n}\r\n");
    }
    QStringList atverti;
    // Takes the place of opening the file on the desktop: the path is recorded and success
    // reported. The handler refers to a local list, so it is removed right after the press.
    proc::setOpenFile([&](const QString& p) {
        atverti << p;
        return true;
    });
    veids(2);
    klerks.on(h).press(QStringLiteral("btPrintBilance"));
    proc::setOpenFile({});
    // Comparing the whole list also proves that just one file was opened, whatever the number of
    // letters.
    EXPECT_EQ(atverti, QStringList{PretenzijasRezultats(false)});
    IestatitPretenzijuMapi(QString());
    // With nothing opened, value(0) gives an empty name instead of reading past the end, and the
    // open below fails the test in an orderly way.
    QFile r(atverti.value(0));
    ASSERT_TRUE(r.open(QIODevice::ReadOnly));
    const QByteArray vestules = r.readAll();
    EXPECT_TRUE(vestules.startsWith("{\\rtf1")) << vestules.toStdString();
    EXPECT_TRUE(vestules.contains("Pretenzija ")) << vestules.toStdString();
    DokumentuIzvade::AtskaisuKatalogs.clear();
}
