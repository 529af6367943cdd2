/*
 * Drives the returns register through its window with a scripted clerk and checks both what the
 * screen shows and what the database then holds. A test inserts its rows with the base fixture's
 * helpers, commits, opens the register, then presses buttons or triggers menu commands. Handlers
 * for dialogs are queued before the command that opens them, because the command does not return
 * until the dialog is closed. Messages gather in klerks.shown() in the order they appeared, so an
 * index in a test counts on from the messages before it. External programs, pickers and report
 * forms are replaced by recorders whose notes the tests compare.
 */
#include "common/data/Vaicajumi.h"
#include "sesija/Vaicajumi.h"
#include "tests/documents/atgriezsana/AtgrVide.h"
#include "tests/documents/atgriezsana/SablonaDocx.h"
#include "tests/testlib/CitsLietotajs.h"
#include "tests/testlib/SakumaMape.h"

#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "common/output/Dizainers.h"
#include "common/output/DrukasFormas.h"
#include "common/output/Fword.h"
#include "documents/atgriezsana/AtgrSablons.h"
#include "documents/atgriezsana/AtgriezsanaForm.h"
#include "documents/atgriezsana/PrAtgriezsanaForm.h"
#include "documents/atgriezsana/druka/AtgriezsanaDrukaLogi.h"
#include "platform/report/Preview.h"
#include "platform/ui/Actions.h"
#include "platform/ui/Grid.h"
#include "tests/testlib/Logi3DAizstajeji.h"
#include "tests/testlib/ReportTexts.h"
#include "tests/testlib/StandIn.h"
#include "tests/testlib/WindowDriver.h"
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QProcess>
#include <QTabWidget>
#include <QTest>

namespace {

// Keeps the register's lifetime inside one test: it is opened by rindas() or by the test itself
// and deleted in TearDown. GoogleTest builds a new fixture object for each test, so the clerk's
// list of shown messages starts empty each time.
class AtgrRinduLogs : public AtgrVide {
protected:
    void SetUp() override {
        AtgrVide::SetUp();
        testlib::useTestFont();
    }
    void TearDown() override {
        // The register works on the base fixture's data object, so it goes before the base tears
        // that down. A test that never opened it leaves a null pointer, and deleting null does
        // nothing.
        delete Atgriezsana;
        AtgrVide::TearDown();
    }
    // The register on the lines of its first return, as a clerk opens them.
    TAtgriezsana* rindas() {
        // Commits the test's inserts first, so the register opens on settled rows. Rows inserted
        // after this call are not in the lists it has loaded.
        commit();
        TAtgriezsana* l = GetAtgriezsana(nullptr, d);
        testlib::showAndSettle(l);
        testlib::Window w = klerks.on(l);
        // Row 0 becomes the current return before the tab is switched, so the lines tab shows that
        // return. In the tests with two returns the one dated later is expected on row 0.
        w.clickRow(0, "grdO_ATGPAV");
        l->PavadzimesPage->setCurrentWidget(l->Zovade);
        QApplication::processEvents();
        return l;
    }
    // Marks a row with Ctrl+click, so marks add up over several calls, where clickRow() only moves
    // to a row. The click lands in the middle of column 1's cell, so the row has to be within the
    // visible part of the grid.
    void iezimet(ui::Grid* g, int rinda) {
        const QRect r = g->visualRect(g->model()->index(rinda, 1));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ControlModifier, r.center());
    }
    // Stock of one article summed over all departments. Without a stock row SUM gives null, which
    // COALESCE turns into 0. A return to a supplier lowers it, a return from a buyer raises it,
    // and it may go below zero.
    double atlikums(int p) {
        commit();
        return skaitlis("SELECT COALESCE(SUM(ATLIKUMS), 0) FROM O_TEKATLIK WHERE ISPRECE = :P", {{"P", p}});
    }
    // Reads one column of the lines grid from top to bottom, found by its title, so a comparison
    // checks the order of the rows as well as their values.
    QStringList kolonna(testlib::Window& w, const QString& virsraksts) {
        QStringList r;
        for (int i = 0; i < w.rows("grdO_ATGPRC"); ++i)
            r << w.cell(i, virsraksts, "grdO_ATGPRC");
        return r;
    }
    testlib::WindowDriver klerks;
};

// The department list's stand-in (a picker of a higher library): what the register hands it is kept
// on the widget.
QWidget* arStandIn(Window w, QWidget* owner) {
    // The static outlives a single test while the form may be deleted with its owner. QPointer
    // turns null at that moment, so the next call builds a new form instead of handing out a
    // dangling pointer.
    static QPointer<ui::Form> saraksts;
    // Answers for the department picker alone; any other window name gets null.
    if (w != Window("NodalasSar")) return nullptr;
    if (!saraksts) saraksts = new ui::Form(owner, QStringLiteral("NodalasSar"));
    return saraksts;
}

// Walks one line through its whole life on a return made with the default kind, one that takes
// goods out of stock. Which commands are enabled tells the mode: browsing offers a new line, entry
// offers saving.
TEST_F(AtgrRinduLogs, AClerkEntersChangesAndDeletesLines) {
    // The 21 percent rate set here is what makes the total further down 60.50, and the name is
    // what the article lookup must show.
    izpildit("UPDATE N_KLPREC SET NODOKLIS = 21, GNOS = 'Zīmulis' WHERE ISN = :P", {{"P", preceX}});
    const int h = atgr("11", QDate(2026, 3, 1));
    TAtgriezsana* l = rindas();
    testlib::Window w = klerks.on(l);
    EXPECT_EQ(testlib::clippedTexts(l), QStringList());
    EXPECT_EQ(w.text("shOtraCenaTXT"), "Pārdošanas cena bez PVN");
    // an empty return: only a new line can be started
    QStringList ieslegtas = testlib::enabledCommands(l);
    EXPECT_TRUE(ieslegtas.contains("Jauns"));
    // Commands are looked up by their visible captions, so renaming a caption in the window breaks
    // these checks.
    for (const char* k : {"Labot", "Dzēst", "Saglabāt", "Skaits ir kastēs"})
        EXPECT_FALSE(ieslegtas.contains(k)) << k;

    w.press("BtNewPR");
    ieslegtas = testlib::enabledCommands(l);
    EXPECT_TRUE(ieslegtas.contains("Saglabāt"));
    EXPECT_TRUE(ieslegtas.contains("Skaits ir kastēs"));
    EXPECT_FALSE(ieslegtas.contains("Jauns"));
    // nothing chosen yet
    w.press("BtSavePR");
    EXPECT_EQ(klerks.shown().value(0), "Nav ievadīts zovade nosaukums !!!");
    // Typing into the field also leaves it, which sets off the article lookup. An unknown article
    // gives the second message and entry stays open for another try.
    w.type("EdArtikuls", "nav-tada");
    EXPECT_EQ(klerks.shown().value(1), "Šāds artikuls nav atrasts !!!");
    // The lookup ignores case: "x1" finds the article, and the saved line later shows it as "X1".
    w.type("EdArtikuls", "x1");
    EXPECT_EQ(w.text("shPrece"), "Zīmulis");
    EXPECT_EQ(w.text("NODOKLIS"), "21");
    // 5 units at 10 make 50 without tax; with 21 percent that is 60.50, the total checked below.
    // Stock falls from 0 to -5.
    w.type("DAUDZUMS", "5").type("CenuIzvele", "10");
    w.press("BtSavePR");
    EXPECT_EQ(w.rows("grdO_ATGPRC"), 1);
    EXPECT_EQ(atlikums(preceX), -5);
    EXPECT_EQ(w.text("shKopa").trimmed(), "60.50");
    // entry goes on with a fresh line
    EXPECT_TRUE(testlib::enabledCommands(l).contains("Saglabāt"));
    EXPECT_EQ(w.text("EdArtikuls"), "");

    // the tab given up and back: the line is browsed, then changed
    l->PavadzimesPage->setCurrentWidget(l->Pavadzimes);
    l->PavadzimesPage->setCurrentWidget(l->Zovade);
    QApplication::processEvents();
    EXPECT_FALSE(testlib::enabledCommands(l).contains("Saglabāt"));
    w.clickRow(0, "grdO_ATGPRC");
    EXPECT_EQ(w.text("EdArtikuls"), "X1");
    // A change replaces the old effect on stock and is not added to it: going from 5 to 3 must
    // leave -3, not -8.
    w.press("BtEditPR").type("DAUDZUMS", "3").press("BtSavePR");
    EXPECT_EQ(atlikums(preceX), -3);
    EXPECT_EQ(skaitlis("SELECT DAUDZUMS FROM O_ATGPRC WHERE ISATGPAV = :H", {{"H", h}}), 3);

    // delete asks, then takes the marked line
    iezimet(l->grdO_ATGPRC, 0);
    // The answer has to wait ready before the button is pressed, since the question blocks inside
    // the press. After the delete the stock is back at 0.
    klerks.answer(ui::Yes);
    w.press("BtDeletePR");
    EXPECT_EQ(w.rows("grdO_ATGPRC"), 0);
    EXPECT_EQ(atlikums(preceX), 0);
    EXPECT_EQ(testlib::clippedTexts(l), QStringList());
}

// Typing a box's barcode as the article makes the quantity count boxes, which are converted to
// units when the field is left. The test pins down when that conversion happens and when it must
// not happen again.
TEST_F(AtgrRinduLogs, BoxesTypedAsArticleTurnIntoUnitsOnce) {
    izpildit("UPDATE N_KLPREC SET EAN_KASTE = '4750000000017', SKKASTE = 12 WHERE ISN = :P", {{"P", preceY}});
    // This kind of return comes from a buyer, so the price caption reads differently from the one
    // in the first test and saving raises the stock.
    atgr("12", QDate(2026, 3, 1), 2, nodA, pircejs);
    TAtgriezsana* l = rindas();
    testlib::Window w = klerks.on(l);
    EXPECT_EQ(w.text("shOtraCenaTXT"), "Iepirkuma cena bez PVN");
    // 2 boxes of 12 become 24 units.
    w.press("BtNewPR").type("EdArtikuls", "4750000000017").type("DAUDZUMS", "2");
    EXPECT_EQ(w.text("DAUDZUMS"), "24");
    // leaving the field again keeps it; the menu multiplies at each press; a new typed quantity converts
    w.enter("DAUDZUMS");
    EXPECT_EQ(w.text("DAUDZUMS"), "24");
    // The menu command multiplies whatever stands in the field: 24 times 12 is 288.
    l->Komanda("Skaitsirkasts1")->trigger();
    EXPECT_EQ(w.text("DAUDZUMS"), "288");
    w.type("DAUDZUMS", "2");
    EXPECT_EQ(w.text("DAUDZUMS"), "24");
    w.type("CenuIzvele", "1").press("BtSavePR");
    EXPECT_EQ(atlikums(preceY), 24);
}

// The list command turns one line in entry into several, one for each number typed. It needs a new
// line with an article chosen, and the two refusals are checked first, in that order.
TEST_F(AtgrRinduLogs, ImeiListFromTheLinesPopup) {
    const int h = atgr("13", QDate(2026, 3, 1));
    rinda(h, preceY, 1);
    TAtgriezsana* l = rindas();
    testlib::Window w = klerks.on(l);
    QAction* saraksts = l->Komanda("SertifSaraksts");
    // a browsed line cannot be multiplied
    saraksts->trigger();
    EXPECT_EQ(klerks.shown().value(0), "Jābūt JAUNS režīmā !!!");
    w.press("BtNewPR");
    saraksts->trigger();
    EXPECT_EQ(klerks.shown().value(1), "Nav izvēlēta prece !!!");
    w.type("EdArtikuls", "X1").type("CenuIzvele", "100");
    // closed without saving: nothing added
    klerks.pressInDialog("Aizvērt");
    // The handler queued above closes the dialog without saving, so the grid still holds only the
    // line inserted at the start.
    saraksts->trigger();
    EXPECT_EQ(w.rows("grdO_ATGPRC"), 1);
    // the offscreen platform does not give the window its activation back after a dialog
    QApplication::setActiveWindow(l);
    ASSERT_TRUE(QTest::qWaitForWindowActive(l, 2000));
    w.press("BtNewPR").type("EdArtikuls", "X1").type("CenuIzvele", "100");
    // Return starts a second row in the memo, so the dialog is saved with two numbers. They share
    // their first 13 digits, which lets the query below count both certificates by that prefix.
    klerks.inDialog([](testlib::Window& d) {
        d.type("SarakstsMemo", "356938035643801", false);
        QWidget* memo = d.widget()->findChild<QWidget*>("SarakstsMemo");
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, "356938035643802");
        d.press("Saglabāt");
    });
    saraksts->trigger();
    // One line from before plus one for each number makes 3. Every new line carries quantity 1,
    // hence stock -2.
    EXPECT_EQ(w.rows("grdO_ATGPRC"), 3);
    EXPECT_EQ(atlikums(preceX), -2);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_SERTIF WHERE GNOS STARTING WITH '3569380356438'"), 2);
    // Saving from the list ends entry, unlike the ordinary save, which goes on with a fresh line.
    EXPECT_FALSE(testlib::enabledCommands(l).contains("Saglabāt"));
}

// Spreads the return's amount over the supplier's waybills. Marking 30 and 90 offers 120 for a
// return of 100, so the first is taken whole and the second gives only the 70 still needed.
TEST_F(AtgrRinduLogs, SplitOverTheSuppliersWaybills) {
    const int h = atgr("14", QDate(2026, 3, 1));
    // The return has no lines here, so its total is written straight into the header to give the
    // split something to share out.
    izpildit("UPDATE O_ATGPAV SET KOPSUMMA = 100 WHERE ISN = :H", {{"H", h}});
    for (const auto& [nr, summa] : {std::pair{"R1", 30.0}, std::pair{"R2", 90.0}, std::pair{"R3", 10.0}})
        izpildit("INSERT INTO O_PAVADZ (ISKLIENT, ISNODALA, NR_PAVADZ, DAT_SANEM, KOPSUMMA, APMAKS_SUM, "
                 "NELEGALIZ) "
                 "VALUES (:K, :N, :NR, '01.02.2026', :S, 0, 'F')",
                 {{"K", piegadatajs}, {"N", nodA}, {"NR", QString::fromLatin1(nr)}, {"S", summa}});
    commit();
    TAtgriezsana* l = GetAtgriezsana(nullptr, d);
    testlib::showAndSettle(l);
    testlib::Window w = klerks.on(l);
    w.clickRow(0, "grdO_ATGPAV");
    l->PavadzimesPage->setCurrentWidget(l->SadPaPavadzimem);
    QApplication::processEvents();
    EXPECT_EQ(w.rows("grdAtgrNesadalits"), 3);
    EXPECT_EQ(w.text("shAtlikSumma"), "Atlikušā summa sadalīšanai :     100.00");
    iezimet(l->grdAtgrNesadalits, 0);
    iezimet(l->grdAtgrNesadalits, 1);
    EXPECT_EQ(w.text("shAtlasSumma"), "Atlasīts :     120.00");
    EXPECT_EQ(testlib::clippedTexts(l), QStringList());
    w.press("btSadalit");
    EXPECT_EQ(w.rows("grdAtgrSadalits"), 2);
    EXPECT_EQ(w.text("shAtlikSumma"), "Atlikušā summa sadalīšanai :       0.00");
    EXPECT_EQ(skaitlis("SELECT SUM(ATGPRECSUM) FROM O_PAVADZ"), 100);
    // "Tikai ar atlikumu" hides the waybill now fully taken
    w.tick("chkArAtlikumu", true);
    // R1 has all of its 30 taken and drops out. R2 still has 20 left and R3 its full 10, so two
    // rows stay.
    EXPECT_EQ(w.rows("grdAtgrNesadalits"), 2);
    iezimet(l->grdAtgrSadalits, 0);
    // Deleting the first share gives its 30 back to the waybill: 100 taken becomes 70.
    w.press("btDzestSadal");
    EXPECT_EQ(w.rows("grdAtgrSadalits"), 1);
    EXPECT_EQ(skaitlis("SELECT SUM(ATGPRECSUM) FROM O_PAVADZ"), 70);
}

// Follows one return through the commands for marked lines: split by place, place report, memory,
// labels, then copying into another return. The order matters, because later steps count on the
// three lines the split leaves.
TEST_F(AtgrRinduLogs, MarkedLinesSplitOver3DPlacesRememberedCopiedAndLabelled) {
    SetWindowOpener(arStandIn);
    testlib::Atskaite3D atskaite;
    const int p1 = ievietot(
        "INSERT INTO N_DEPART (GNOS, FLAG_3D, ISPARENT, ATTALUMS) VALUES ('P1', 'T', :N, 1)", {{"N", nodA}});
    // 6 units of X are received into place P1, fewer than the 10 the return takes, so the split
    // has to produce a remainder.
    const int s = sanemt(preceX, nodA, 6, QDate(2026, 1, 10));
    izpildit("UPDATE O_PRECE SET IS3DVIETA = :V WHERE ISPAVADZ = :H", {{"V", p1}, {"H", s}});
    commit();
    // The place was set by direct SQL after the receipt, so current stock is recalculated before
    // the register relies on it.
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    const int h = atgr("21", QDate(2026, 3, 2));
    const int otra = atgr("22", QDate(2026, 3, 1), 2, nodB, pircejs);
    rinda(h, preceX, 10);
    rinda(h, preceY, 1);
    TAtgriezsana* l = rindas();
    testlib::Window w = klerks.on(l);
    QStringList ieslegtas = testlib::enabledCommands(l);
    for (const char* k :
         {"Zovade sadalīt par 3 D vietām", "3 D izvietojuma atskaite", "Sertifikāti", "Pl.zīmes"})
        EXPECT_TRUE(ieslegtas.contains(k)) << k;
    for (const char* k : {"Grāmatot", "3 D novietojums"})
        EXPECT_FALSE(ieslegtas.contains(k)) << k;
    // the lines' pop-up menu: nothing remembered yet
    EXPECT_TRUE(l->Komanda("AtminaKopesanai")->isEnabled());
    EXPECT_FALSE(l->Komanda("KopetUzTekoso")->isEnabled());
    EXPECT_TRUE(l->Komanda("AtminaIzdrukai")->isEnabled());

    // Three refusals in a row: the report with no line placed, then labels and the split with no
    // line marked. Each adds one message, which fixes the indices 0 to 2.
    l->Komanda("Atskaite3D")->trigger();
    EXPECT_EQ(klerks.shown().value(0), "Nav aizpildītas novietošanas vietas, atskaiti izveidot nevar !!!");
    w.press("btPlZimes");
    EXPECT_EQ(klerks.shown().value(1), "Nav iezīmētas zovade, kam drukāt !!!");
    l->Komanda("Sadalit3D")->trigger();
    EXPECT_EQ(klerks.shown().value(2), "Nav iezīmētas zovade, kurām piešķirt 3 D vietu !!!");

    iezimet(l->grdO_ATGPRC, 0);
    // the marked line's goods and quantity into the goods memory list, for the return's department
    static std::vector<std::tuple<QWidget*, int, int, double>> atmina;
    atmina.clear();
    SetMemoryZovadeAdder([](QWidget* o, int n, const std::vector<std::pair<int, double>>& preces) {
        for (const auto& [p, q] : preces)
            atmina.emplace_back(o, n, p, q);
    });
    l->Komanda("AtminaIzdrukai")->trigger();
    // Taken off before the ASSERT, because a failed ASSERT leaves the test at once and would leave
    // the callback in place.
    SetMemoryZovadeAdder(nullptr);
    ASSERT_EQ(atmina.size(), 1u);
    EXPECT_EQ(atmina[0], std::make_tuple(static_cast<QWidget*>(l), nodA,
                                         l->grdO_ATGPRC->dataSet()->value(0, u"ISPRECE").toInt(),
                                         l->grdO_ATGPRC->dataSet()->value(0, u"DAUDZUMS").toDouble()));
    // The marked line of 10 becomes 6 in P1 and 4 without a place, shown after the other article's
    // 1. The split moves no goods: stock stays at 6 - 10 = -4.
    l->Komanda("Sadalit3D")->trigger();
    EXPECT_EQ(kolonna(w, "Daudzums"), QStringList({"1", "6", "4"}));
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_ATGPRC WHERE ISATGPAV = :H AND IS3DVIETA = :V",
                       {{"H", h}, {"V", p1}}),
              1);
    EXPECT_EQ(atlikums(preceX), -4);

    // all three placed: the report opens on this return as kind 6
    izpildit("UPDATE O_ATGPRC SET IS3DVIETA = :V WHERE ISATGPAV = :H", {{"V", p1}, {"H", h}});
    EXPECT_TRUE(atskaite.dokumenti.isEmpty()); // none before: a line had no place
    l->Komanda("Atskaite3D")->trigger();
    EXPECT_EQ(atskaite.dokumenti, QStringList{QStringLiteral("%1/6").arg(h)});
    EXPECT_EQ(atskaite.prieksskati, 1);

    // remembered, then labels of the marked lines through the designer stand-in
    l->grdO_ATGPRC->markAll();
    l->Komanda("AtminaKopesanai")->trigger();
    // The memory is a comma-separated text, so 2 commas mean all 3 marked lines are in it.
    EXPECT_EQ(l->KopesanasAtmina.count(','), 2);
    EXPECT_TRUE(l->Komanda("KopetUzTekoso")->isEnabled());
    d.PL_ZIMES_TIPS = 0;
    const QString arg = mape.filePath("korvela.txt");
    // Puts a recording program where the designer is expected; it writes the arguments it was
    // started with into the file, which the test then reads.
    testlib::recordingProgram(KorvelaFails(), arg);
    testlib::IestatitSakumaMapi(mape.path(), {QStringLiteral("PlauktuZimes.qr2")});
    w.press("btPlZimes");
    // The designer runs as a separate process, so the test waits for its file. The result is kept
    // and the recorder removed before the ASSERT, so that a failure does not leave it behind for
    // later tests.
    const bool sagaidits = testlib::waitForFile(arg);
    QFile::remove(KorvelaFails());
    ASSERT_TRUE(sagaidits);
    QFile f(arg);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString args = QString::fromUtf8(f.readAll()).trimmed();
    EXPECT_TRUE(args.contains(mape.filePath("PlauktuZimes.qr2"))) << args.toStdString();
    EXPECT_TRUE(args.endsWith("-3 -LV")) << args.toStdString();

    // copied into the other return, a return from a buyer: the goods come back into its department
    l->PavadzimesPage->setCurrentWidget(l->Pavadzimes);
    // Row 1 is the return dated a day earlier, confirmed below by its key.
    w.clickRow(1, "grdO_ATGPAV");
    l->PavadzimesPage->setCurrentWidget(l->Zovade);
    QApplication::processEvents();
    EXPECT_EQ(l->AktivaAtgriezsana, otra);
    l->Komanda("KopetUzTekoso")->trigger();
    EXPECT_EQ(w.rows("grdO_ATGPRC"), 3);
    // The copied lines of 6 and 4 bring 10 units into department B, because this return comes from
    // a buyer.
    EXPECT_EQ(
        skaitlis("SELECT COALESCE(SUM(ATLIKUMS), 0) FROM O_TEKATLIK WHERE ISPRECE = :P AND ISNODALA = :N",
                 {{"P", preceX}, {"N", nodB}}),
        10);
    // Compares the stock kept up step by step with stock recalculated afresh; a command that
    // changed a line without its stock would make them differ.
    const auto [kept, rebuilt] = atlikumiUnParrekins();
    EXPECT_EQ(kept, rebuilt);
    QApplication::processEvents();
    EXPECT_EQ(testlib::clippedTexts(l), QStringList());
    SetWindowOpener(nullptr);
}

// Sets the accounts, certificate and 3D place of a line through their dialogs while it is being
// edited, then reads all of them back from the table after saving. Line colour and ordering by
// title are checked beforehand on the same two lines.
TEST_F(AtgrRinduLogs, AccountsCertificateAndPlaceOfTheEditedLine) {
    SetWindowOpener(arStandIn);
    const int p1 = ievietot("INSERT INTO N_DEPART (GNOS, FLAG_3D, ISPARENT) VALUES ('Plaukts 7', 'T', :N)",
                            {{"N", nodA}});
    const int abc = ievietot("INSERT INTO N_SERTIF (GNOS, DERIGSLIDZ) VALUES ('ABC', '31.12.2025')");
    // The receipt carries the certificate that is chosen in the dialog later on.
    sanemt(preceX, nodA, 1, QDate(2026, 1, 1), "F", 1, 0, abc);
    const int h = atgr("31", QDate(2026, 3, 1));
    izpildit("UPDATE O_ATGPAV SET PVN_REVERSS = 'T' WHERE ISN = :H", {{"H", h}});
    const int lr = rinda(h, preceX, 2);
    rinda(h, preceY, 1, 30);
    // The return is flagged as a whole but only this one of its two lines is, so row 0 gets the
    // colour and row 1 gets none.
    izpildit("UPDATE O_ATGPRC SET PVN_REVERSS = 1 WHERE ISN = :L", {{"L", lr}});
    d.ATGRCOLOR3FLAG = true;
    d.ATGRCOLOR3 = 0x0000FF; // red, stored as BGR
    TAtgriezsana* l = rindas();
    testlib::Window w = klerks.on(l);
    // reverse-VAT lines of a reverse-VAT return in their colour
    EXPECT_EQ(l->RindasKrasa(l->Dati()->O_PRECE, 0), QColor(Qt::red));
    EXPECT_EQ(l->RindasKrasa(l->Dati()->O_PRECE, 1), std::nullopt);

    // the amount's title orders by the amount and alone turns bold
    virsraksts(l->grdO_ATGPRC, "BEZPVN");
    EXPECT_EQ(kolonna(w, "Summa bez PVN"), QStringList({"20.00", "30.00"}));
    EXPECT_EQ(l->RinduTreknieVirsraksti(), QStringList({"BEZPVN"}));
    virsraksts(l->grdO_ATGPRC, "ARTIKULS2");
    EXPECT_EQ(l->RinduTreknieVirsraksti(), QStringList({"ARTIKULS2"}));
    virsraksts(l->grdO_ATGPRC, "ISN");
    EXPECT_EQ(l->RinduKartiba, "O_ATGPRC.ISN");

    w.clickRow(0, "grdO_ATGPRC");
    w.press("BtEditPR");
    // This command is open only during editing; after the save at the end of the test it is
    // disabled again.
    EXPECT_TRUE(testlib::enabledCommands(l).contains("Grāmatot"));
    klerks.inDialog([](testlib::Window& d) { d.type("DEBETS", "2310").type("KREDITS", "5310").press("OK"); });
    w.press("btGramatosana");
    klerks.inDialog([](testlib::Window& d) {
        EXPECT_EQ(d.text("ISSERTIF"), "");
        d.select("ISSERTIF", "ABC Derīgs līdz 31.12.2025").press("Aizvērt");
    });
    w.press("btSertif");
    klerks.inDialog([p1](testlib::Window& d) {
        d.widget()->setProperty(PickedKeyProperty, p1);
        static_cast<QDialog*>(d.widget())->done(QDialog::Accepted);
    });
    w.press("bt3DVieta");
    EXPECT_EQ(w.text("sh3DVieta"), "Plaukts 7");
    w.press("BtSavePR");
    db::Query q(c(), "SELECT DEBETS, KREDITS, ISSERTIF, IS3DVIETA FROM O_ATGPRC WHERE ISN = :L");
    q.setParam(u"L", lr);
    q.open();
    EXPECT_EQ(q.field(0).asString(), "2310");
    EXPECT_EQ(q.field(1).asString(), "5310");
    EXPECT_EQ(q.field(2).asInt(), abc);
    EXPECT_EQ(q.field(3).asInt(), p1);
    // a browsed line shows its certificate and cannot change it
    klerks.inDialog([](testlib::Window& d) {
        EXPECT_EQ(d.text("ISSERTIF"), "ABC Derīgs līdz 31.12.2025");
        EXPECT_FALSE(d.widget()->findChild<QWidget*>("btSertifikats")->isEnabled());
        d.press("Aizvērt");
    });
    w.press("btSertif");
    EXPECT_FALSE(testlib::enabledCommands(l).contains("Grāmatot"));
    SetWindowOpener(nullptr);
}

// Sells the goods of one return to a buyer, then moves both returns to another department. What
// was sold must not move as well, so only the second return's line arrives.
TEST_F(AtgrRinduLogs, SellingOneReturnAndMovingMarkedOnes) {
    // Adds the row only when the table is empty, so an existing one is not doubled.
    if (skaitlis("SELECT COUNT(*) FROM N_ISI") == 0) izpildit("INSERT INTO N_ISI (ISN) VALUES (1)");
    const int a = atgr("41", QDate(2026, 3, 2), 2, nodA, pircejs);
    const int b = atgr("42", QDate(2026, 3, 1), 2, nodA, pircejs);
    rinda(a, preceX, 5);
    rinda(b, preceY, 2);
    commit();
    TAtgriezsana* l = GetAtgriezsana(nullptr, d);
    testlib::showAndSettle(l);
    testlib::Window w = klerks.on(l);
    w.clickRow(0, "grdO_ATGPAV");
    // no buyer chosen: the window says so and stays; then the buyer
    klerks.inDialog([](testlib::Window& d) {
        // The first press comes without a buyer and leaves the dialog open, so the same handler
        // can go on to choose one and press again.
        d.press("btIzrakstit");
        d.select("cmbKlienti", "Pircējs SIA").press("btIzrakstit");
    });
    l->Komanda("PardotVisu")->trigger();
    EXPECT_EQ(klerks.shown().value(0), "Jāizvēlas klients !!!");
    EXPECT_EQ(skaitlis("SELECT SUM(DAUDZUMS) FROM O_PRCOUT WHERE ISPRECE = :P", {{"P", preceX}}), 5);

    // nothing marked, then both returns into the shop
    l->Komanda("ParvietotIezimetas")->trigger();
    EXPECT_EQ(klerks.shown().value(1), "Lūdzu iezīmējat pavadzīmes, lai veiktu saņemšanu !!!");
    l->grdO_ATGPAV->markAll();
    klerks.inDialog([](testlib::Window& d) {
        EXPECT_EQ(testlib::clippedTexts(d.widget()), QStringList());
        d.select("cmbNodalas", "Veikals B").press("btParvietot");
    });
    l->Komanda("ParvietotIezimetas")->trigger();
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PARPRC"), 1); // X was sold, Y moves
    EXPECT_EQ(skaitlis("SELECT ISNODALAUZ FROM O_PARPAV"), nodB);
    const auto [kept, rebuilt] = atlikumiUnParrekins();
    EXPECT_EQ(kept, rebuilt);
}

TEST_F(AtgrRinduLogs, ExportToVisionFromTheListsPopup) {
    const int h = atgr("51", QDate(2026, 3, 2));
    rinda(h, preceX, 2);
    commit();
    QTemporaryDir vision;
    reg::RegKey k;
    ASSERT_TRUE(k.openKey("Software\\Tolvern\\Kalnavo\\RubexAutoProcess", true));
    // The export takes its target folder from this value. Pointing it at a temporary directory
    // keeps the files apart, and the directory is removed when the test ends.
    k.writeString("VisionPath", vision.path());
    TAtgriezsana* l = GetAtgriezsana(nullptr, d);
    testlib::showAndSettle(l);
    klerks.on(l).clickRow(0, "grdO_ATGPAV");
    QAction* eksports = l->Komanda("EksportsVISION");
    ASSERT_TRUE(eksports->isEnabled());
    eksports->trigger();
    // One file is expected for each of the three prefixes; the rest of the name is left open by
    // the wildcard.
    for (const char* f : {"SP", "SK", "SO"})
        EXPECT_EQ(QDir(vision.filePath("DATA/IN")).entryList({QString(f) + "*"}, QDir::Files).size(), 1) << f;
    EXPECT_EQ(l->Dati()->O_PAVADZ.field(u"FTP_STATUSS").asInt(), 1);
}

QString arAtverts;
// Takes the place of opening the finished document: it keeps the path for the test and reports
// success, so the caller goes on as if the file had been opened.
bool arNeatvert(const QString& cels) {
    arAtverts = cels;
    return true;
}

// The forms above the register as it makes them by name: each run records the run values it was
// handed ("name AtgrISN=..; ...").
QStringList& ierakstitieDarbi() {
    // Built on the first call and returned by reference, so the recording forms and the tests work
    // on the same list.
    static QStringList d;
    return d;
}

// Stands in for a real report form under the same name and notes its run values as printing
// starts, so a test can check what the register passed without knowing the report's layout.
class IerakstosaForma : public TDrukasForma {
public:
    IerakstosaForma(db::Connection& c, const QString& vards) : TDrukasForma(c, vards, vards) {}
    void QuickRep1BeforePrint() override {
        QStringList v;
        // Values are written in this fixed order whatever order they were set in, and those not
        // handed over are left out. A run with only a key gives "PrAtgrTabaka AtgrISN=5".
        for (const char* n : {"AtgrISN", "Izsniedzejs", "MainitiRekviziti", "LietotajaPilnaisVards"})
            if (Parametrs(QString::fromLatin1(n)).isValid())
                v << QString::fromLatin1(n) + QLatin1Char('=') + Parametrs(QString::fromLatin1(n)).toString();
        ierakstitieDarbi() << FormasVards() + QLatin1Char(' ') + v.join(QStringLiteral("; "));
    }
};

void ierakstitFormas(std::initializer_list<const char*> vardi) {
    for (const char* n : vardi) {
        const QString vards = QString::fromLatin1(n);
        // The factory runs later, when the report is asked for, so it holds its own copy of the
        // name; a reference to the loop's variable would be dead by then.
        ProgrammasDrukasFormas().registret(
            vards, [vards](db::Connection& c) { return std::make_unique<IerakstosaForma>(c, vards); });
    }
    // The list is shared by the whole program, so runs noted earlier are dropped before a test
    // starts counting.
    ierakstitieDarbi().clear();
}

// Prints the same return in several forms and reads the texts back from the preview, then sends it
// through the template command with a missing file, a document and a layout.
TEST_F(AtgrRinduLogs, PrintCommandsAndTheTemplateInvoice) {
    const int h = atgr("61", QDate(2026, 3, 2));
    rinda(h, preceX, 2);
    izpildit("UPDATE N_KLPREC SET ARTIKULS2 = 'OTRS' WHERE ISN = :P", {{"P", preceX}});
    for (const char* nr : {"R-1", "R-2"})
        izpildit(
            "INSERT INTO O_ATGSADAL (ISATGPAV, NR_PAVADZ, DATUMS, SUMMA) VALUES (:H, :N, '01.02.2026', 1)",
            {{"H", h}, {"N", QString(nr)}});
    commit();
    // Each share is written as number-date and joined with commas. A key without shares gives an
    // empty text.
    EXPECT_EQ(AtgrSadalPaPZ(c(), h), "R-1-01.02.2026,R-2-01.02.2026");
    EXPECT_EQ(AtgrSadalPaPZ(c(), h + 1000), "");
    TAtgriezsana* l = GetAtgriezsana(nullptr, d);
    testlib::showAndSettle(l);
    testlib::Window w = klerks.on(l);
    w.clickRow(0, "grdO_ATGPAV");
    rep::Document lapas;
    // Keeps the previewed pages before closing the dialog. Each print overwrites lapas, so the
    // checks have to follow their own print directly.
    const auto aizvert = [&lapas](testlib::Window& d) {
        if (auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget())) lapas = p->document();
        static_cast<QDialog*>(d.widget())->reject();
    };
    // the second article's print, then "Drukāt" again prints the first article
    klerks.inDialog(aizvert);
    l->Komanda("Atgriesana2Artikuls")->trigger();
    EXPECT_EQ(textsOf(lapas, "DTArtikuls"), QStringList{"OTRS"});
    EXPECT_EQ(textsOf(lapas, "TextNumurs").value(0).right(2), "61");
    klerks.inDialog(aizvert);
    w.press("BtPrint");
    // Only the last two characters are compared, so whatever stands before the number does not
    // matter.
    EXPECT_EQ(textsOf(lapas, "TextNumurs").value(0).right(2), "61");
    EXPECT_NE(textsOf(lapas, "DTArtikuls"), QStringList{"OTRS"});
    // the 9th-price waybill sits above the register: made by name on the register's connection
    LoguRegistrs logi;
    RegistretAtgriezsanasDrukasLogus(logi);
    klerks.inDialog(aizvert);
    l->Komanda("Pavadzime9Cena")->trigger();
    EXPECT_EQ(textsOf(lapas, "TextNumurs").value(0).right(2), "61");
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'ATSKAITE' AND PIEZIMES = "
                       "'PrAtgr9Cena Atgriešanas pavadzīme'"),
              1);

    // the template: a missing file, a .docx filled, a layout to the designer in preview mode
    klerks.chooseFile(mape.filePath("nav.docx"));
    w.press("btPrintSablons");
    EXPECT_EQ(klerks.shown().value(0), "DOC vai QR2 Fails nav atrodams !!!");
    const QString docx = mape.filePath("AtgrRekins.DOCX");
    // The placeholders are written with escaped angle brackets because they go into the document's
    // XML as text. For this return they must become "61 X1 R-1-01.02.2026,R-2-01.02.2026".
    ASSERT_TRUE(veidotSablonaDocx(docx, "&lt;NR_PAVADZ&gt; &lt;ARTIKULS&gt; &lt;SadalPaPZ&gt;"));
    TFWord::AtvertFailu = &arNeatvert;
    arAtverts.clear();
    klerks.chooseFile(docx);
    w.press("btPrintSablons");
    ASSERT_FALSE(arAtverts.isEmpty()) << klerks.shown().join('|').toStdString();
    QProcess unzip;
    // Unpacks the document's main part to standard output, so the filled text can be searched
    // without writing it to disk.
    unzip.start("unzip", {"-p", arAtverts, "word/document.xml"});
    ASSERT_TRUE(unzip.waitForFinished(20000));
    const QString teksts = QString::fromUtf8(unzip.readAllStandardOutput());
    EXPECT_TRUE(teksts.contains(">61 X1 R-1-01.02.2026,R-2-01.02.2026</w:t>")) << teksts.toStdString();

    const QString qr2 = mape.filePath("AtgrRekins.QR2");
    // The temporary object creates an empty file and closes it at the end of the statement. That
    // is enough, because the recorder notes only the path it is given.
    QFile(qr2).open(QIODevice::WriteOnly);
    const QString arg = mape.filePath("sablons.txt");
    testlib::recordingProgram(KorvelaFails(), arg);
    klerks.chooseFile(qr2);
    w.press("btPrintSablons");
    const bool sagaidits = testlib::waitForFile(arg);
    QFile::remove(KorvelaFails());
    ASSERT_TRUE(sagaidits);
    QFile f(arg);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString args = QString::fromUtf8(f.readAll()).trimmed();
    EXPECT_TRUE(args.contains(qr2) && args.endsWith("-3 -LV")) << args.toStdString();
}

// Each report of the "Atskaites" menu gets the return it stands on and every option anew.
TEST_F(AtgrRinduLogs, ReportsFromTheMenuFollowTheReturnAndItsCreator) {
    for (const auto& [kods, vards] : {std::pair{"ANNA", "Anna Ozola"}, std::pair{"JANIS", "Jānis Bērziņš"}})
        testlib::lietotajaRinda(c(), QString::fromLatin1(kods), {{"FULLNAME", vards}});
    const int a = atgr("71", QDate(2026, 3, 2));
    const int b = atgr("72", QDate(2026, 3, 1));
    izpildit("UPDATE O_ATGPAV SET IEVKODS = 'ANNA' WHERE ISN = :H", {{"H", a}});
    izpildit("UPDATE O_ATGPAV SET IEVKODS = 'JANIS' WHERE ISN = :H", {{"H", b}});
    rinda(a, preceX, 1);
    rinda(b, preceY, 1);
    commit();
    // From here these three names lead to recording forms, in a registry shared by the whole
    // program; the end of the test registers the usual ones again.
    ierakstitFormas({"PrAtgrAlkoholaPZ", "PrAtgrTabaka", "PrKreditRekSandvor"});
    TAtgriezsana* l = GetAtgriezsana(nullptr, d);
    testlib::showAndSettle(l);
    testlib::Window w = klerks.on(l);
    const auto aizvert = [](testlib::Window& d) { static_cast<QDialog*>(d.widget())->reject(); };
    // Queues the closing of the preview first and then triggers the command, which would otherwise
    // wait on the open dialog.
    const auto atskaite = [&](const char* komanda) {
        klerks.inDialog(aizvert);
        l->Komanda(QString::fromLatin1(komanda))->trigger();
    };
    // Moves from one return to the other between reports, so a key, creator or option left over
    // from an earlier run would show up in the record.
    w.clickRow(0, "grdO_ATGPAV");
    atskaite("AlkoholaPavadzime");
    atskaite("KreditrekinsMainiti");
    w.clickRow(1, "grdO_ATGPAV");
    atskaite("AlkoholaPavadzime");
    atskaite("TabakasPavadzime");
    atskaite("Kreditrekins");
    const QString lietotajs = QStringLiteral("LietotajaPilnaisVards=") + d.LietotajaPilnaisVards;
    // The list is in the order of the commands above. The credit invoice gets no issuer, and its
    // option is passed as false the second time instead of being left out, so the earlier true
    // cannot linger.
    EXPECT_EQ(
        ierakstitieDarbi(),
        (QStringList{
            QStringLiteral("PrAtgrAlkoholaPZ AtgrISN=%1; Izsniedzejs=Anna Ozola; ").arg(a) + lietotajs,
            QStringLiteral("PrKreditRekSandvor AtgrISN=%1; MainitiRekviziti=true; ").arg(a) + lietotajs,
            QStringLiteral("PrAtgrAlkoholaPZ AtgrISN=%1; Izsniedzejs=Jānis Bērziņš; ").arg(b) + lietotajs,
            QStringLiteral("PrAtgrTabaka AtgrISN=%1; Izsniedzejs=Jānis Bērziņš; ").arg(b) + lietotajs,
            QStringLiteral("PrKreditRekSandvor AtgrISN=%1; MainitiRekviziti=false; ").arg(b) + lietotajs}));
    LoguRegistrs logi;
    RegistretAtgriezsanasDrukasLogus(logi); // the real forms again for the tests after this one
}

} // namespace
