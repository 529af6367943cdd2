/*
 * Drives the order windows the way a clerk would, on a database seeded by SQL. A test typically
 * writes its orders and waybills, commits them, opens the order register through the menu and
 * triggers a named command, then works the resulting window through a testlib wrapper. Results are
 * checked in several places: on the screen, in the database, in the messages collected by the
 * fixture and, for waybill numbers, in the registry. Answers, file names and handlers for modal
 * dialogs have to be queued before the press or trigger that needs them, because that call runs
 * the dialog. The clipped text checks require the windows under test to show their captions whole.
 */
#include "KlerkaFixture.h"
#include "common/output/Excelexport.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "documents/pasutijumi/PasutijumiDati.h"
#include "documents/pasutijumi/PasutijumiForm.h"
#include "documents/pasutijumi/apstrade/GetNumursSerijaForm.h"
#include "documents/pasutijumi/apstrade/PZArAtlasiForm.h"
#include "documents/pasutijumi/apstrade/PasutApstiprinPircForm.h"
#include "documents/pasutijumi/apstrade/PasutEditVirselForm.h"
#include "documents/pasutijumi/apstrade/PasutPZSalidzinasanaForm.h"
#include "documents/pasutijumi/apstrade/PasutPiegadatForm.h"
#include "documents/pasutijumi/apstrade/PasutijumsNoIezimetajiemForm.h"
#include "documents/sanemsana/PavadzForm.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/report/Preview.h"
#include "tests/testlib/ReportTexts.h"
#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace {

// A buyer's order of today by client 2 in department 2 with a line of goods 2 (a service here, so the
// demonstration stock does not decide the quantity).
int pircejaPasutijums(db::Connection& c, const QString& nr, double apstiprinats) {
    // These two updates set fixed master rows to fixed values, so a test may call the helper once
    // for each order it needs without the calls disturbing one another.
    db::Query u(c, "UPDATE N_KLIENT SET PIRCEJS='T' WHERE ISN=2");
    u.exec();
    db::Query p(c, "UPDATE N_KLPREC SET PAKALPOJ='T' WHERE ISN=2");
    p.exec();
    // The one :D value fills both the order date and the delivery date. PIEGADPIRCEJS 2 marks a
    // buyer's order; the supplier orders further down carry 1 in the same column.
    const int h = int(db::insertReturning(
        c,
        "INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, DAT_PIEGADE, ISKLIENT, ISNODALA, ISAGENTS, ISAPMAKSVEIDS, "
        "PIEGADPIRCEJS, NELEGALIZ, ATKR_FLAG) VALUES (:NR, :D, :D, 2, 2, 2, 1, 2, 'F', 0) RETURNING ISN",
        {{"NR", nr}, {"D", QDate::currentDate()}}));
    // The ordered quantity is fixed at 5 and the shipped quantity starts at 0; only the approved
    // quantity varies by caller. The ISN returned is that of this line, not of the header, so
    // tests that need the order itself look it up through ISPASPAV.
    const int r =
        int(db::insertReturning(c,
                                "INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, "
                                "ATKR_DAUDZ, CENA, ATLAIDE, NODOKLIS) VALUES (:H, 2, 5, :A, 0, 1.5, "
                                "0, 21) RETURNING ISN",
                                {{"H", h}, {"A", apstiprinats}}));
    // Committed before the caller opens or refreshes a window, so that the seeded rows are not
    // part of unfinished work that a later rollback would take away.
    c.shared().commitRetaining();
    return r;
}

} // namespace

// Approving a buyer's order line, gathering its waybill quantity and making the waybill, as a clerk.
TEST_F(KlerkaDiena, BuyersOrderApprovalToWaybill) {
    // The line starts with nothing approved, so any approved quantity seen later must come from
    // what is typed into the window.
    const int rinda = pircejaPasutijums(c(), "PA-1", 0);
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    QAction* a = r->Komanda(QStringLiteral("PasApstiprinasana"));
    ASSERT_TRUE(a && a->isEnabled());
    a->trigger();
    QApplication::processEvents();
    // This window is not modal: the trigger returns, and the window is then picked up from its
    // global pointer. The modal dialogs are handled through inDialog instead.
    TPasutApstiprinPirc* w = PasutApstiprinPirc;
    ASSERT_TRUE(w && w->isVisible());
    testlib::Window ww = klerks.on(w);
    ww.press(QStringLiteral("Atjaunot sarakstu"));
    ASSERT_EQ(ww.rows(QStringLiteral("grdPIRCPASAPST")), 1);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    // nothing gathered yet: no waybill to make
    EXPECT_TRUE(testlib::disabledCommands(w).contains(QStringLiteral("Veidot pavadzīmi")));

    ww.clickRow(0, QStringLiteral("grdPIRCPASAPST"));
    // Text that is not a number must raise exactly one message and leave the stored quantity at 0.
    ww.type(QStringLiteral("edApstiprinDaudz"), QStringLiteral("abc"));
    EXPECT_EQ(klerks.shown().size(), 1);
    EXPECT_DOUBLE_EQ(
        db::scalar<double>(c(), "SELECT APSTIPRIN_DAUDZ FROM O_PASPRC WHERE ISN=:I", {{"I", rinda}}), 0);
    // Approving 4 out of the 5 ordered keeps the two figures apart, so every 4 checked below can
    // only come from the approved quantity.
    ww.type(QStringLiteral("edApstiprinDaudz"), QStringLiteral("4"));
    EXPECT_DOUBLE_EQ(
        db::scalar<double>(c(), "SELECT APSTIPRIN_DAUDZ FROM O_PASPRC WHERE ISN=:I", {{"I", rinda}}), 4);
    // Copies the approved quantity into the waybill quantity, which is what gives the waybill
    // command something to ship.
    ww.press(QStringLiteral("Apstiprinātais->Daudzums P/Z"));
    EXPECT_EQ(ww.text(QStringLiteral("edIzrakstDaudzums")), QStringLiteral("4.00"));

    // the prompt on first use: index 0, the typed start number in the series it proposes, the newest
    // waybill's
    klerks.answer(ui::Yes);
    // The handler is only registered here; it runs inside the press of the waybill command below,
    // after the queued Yes.
    klerks.inDialog([](testlib::Window& d) {
        ASSERT_TRUE(dynamic_cast<TGetNumursSerija*>(d.widget()));
        EXPECT_EQ(testlib::clippedTexts(d.widget()), QStringList());
        d.type(QStringLiteral("edNumurs1"), QStringLiteral("777"));
        // Letters go into the second number field on purpose. They must not stop the dialog from
        // being confirmed, and the registry check below shows that they are not stored.
        d.type(QStringLiteral("edNumurs2"), QStringLiteral("abc"));
        d.press(QStringLiteral("Apstiprināt"));
    });
    ww.press(QStringLiteral("Veidot pavadzīmi"));
    // The new waybill has to carry the typed number, the proposed series and the number of the
    // order it came from, and its lines must add up to the 4 approved.
    EXPECT_EQ(db::scalar<double>(
                  c(), "SELECT SUM(L.DAUDZUMS) FROM O_PRCOUT L JOIN O_PAVOUT H ON H.ISN = L.ISPAVOUT "
                       "WHERE H.NR_PAVADZ = '777' AND H.PZ_SERIJA = 'ZV' AND H.PASUT_NR = 'PA-1'"),
              4);
    // Making the waybill also writes the shipped quantity back to the order line, so it rises from
    // 0 to 4.
    EXPECT_DOUBLE_EQ(db::scalar<double>(c(), "SELECT ATKR_DAUDZ FROM O_PASPRC WHERE ISN=:I", {{"I", rinda}}),
                     4);
    reg::RegKey k;
    ASSERT_TRUE(k.openKey(reg::root() + "\\PasutijumiOrder", false));
    // The stored value is the next number to use: 777 went to the waybill just made, so 778 is
    // waiting.
    EXPECT_EQ(k.readString("IzrakstPZNumurs"), QStringLiteral("778"));
    ASSERT_TRUE(k.openKey(reg::root() + "\\IzrakstOrder", false));
    EXPECT_FALSE(k.valueExists("TekPZNr")); // letters are not a number
    // shipped in full: the line leaves the unshipped list
    ww.tick(QStringLiteral("Neatkrautā daudzuma"), true);
    // The order asked for 5 and only 4 went out, yet the line is gone: shipping is complete once
    // the approved 4 are covered.
    EXPECT_EQ(ww.rows(QStringLiteral("grdPIRCPASAPST")), 0);

    // the waybill stands in the sales register with its line
    auto* izr = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(izr);
    testlib::Window iw = klerks.on(izr);
    const int pz = iw.findRow(QStringLiteral("777"), QStringLiteral("grdO_PAVOUT"));
    // findRow gives a negative index when nothing matches, so the test stops here instead of
    // clicking on a row that does not exist.
    ASSERT_GE(pz, 0);
    iw.clickRow(pz, QStringLiteral("grdO_PAVOUT"));
    auto* lapas = izr->findChild<QTabWidget*>();
    ASSERT_TRUE(lapas);
    // Clicks the middle of the second tab, as a mouse would, rather than setting the page index in
    // code.
    QTest::mouseClick(lapas->tabBar(), Qt::LeftButton, {}, lapas->tabBar()->tabRect(1).center());
    QApplication::processEvents();
    EXPECT_EQ(iw.rows(QStringLiteral("grdO_PRCOUT")), 1);
    // the lines page asks for a wider window once shown; the clerk sees it after that layout pass
    QApplication::processEvents();
    EXPECT_EQ(testlib::clippedTexts(izr), QStringList());
    izr->close();

    // the prompt closed by its close box stores but makes nothing
    pircejaPasutijums(c(), "PA-2", 2);
    // PA-2 was inserted after the list was last read, so it needs a refresh to appear. The
    // unshipped filter is still ticked and lets it through, with 2 approved and 0 shipped.
    ww.press(QStringLiteral("Atjaunot sarakstu"));
    ww.press(QStringLiteral("Apstiprinātais->Daudzums P/Z"));
    klerks.answer(ui::Yes);
    klerks.inDialog([](testlib::Window& d) {
        ASSERT_TRUE(dynamic_cast<TGetNumursSerija*>(d.widget()));
        d.type(QStringLiteral("edNumurs1"), QStringLiteral("900"));
        // Closes the dialog without pressing its confirm button, after the start number has
        // already been typed.
        d.widget()->close();
    });
    ww.press(QStringLiteral("Veidot pavadzīmi"));
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PAVOUT WHERE PASUT_NR = 'PA-2'"), 0);
    // The key object was last opened on IzrakstOrder, so it has to be moved back before the order
    // number is read.
    ASSERT_TRUE(k.openKey(reg::root() + "\\PasutijumiOrder", false));
    // The number stays 900 as typed and does not move on to 901, since no waybill used it up.
    EXPECT_EQ(k.readString("IzrakstPZNumurs"), QStringLiteral("900"));
}

// The waybill from chosen lines opened for the current order's client.
TEST_F(KlerkaDiena, WaybillFromChosenOrderLines) {
    // 3 of the 5 ordered are approved, so the shipped quantity checked at the end shows which of
    // the two figures the waybill took.
    const int rinda = pircejaPasutijums(c(), "PA-3", 3);
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    testlib::Window rw = klerks.on(r);
    // The row is found by the order number because the register may hold other orders too.
    // Clicking it makes PA-3 the current order, whose client the dialog works for.
    for (int i = 0; i < rw.rows(QStringLiteral("grdO_PASPAV")); ++i)
        if (rw.cell(i, QStringLiteral("Pasūtījuma Nr."), QStringLiteral("grdO_PASPAV")) ==
            QStringLiteral("PA-3"))
            rw.clickRow(i, QStringLiteral("grdO_PASPAV"));
    QAction* a = r->Komanda(QStringLiteral("VeidotPZArAtlasi"));
    ASSERT_TRUE(a && a->isEnabled());
    // The body runs during the trigger below, so its checks come first and the messages it causes
    // are compared only after the trigger returns.
    klerks.inDialog([&](testlib::Window& d) {
        ASSERT_TRUE(dynamic_cast<TPZArAtlasi*>(d.widget()));
        EXPECT_EQ(d.rows(QStringLiteral("grdPasutAtlase")), 1);
        EXPECT_EQ(testlib::clippedTexts(d.widget()), QStringList());
        // The command is disabled until a line is chosen; the click on the row that follows makes
        // it available.
        EXPECT_TRUE(testlib::disabledCommands(d.widget()).contains(QStringLiteral("Veidot pavadzīmi")));
        d.clickRow(0, QStringLiteral("grdPasutAtlase"));
        d.press(QStringLiteral("Veidot pavadzīmi")); // no number yet
        d.type(QStringLiteral("shPzNumurs"), QStringLiteral("W-5"));
        d.clickRow(0, QStringLiteral("grdPasutAtlase"));
        d.press(QStringLiteral("Veidot pavadzīmi"));
        // The approved 3 are now shipped in full, so the line drops out of the selection while the
        // dialog stays open.
        EXPECT_EQ(d.rows(QStringLiteral("grdPasutAtlase")), 0);
        // The dialog does not close itself after making a waybill. It is closed here so that the
        // trigger can return.
        d.press(QStringLiteral("Aizvērt"));
    });
    a->trigger();
    // An exact comparison: the first press, without a number, gave this message, and the second
    // press with W-5 added none.
    EXPECT_EQ(klerks.shown(), QStringList({"Nav ievadīts pavadzīmes numurs !!!"}));
    EXPECT_DOUBLE_EQ(db::scalar<double>(c(), "SELECT ATKR_DAUDZ FROM O_PASPRC WHERE ISN=:I", {{"I", rinda}}),
                     3);
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PAVOUT WHERE NR_PAVADZ = 'W-5'"), 1);
}

// An order compared with its waybill: the quantity differs, the waybill opens on its lines.
TEST_F(KlerkaDiena, OrderComparedWithItsWaybill) {
    const int rinda = pircejaPasutijums(c(), "PA-9", 5);
    // The helper returns the line, while the comparison window lists whole orders, so the header's
    // ISN is fetched for ticking later.
    const int h = db::scalar<int>(c(), "SELECT ISPASPAV FROM O_PASPRC WHERE ISN=:I", {{"I", rinda}});
    // The total of 6 agrees with the line added below, 4 units at 1.5.
    const int w =
        int(db::insertReturning(c(),
                                "INSERT INTO O_PAVOUT (NR_PAVADZ, DATUMS, ISKLIENT, ISNODALA, ISAGENTS, "
                                "ISAPMAKSVEIDS, ISMASINA, NELEGALIZ, KOPSUMMA) VALUES ('SAL-1', :D, 2, 2, "
                                "2, 1, 1, 'F', 6) RETURNING ISN",
                                {{"D", QDate::currentDate()}}));
    // The same goods and the same price as on the order, so the pair differs in quantity alone: 5
    // ordered against 4 delivered.
    db::Query l(c(), "INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA) VALUES (:H, 2, 4, 1.5)");
    l.setParam(u"H", w);
    l.exec();
    c().shared().commitRetaining();

    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    testlib::Window rw = klerks.on(r);
    for (int i = 0; i < rw.rows(QStringLiteral("grdO_PASPAV")); ++i)
        if (rw.cell(i, QStringLiteral("Pasūtījuma Nr."), QStringLiteral("grdO_PASPAV")) ==
            QStringLiteral("PA-9"))
            rw.clickRow(i, QStringLiteral("grdO_PASPAV"));
    QAction* a = r->Komanda(QStringLiteral("PZSalidzinasana"));
    ASSERT_TRUE(a && a->isEnabled());
    a->trigger();
    QApplication::processEvents();
    TPasutPZSalidzinasana* s = PasutPZSalidzinasana;
    ASSERT_TRUE(s && s->isVisible());
    testlib::Window sw = klerks.on(s);
    // The caption follows the kind of the order. A buyer's order is compared with issued waybills,
    // a supplier's order with received ones, as the last test shows.
    EXPECT_EQ(sw.text(QStringLiteral("shSanemIzrText")), QStringLiteral("Izrakstīšanas pavadzīmes"));
    EXPECT_EQ(testlib::clippedTexts(s), QStringList());
    // the check lists are ticked through their items: the kit has no click on a list item's box
    const auto atzimet = [](QListWidget* saraksts, int isn) {
        // Each list item keeps the ISN of its document under Qt::UserRole. Changing the check
        // state makes the list emit itemChanged, so the window can react as it would to a real
        // tick.
        for (int i = 0; i < saraksts->count(); ++i)
            if (saraksts->item(i)->data(Qt::UserRole).toInt() == isn)
                saraksts->item(i)->setCheckState(Qt::Checked);
    };
    atzimet(s->PasutijumiList, h);
    EXPECT_EQ(sw.rows(QStringLiteral("grdPasutPZSalidzin")), 0); // one side only: nothing to compare
    // Cleared before each press so that the exact comparison sees the message of that press alone.
    // Export and report must both refuse with the same text while only one side is ticked.
    klerks.clearShown();
    sw.press(QStringLiteral("Eksports uz XLSX"));
    EXPECT_EQ(klerks.shown(), QStringList{"Nav atlasīti pasūtījumi/pavadzīmes, atskaiti veidot nevar !!!"});
    klerks.clearShown();
    sw.press(QStringLiteral("Atskaite"));
    EXPECT_EQ(klerks.shown(), QStringList{"Nav atlasīti pasūtījumi/pavadzīmes, atskaiti veidot nevar !!!"});
    atzimet(s->PavadzimesList, w);
    // Ticking the second list is enough to fill the grid; no button is pressed in between.
    ASSERT_EQ(sw.rows(QStringLiteral("grdPasutPZSalidzin")), 1);
    // The status names what differs, here the quantity.
    EXPECT_EQ(sw.cell(0, QStringLiteral("Statuss"), QStringLiteral("grdPasutPZSalidzin")),
              QStringLiteral("Daudzums"));
    EXPECT_EQ(sw.cell(0, QStringLiteral("Pasūtīts"), QStringLiteral("grdPasutPZSalidzin")),
              QStringLiteral("5.000"));
    EXPECT_TRUE(testlib::enabledCommands(s).contains(QStringLiteral("Pavadzīme")));
    EXPECT_TRUE(testlib::enabledCommands(s).contains(QStringLiteral("Atskaite")));
    EXPECT_EQ(testlib::disabledCommands(s), QStringList());
    // the report of the ticked order and waybill: ordered 5, delivered 4
    QStringList starpibas;
    // The runner receives the preview that the report would open, so the document can be examined
    // without anyone closing a window. It writes into a local list by reference, which is why it
    // is removed again right after the press.
    rep::setPreviewRunner([&](rep::PreviewDialog& p) {
        EXPECT_EQ(testlib::clippedTexts(&p), QStringList());
        EXPECT_EQ(p.document().title, QStringLiteral("PrPasutPzSalidzin"));
        starpibas = textsOf(p.document(), QStringLiteral("Starpiba"));
    });
    klerks.clearShown();
    sw.press(QStringLiteral("Atskaite"));
    rep::setPreviewRunner({});
    // The difference is ordered minus delivered: 5 - 4 = 1.
    EXPECT_EQ(starpibas, QStringList{QStringLiteral("1.000")});
    EXPECT_TRUE(klerks.shown().isEmpty());

    klerks.clearShown();
    const QString salidzinasana = tmp.file(QStringLiteral("Salidzinasana.XLSX"));
    // The path is queued ahead of the press, as the export asks for a file name while it runs.
    klerks.chooseFile(salidzinasana);
    sw.press(QStringLiteral("Eksports uz XLSX"));
    ASSERT_EQ(klerks.shown().size(), 1);
    EXPECT_EQ(klerks.shown()[0], QStringLiteral("Izveidots fails ") + salidzinasana);
    EXPECT_TRUE(QFileInfo::exists(salidzinasana));

    // the waybill stands in the sales register on its lines page
    sw.press(QStringLiteral("Pavadzīme"));
    TIzrakstisana* izr = GetIzrakstisana(nullptr, z->dati);
    ASSERT_TRUE(izr->isVisible());
    EXPECT_EQ(izr->Lappuses->currentWidget(), izr->Zovade);
    // Opening the page is not enough: the register must also stand on the very waybill that was
    // ticked, not on whichever one is current by default.
    EXPECT_EQ(izr->Dati->TekosaPavadzime(), w);
    testlib::Window iw = klerks.on(izr);
    EXPECT_EQ(iw.rows(QStringLiteral("grdO_PRCOUT")), 1);
    EXPECT_EQ(testlib::clippedTexts(izr), QStringList());
    izr->close();
    s->close();
}

// Two marked buyers' orders merged into a new one from the register's menu.
TEST_F(KlerkaDiena, NewOrderFromMarkedOrders) {
    // Both orders have 5 ordered and nothing approved, so the merged total tells which of the two
    // quantities is carried over.
    const int r1 = pircejaPasutijums(c(), "PM-1", 0);
    const int r2 = pircejaPasutijums(c(), "PM-2", 0);
    // Goes from a line's ISN, which the helper returns, to the ISN of its order header.
    const auto galva = [this](int rinda) {
        return db::scalar<int>(c(), "SELECT ISPASPAV FROM O_PASPRC WHERE ISN=:I", {{"I", rinda}});
    };
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    testlib::Window rw = klerks.on(r);
    QAction* a = r->Komanda(QStringLiteral("JaunsNoIezimetajiem"));
    ASSERT_TRUE(a && a->isEnabled());
    // Triggered first with no order marked. The command must answer with a message, so no dialog
    // handler has been registered yet.
    a->trigger();
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Nav atlasīts neviens pasūtījums !!!"));
    for (int i = 0; i < rw.rows(QStringLiteral("grdO_PASPAV")); ++i) {
        const QString nr = rw.cell(i, QStringLiteral("Pasūtījuma Nr."), QStringLiteral("grdO_PASPAV"));
        // Marking is separate from the current row: several orders can be marked at once, and it
        // is the marked ones that get merged.
        if (nr == QStringLiteral("PM-1") || nr == QStringLiteral("PM-2")) r->grdO_PASPAV->markRow(i);
    }
    klerks.inDialog([](testlib::Window& d) {
        ASSERT_TRUE(dynamic_cast<TPasutijumsNoIezimetajiem*>(d.widget()));
        EXPECT_EQ(testlib::clippedTexts(d.widget()), QStringList());
        EXPECT_FALSE(d.text(QStringLiteral("shKlients")).isEmpty());
        d.widget()->findChild<QCheckBox*>(QStringLiteral("chkKopetNodaluUz"))->setChecked(true);
        d.press(QStringLiteral("Veidot"));
    });
    a->trigger();
    // The merged order gets a number beginning with KOP-, and the highest ISN among such orders is
    // the newest. The check that follows stops the test if none was made.
    const int jauns =
        db::scalar<int>(c(), "SELECT MAX(ISN) FROM O_PASPAV WHERE NR_PAVADZ STARTING WITH 'KOP-'");
    ASSERT_GT(jauns, 0);
    // 5 + 5 = 10: the ordered quantities are added up, although neither line had anything
    // approved.
    EXPECT_DOUBLE_EQ(
        db::scalar<double>(c(), "SELECT SUM(DAUDZUMS) FROM O_PASPRC WHERE ISPASPAV=:H", {{"H", jauns}}), 10);
    // The source orders are kept, not deleted, and their comment names the order they were merged
    // into. Only the start of that number is compared.
    EXPECT_TRUE(db::scalar<QString>(c(), "SELECT KOMENTARS FROM O_PASPAV WHERE ISN=:H", {{"H", galva(r2)}})
                    .startsWith(QStringLiteral("Apvienots uz KOP-PM-")));
    // The other source order now has department 2, the department both orders were entered for, in
    // ISNODALAUZ.
    EXPECT_EQ(db::scalar<int>(c(), "SELECT ISNODALAUZ FROM O_PASPAV WHERE ISN=:H", {{"H", galva(r1)}}), 2);
    // the register stands on the new order
    EXPECT_EQ(PasutijumiDati->O_PAVADZ.field(u"ISN").asInt(), jauns);
}

// Supplier orders from the buyers' order lines of the month, from the register's hidden item.
TEST_F(KlerkaDiena, SupplierOrdersFromBuyersOrders) {
    pircejaPasutijums(c(), "PP-1", 0);
    // Links goods 2 to client 3 as the supplier, and the next update marks that client as one.
    // With both in place the buyer's line can be turned into an order to client 3.
    db::Query q(c(), "UPDATE N_KLPREC SET ISPRKLIENT = 3 WHERE ISN = 2");
    q.exec();
    db::Query p(c(), "UPDATE N_KLIENT SET PIEGADAT = 'T' WHERE ISN = 3");
    p.exec();
    c().shared().commitRetaining();
    DokumentuIzvade::AtskaisuKatalogs = tmp.path(); // as the session sets it at sign-in
    // A failed ASSERT returns from the test at once, so the folder, which is static and outlives
    // the test, is cleared by a guard rather than by a last statement.
    const auto bezMapes = qScopeGuard([] { DokumentuIzvade::AtskaisuKatalogs.clear(); });
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    // the item is hidden in the menu (a hidden action reports itself disabled), yet it runs
    QAction* a = r->Komanda(QStringLiteral("PasutijumsPiegadatajiem"));
    ASSERT_TRUE(a && !a->isVisible());
    klerks.inDialog([this](testlib::Window& d) {
        ASSERT_TRUE(dynamic_cast<TPasutPiegadat*>(d.widget()));
        EXPECT_TRUE(
            testlib::disabledCommands(d.widget()).contains(QStringLiteral("Apstiprināt pasūtījumus")));
        // The calculation comes before approval: it fills the grid and writes its result to a file
        // in the reports folder, and until then the approve command is disabled.
        d.press(QStringLiteral("Pārrēķināt"));
        ASSERT_GE(d.rows(QStringLiteral("grdPasutPiegadat")), 1);
        EXPECT_TRUE(QFile::exists(tmp.file(QStringLiteral("PasutPiegadatPasutijumi.cds"))));
        EXPECT_EQ(testlib::clippedTexts(d.widget()), QStringList());
        d.press(QStringLiteral("Apstiprināt pasūtījumus"));
    });
    a->trigger();
    ASSERT_FALSE(klerks.shown().isEmpty());
    EXPECT_TRUE(klerks.shown().last().startsWith(QStringLiteral("Pasūtījums izveidots !!!")));
    // The created order is recognised by its fixed number, by client 3 and by PIEGADPIRCEJS 1, the
    // supplier kind. At least one is asked for rather than an exact count.
    EXPECT_GE(db::scalar<int>(
                  c(), "SELECT COUNT(*) FROM O_PASPAV WHERE NR_PAVADZ = 'AUTO PAS' AND ISKLIENT = 3 AND "
                       "PIEGADPIRCEJS = 1"),
              1);
}

// The order editor by goods: a supplier's group chosen, an approved quantity typed, the boxes follow,
// zeroed again; the departments tab and the department list.
TEST_F(KlerkaDiena, OrderEditorByGoodsAndDepartments) {
    const int rinda = pircejaPasutijums(c(), "PE-1", 6);
    const int grupa =
        int(db::insertReturning(c(), "INSERT INTO N_KLGRUP (GNOS) VALUES ('Piegādātāji') RETURNING ISN"));
    db::Query k(c(), "UPDATE N_KLIENT SET PIEGADAT = 'T', ISKLGRUPA = :G WHERE ISN = 3");
    k.setParam(u"G", grupa);
    k.exec();
    // Both goods get client 3 as supplier and 12 pieces to a pack. The pack size drives the
    // figures below: 6 pieces are 6 / 12 = 0.50 of a pack.
    db::Query p(c(), "UPDATE N_KLPREC SET ISPRKLIENT = 3, SKKASTE = 12 WHERE ISN IN (2, 3)");
    p.exec();
    // Adds goods 3 to the same order by copying the header's ISN from the first line, so that the
    // editor has two goods to walk through.
    db::Query otra(c(),
                   "INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, ATKR_DAUDZ, CENA) "
                   "SELECT ISPASPAV, 3, 1, 1, 0, 1 FROM O_PASPRC WHERE ISN = :I");
    otra.setParam(u"I", rinda);
    otra.exec();
    c().shared().commitRetaining();
    // Reads the database anew on each call, so the checks see what was stored and not merely what
    // the grid shows.
    const auto apstiprinats = [&] {
        return db::scalar<double>(c(), "SELECT APSTIPRIN_DAUDZ FROM O_PASPRC WHERE ISN=:I", {{"I", rinda}});
    };

    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    QAction* a = r->Komanda(QStringLiteral("LabotNodPieg"));
    ASSERT_TRUE(a && a->isEnabled());
    a->trigger();
    QApplication::processEvents();
    TPasutEditVirsel* e = PasutEditVirsel;
    ASSERT_TRUE(e && e->isVisible());
    testlib::Window ew = klerks.on(e);
    // nothing chosen yet: nothing to walk
    EXPECT_TRUE(testlib::disabledCommands(e).contains(QStringLiteral(">")));
    // Choosing the group loads the goods of its suppliers. Client 3 is in the group and supplies
    // goods 2 and 3, hence 1 of 2.
    ew.select(QStringLiteral("cmbKlientuGrupa"), QStringLiteral("Piegādātāji"));
    EXPECT_EQ(ew.text(QStringLiteral("shPointer")), QStringLiteral("Zovade 1 no 2"));
    // walking the goods: the last has no next, the first no previous; the choice list picks one
    const QString pirma = ew.text(QStringLiteral("shArtikuls"));
    ew.press(QStringLiteral("btNext"));
    EXPECT_EQ(ew.text(QStringLiteral("shPointer")), QStringLiteral("Zovade 2 no 2"));
    EXPECT_TRUE(testlib::disabledCommands(e).contains(QStringLiteral(">")));
    klerks.inDialog([](testlib::Window& d) {
        EXPECT_EQ(d.rows(QStringLiteral("grdPrece")), 2);
        d.clickRow(0, QStringLiteral("grdPrece"));
        d.press(QStringLiteral("Izvēlēties"));
    });
    ew.press(QStringLiteral("btPrece"));
    EXPECT_EQ(ew.text(QStringLiteral("shPointer")), QStringLiteral("Zovade 1 no 2"));
    EXPECT_EQ(ew.text(QStringLiteral("shArtikuls")), pirma);
    EXPECT_TRUE(testlib::disabledCommands(e).contains(QStringLiteral("<")));
    // The order of the two goods is not assumed. If goods 2 is not the first, it must be the
    // second, so a single step reaches it.
    if (e->Preces()[0].ISPRECE != 2) ew.press(QStringLiteral("btNext"));
    // The department's row is recognised by the 6 approved when the order was seeded.
    const int nod = ew.findRow(QStringLiteral("6.000"), QStringLiteral("grdPasutEditPrece"));
    ASSERT_GE(nod, 0);
    EXPECT_EQ(ew.cell(nod, QStringLiteral("Iepak."), QStringLiteral("grdPasutEditPrece")),
              QStringLiteral("0.50"));
    EXPECT_EQ(ew.cell(nod, QStringLiteral("Koriģ.daudzums"), QStringLiteral("grdPasutEditPrece")),
              QStringLiteral("0.00"));
    EXPECT_EQ(testlib::clippedTexts(e), QStringList());
    EXPECT_TRUE(testlib::enabledCommands(e).contains(QStringLiteral("Nepasūtītās zovade")));

    // the grid's cell is typed into through its item: the kit types into fields, not table cells
    e->grdPasutEditPrece->item(nod, 2)->setText(QStringLiteral("18"));
    EXPECT_DOUBLE_EQ(apstiprinats(), 18);
    // Looked up again by its new quantity, because the old row index need not hold after the
    // change.
    const int nod2 = ew.findRow(QStringLiteral("18.000"), QStringLiteral("grdPasutEditPrece"));
    ASSERT_GE(nod2, 0);
    // The corrected quantity is in whole packs: 18 / 12 = 1.5 becomes 2 packs, so 24, while the
    // earlier 6 / 12 = 0.5 gave 0. Both results fit rounding halves to the even number.
    EXPECT_EQ(ew.cell(nod2, QStringLiteral("Koriģ.daudzums"), QStringLiteral("grdPasutEditPrece")),
              QStringLiteral("24.00"));
    e->grdPasutEditPrece->item(nod2, 2)->setText(QStringLiteral("abc"));
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Daudzums nav skaitlis !!!"));
    EXPECT_DOUBLE_EQ(apstiprinats(), 18);

    // Zeroing the approved quantity asks for confirmation first, so the Yes is queued before the
    // press.
    klerks.answer(ui::Yes);
    ew.press(QStringLiteral("Dzēst apstiprināto"));
    EXPECT_DOUBLE_EQ(apstiprinats(), 0);

    // the departments tab: the department has only a buyer's order, so its goods grid stays empty
    e->pgDati->setCurrentIndex(1);
    QApplication::processEvents();
    // The first nine characters cover the position and the space after it, so Nodaļa 10 would not
    // match, and the total number of departments does not matter.
    EXPECT_EQ(ew.text(QStringLiteral("shNod_Pointer")).left(9), QStringLiteral("Nodaļa 1 "));
    EXPECT_EQ(ew.rows(QStringLiteral("grdPasutEditNodalas")), 0);

    // the department list: checking none leaves every department shown
    klerks.inDialog([](testlib::Window& d) {
        EXPECT_GT(d.widget()->findChild<QListWidget*>(QStringLiteral("chkAtlasNodalas"))->count(), 0);
        d.press(QStringLiteral("Aizvērt"));
    });
    QAction* saraksts = nullptr;
    for (QAction* x : e->findChildren<QAction*>())
        if (x->objectName() == QStringLiteral("Nodausaraksts1")) saraksts = x;
    ASSERT_TRUE(saraksts);
    saraksts->trigger();
    // An empty list of chosen departments means no restriction, so closing the dialog without a
    // tick must leave it empty.
    EXPECT_TRUE(e->Saraksts.isEmpty());
    e->close();
}

// A supplier's order compared with its receiving waybill: the waybill opens in the receiving register.
TEST_F(KlerkaDiena, SupplierOrderComparedWithItsReceivingWaybill) {
    const auto izpildit = [this](const char* sql, const db::Params& p = {}) {
        db::Query q(c(), QString::fromUtf8(sql));
        q.setParams(p);
        q.exec();
    };
    // Client 2 is the supplier in this test, so its buyer flag is switched off.
    izpildit("UPDATE N_KLIENT SET PIRCEJS = 'F' WHERE ISN = 2");
    // The header is written here directly because the helper above makes only buyers' orders;
    // PIEGADPIRCEJS 1 makes this one a supplier's.
    const int h = int(db::insertReturning(c(),
                                          "INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, ISKLIENT, ISNODALA, "
                                          "ISAGENTS, ISAPMAKSVEIDS, PIEGADPIRCEJS, "
                                          "NELEGALIZ) VALUES ('PS-1', :D, 2, 2, 2, 1, 1, 'F') RETURNING ISN",
                                          {{"D", QDate::currentDate()}}));
    izpildit("INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, ATKR_DAUDZ, CENA) VALUES "
             "(:H, 2, "
             "10, 10, 0, 0.8)",
             {{"H", h}});
    const int w = int(db::insertReturning(c(),
                                          "INSERT INTO O_PAVADZ (NR_PAVADZ, DAT_SANEM, DAT_PAVADZ, ISKLIENT, "
                                          "ISNODALA, ISAGENTS, NELEGALIZ) VALUES "
                                          "('RC-1', :D, :D, 2, 2, 2, 'F') RETURNING ISN",
                                          {{"D", QDate::currentDate()}}));
    // 8 received against 10 ordered. Receipts are kept in O_PAVADZ and O_PRECE, apart from the
    // O_PAVOUT and O_PRCOUT tables used for sales.
    izpildit("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA) VALUES (:W, 2, 8, 0.8)", {{"W", w}});
    c().shared().commitRetaining();

    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    testlib::Window rw = klerks.on(r);
    for (int i = 0; i < rw.rows(QStringLiteral("grdO_PASPAV")); ++i)
        if (rw.cell(i, QStringLiteral("Pasūtījuma Nr."), QStringLiteral("grdO_PASPAV")) ==
            QStringLiteral("PS-1"))
            rw.clickRow(i, QStringLiteral("grdO_PASPAV"));
    r->Komanda(QStringLiteral("PZSalidzinasana"))->trigger();
    QApplication::processEvents();
    TPasutPZSalidzinasana* s = PasutPZSalidzinasana;
    ASSERT_TRUE(s && s->isVisible());
    testlib::Window sw = klerks.on(s);
    EXPECT_EQ(sw.text(QStringLiteral("shSanemIzrText")), QStringLiteral("Saņemšanas pavadzīmes"));
    // Each ISN is paired with its own list. Orders and waybills come from different tables, so the
    // same number could occur in both and must not be looked for in the wrong one.
    for (auto [saraksts, isn] : {std::pair{s->PasutijumiList, h}, std::pair{s->PavadzimesList, w}})
        for (int i = 0; i < saraksts->count(); ++i)
            if (saraksts->item(i)->data(Qt::UserRole).toInt() == isn)
                saraksts->item(i)->setCheckState(Qt::Checked);
    ASSERT_EQ(sw.rows(QStringLiteral("grdPasutPZSalidzin")), 1);
    // The delivered column takes its 8 from the receiving waybill, not the 10 from the order.
    EXPECT_EQ(sw.cell(0, QStringLiteral("Saņemt/Piegādāts"), QStringLiteral("grdPasutPZSalidzin")),
              QStringLiteral("8.000"));
    sw.press(QStringLiteral("Pavadzīme"));
    // The same command led to the sales register for a buyer's order; for a supplier's order it
    // has to open the receiving register, on the page with the waybill's goods.
    To_pavadz* sanemsana = Geto_pavadz(nullptr, z->dati);
    ASSERT_TRUE(sanemsana->isVisible());
    EXPECT_EQ(sanemsana->Lapas->currentWidget(), sanemsana->tabPreces);
    EXPECT_EQ(klerks.on(sanemsana).rows(QStringLiteral("grdO_PRECE")), 1);
    sanemsana->close();
    s->close();
}
