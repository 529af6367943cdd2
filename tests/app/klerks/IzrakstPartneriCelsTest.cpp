/*
 * Tests the register's exchanges with outside partners from end to end. The parcel test starts a
 * local TLS service, points the settings and the window's HTTP client at it, and compares the
 * tracking numbers, opened files and request count with the two marked waybills. The file test
 * exports one waybill to CSV, then imports a small DBF file built on the spot into the same
 * waybill and checks its lines, the list of unknown codes and the stock.
 */
#include "KlerkaFixture.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/stock/TekAtlikumi.h"
#include "documents/izrakstisana/logs/IzrakstisanaDati.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "documents/izrakstisana/riki/ExpressPastsForm.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/net/HttpClient.h"
#include "platform/office/DbfFile.h"
#include "platform/proc/Proc.h"
#include "platform/ui/Grid.h"
#include "sesija/Vaicajumi.h"
#include "tests/documents/izrakstisana/IzrakstKrajums.h"
#include "tests/peers/ExpressPasts.h"
#include <QAction>
#include <QListWidget>
#include <QTabWidget>

namespace {

// Finds an entry of "Imports/Eksports" by its caption, which has to match the menu's text. The
// callers check the result for null before using it.
QAction* ipIzvelne(TIzrakstisana* r, const char* teksts) {
    return testlib::WindowDriver::menuItem(r->findChild<QMenuBar*>(),
                                           {QStringLiteral("Imports/Eksports"), QString::fromUtf8(teksts)});
}

} // namespace

// Two marked demo waybills registered at the parcel service's stand-in from "Imports/Eksports", then
// their labels and the manifest fetched and opened; with nothing marked the window is not opened.
TEST_F(KlerkaDiena, MarkedWaybillsRegisteredAtExpressPastsWithLabelsAndManifest) {
    // The service comes first, because its certificate goes into the client and its address into
    // the registry.
    testlib::ExpressPastsServiss serviss;
    ASSERT_TRUE(serviss.tls());
    net::HttpClient klients;
    // The client is given the service's own certificate file, as this certificate comes from the
    // test and not from a public authority.
    klients.caFile = serviss.sertifikats();
    klients.httpsOnly = true;
    {
        db::Query q(c(), QStringLiteral("UPDATE N_ISI2 SET PASTS_SECRET_KEY = 'k3y'"));
        q.exec();
        c().shared().commitRetaining();
    }
    reg::RegKey k;
    k.openKey(reg::root() + QStringLiteral("\\IzrakstOrder"), true);
    k.writeString(QStringLiteral("ExpressPastsAdrese"), serviss.adrese());
    QStringList atverti;
    // Takes the place of opening files in an outside program: the path is noted and success
    // reported, so that the files can be counted and looked up later.
    proc::setOpenFile([&](const QString& p) {
        atverti << p;
        return true;
    });
    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    QAction* ep = ipIzvelne(r, "ExpressPasts");
    ASSERT_TRUE(ep && ep->isEnabled());
    // Nothing is marked yet, so the action has to end with the message. No dialog script is queued
    // for it.
    ep->trigger();
    EXPECT_EQ(klerks.shown(), QStringList{"Nav iezīmētas pavadzīmes, kuras eksportēt uz ExpressPasts !!!"});
    EXPECT_TRUE(klerks.dialogsRun().isEmpty());

    ASSERT_GE(r->Dati->O_PAVADZ.count(), 2);
    // the kit has no Ctrl+click: the rows are marked on the grid
    r->grdO_PAVOUT->markRow(0);
    r->grdO_PAVOUT->markRow(1);
    // The keys are kept from before the window opens, so the later check by ISN does not depend on
    // the marks still being there.
    const std::vector<qint64> iezimetas = r->grdO_PAVOUT->markedKeys();
    ASSERT_EQ(iezimetas.size(), 2u);
    QStringList process;
    klerks.inDialog([&](testlib::Window& d) {
        auto* e = dynamic_cast<TExpressPasts*>(d.widget());
        ASSERT_TRUE(e);
        // The client has to be in place before the first press, since the presses below send the
        // requests. It is a local of the test and outlives the dialog.
        e->Klients = &klients;
        EXPECT_EQ(e->windowTitle(), QStringLiteral("Datu apmaiņa ar ExpressPasts"));
        EXPECT_EQ(testlib::clippedTexts(e), QStringList());
        EXPECT_EQ(testlib::disabledCommands(e), QStringList());
        // Registration comes first, then the labels, then the manifest. The counts after the
        // dialog rest on all three having run.
        d.press(QStringLiteral("Iegūt tracking Nr."));
        d.press(QStringLiteral("Iegūt Label failus"));
        d.press(QStringLiteral("Iegūt Manifest failus"));
        // The lines are copied out before the window is closed, so the checks after the trigger do
        // not need the list widget.
        for (int i = 0; i < e->lstProcess->count(); ++i)
            process << e->lstProcess->item(i)->text();
        // The list keeps its newest line current, so the clerk sees the latest step.
        EXPECT_EQ(e->lstProcess->currentRow(), e->lstProcess->count() - 1);
        d.press(QStringLiteral("Aizvērt"));
    });
    // Drops the message from the attempt with nothing marked, so that an empty list below means
    // the exchange itself said nothing.
    klerks.clearShown();
    ep->trigger();
    EXPECT_EQ(klerks.shown(), QStringList());
    // The expected tracking number is built from the waybill's key: ISN 12 would give EP12. This
    // shows that each number landed on its own waybill.
    for (const qint64 p : iezimetas)
        EXPECT_EQ(db::scalar<QString>(c(), QStringLiteral("SELECT TRACKING_NO FROM O_PAVOUT WHERE ISN = :P"),
                                      {{"P", p}}),
                  QStringLiteral("EP%1").arg(p));
    // two registrations, two labels, one manifest: each step a line, each file opened
    EXPECT_EQ(process.size(), 7) << process.join(u'\n').toStdString();
    // Two labels and one manifest make three files.
    EXPECT_EQ(atverti.size(), 3);
    for (const QString& f : atverti)
        EXPECT_TRUE(QFile::exists(f)) << f.toStdString();
    // Two registrations, two label requests and one manifest request make five.
    EXPECT_EQ(serviss.pieprasijumi().size(), 5);
    // The hook refers to the local list atverti, so it is taken off before the test returns.
    proc::setOpenFile({});
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

// The current waybill's Beweship file written into the folder chosen once; the BRIO file imported
// into the open waybill from the lines' pop-up menu, its unknown code listed beside it.
TEST_F(KlerkaDiena, BeweshipFileAndBrioSalesImport) {
    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    // a warehouse waybill: no stock-taking act after it holds its department's stock
    {
        testlib::Window w = klerks.on(r);
        KliksUzRindas(w, QStringLiteral("ZV"), QStringLiteral("grdO_PAVOUT"));
    }
    const qint64 p = r->Dati->TekosaPavadzime();
    ASSERT_GT(p, 0);
    const QString nr =
        db::scalar<QString>(c(), QStringLiteral("SELECT NR_PAVADZ FROM O_PAVOUT WHERE ISN = :P"), {{"P", p}});
    QAction* bw = ipIzvelne(r, "Eksports uz Beweship.csv");
    ASSERT_TRUE(bw && bw->isEnabled());
    // Only the folder of this path counts. The export names the file itself: a waybill numbered 4
    // gives Beweship_4.csv beside kur.csv.
    klerks.chooseFile(tmp.file(QStringLiteral("kur.csv")));
    bw->trigger();
    QFile f(tmp.file(QStringLiteral("Beweship_") + nr.trimmed() + QStringLiteral(".csv")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    EXPECT_TRUE(f.readAll().startsWith("OrderDate;CustomerID;"));

    // a BRIO file of one known and one unknown code
    const QString art = db::scalar<QString>(
        c(),
        QStringLiteral("SELECT FIRST 1 P.ARTIKULS FROM N_KLPREC P WHERE P.ISN > 1 AND P.ARTIKULS > '' AND "
                       "COALESCE(P.PAKALPOJ, 'F') <> 'T' ORDER BY P.ISN"));
    ASSERT_FALSE(art.isEmpty());
    const QString fails = tmp.file(QStringLiteral("brio.dbf"));
    {
        // The DBF file is closed inside this block, before the import opens it.
        office::DbfFile d;
        ASSERT_TRUE(d.create(fails, {{"DATE", 'D', 8, 0},
                                     {"KODT", 'C', 20, 0},
                                     {"KOLV", 'N', 10, 3},
                                     {"PRICE_ROZN", 'N', 10, 2},
                                     {"SKIDKA", 'N', 6, 2}}));
        ASSERT_TRUE(d.append({QDate(2024, 5, 2), art, 1.0, 12.10, 0.0}));
        ASSERT_TRUE(d.append({QDate(2024, 5, 2), QStringLiteral("NAV-TADAS"), 1.0, 1.0, 0.0}));
        ASSERT_TRUE(d.close());
    }
    // The stock and the line count are taken before the import, to be compared with the state
    // after it.
    const QStringList krajums = IzrKrajums(c());
    const int pirms =
        db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT WHERE ISPAVOUT = :P"), {{"P", p}});
    r->Lappuses->setCurrentWidget(r->Zovade);
    // The action is looked up by the name made from its caption and triggered directly, without
    // opening the pop-up menu.
    QAction* b = r->Darbiba(IzvelnesVards(QStringLiteral("Imports no BRIO DBF faila (bijušais *.fin)")));
    ASSERT_TRUE(b && b->isEnabled());
    klerks.chooseFile(fails);
    b->trigger();
    // The unknown code brings up no message: it is reported in the text file checked below.
    EXPECT_EQ(klerks.shown(), QStringList());
    testlib::Window w = klerks.on(r);
    // Of the two rows in the file only the one with a known article becomes a line.
    EXPECT_EQ(w.rows(QStringLiteral("grdO_PRCOUT")), pirms + 1);
    QFile n(tmp.file(QStringLiteral("NEIEGAJA.TXT")));
    ASSERT_TRUE(n.open(QIODevice::ReadOnly));
    // The file is read without text translation, so the comparison covers the CR LF line end too.
    EXPECT_EQ(n.readAll(), QByteArray("NAV-TADAS\r\n"));
    // the line moved its stock as a line saved in the register does
    EXPECT_NE(IzrKrajums(c()), krajums);
    const QStringList pec = IzrKrajums(c());
    // Rebuilds the current stock from the documents. If the import had moved the stock differently
    // from the rebuild's reckoning, the two snapshots would differ.
    PrarekinatTekAtlikumus(GalvenaisSavienojums(z->dati), z->dati.TRAN_APREKINS());
    EXPECT_EQ(IzrKrajums(c()), pec);
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}
