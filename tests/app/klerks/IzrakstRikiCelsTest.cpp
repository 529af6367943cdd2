/*
 * Runs the sales register's menu commands that make waybills, invoices and an e-invoice file, then
 * checks the messages shown and the rows or file written. A test finds the menu action, prepares
 * the clerk's part with klerks.inDialog or klerks.chooseFile, and triggers the action last,
 * because the prepared steps must be waiting when the dialog opens. The checks after trigger()
 * count on the dialog being finished by then. Messages gather in klerks.shown() throughout a test,
 * so a later check looks at the last one or at the growing count. A leftover prepared answer fails
 * the test at its end.
 */
#include "KlerkaFixture.h"
#include "dialogs/AtlaseAtskForm.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "platform/db/Sql.h"
#include <QAction>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>

// A pasted memory-file text from the sales register: an empty window says so, an unreadable record
// writes nothing, a good text makes its waybill, which the register then lists.
TEST_F(KlerkaDiena, SalesWaybillFromAPastedList) {
    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    QAction* a = testlib::WindowDriver::menuItem(
        r->findChild<QMenuBar*>(),
        {QStringLiteral("Operācijas"), QStringLiteral("Izrakstīt pavadzīmes no atmiņas")});
    ASSERT_TRUE(a && a->isEnabled());
    // The baseline for both refusals: it is compared only after the empty window and the
    // unreadable record have been tried, so a waybill header left by either one shows.
    const int bija = db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PAVOUT");
    // the kit types key by key; a pasted text is set as a paste sets it
    const auto ielikt = [](testlib::Window& d, const QString& teksts) {
        d.widget()->findChild<QPlainTextEdit*>(QStringLiteral("MailMemo"))->setPlainText(teksts);
    };
    klerks.inDialog([&](testlib::Window& d) {
        EXPECT_EQ(d.widget()->windowTitle(), QStringLiteral("Izrakstīt no atmiņas faila"));
        EXPECT_EQ(testlib::clippedTexts(d.widget()), QStringList());
        d.press(QStringLiteral("Veidot pavadzīmi"));
    });
    a->trigger();
    // The whole list is compared, so a second message would fail here as well.
    EXPECT_EQ(klerks.shown(), QStringList{"Nav iekopēta informācija logā, nav ko apstrādāt !!!"});

    klerks.inDialog([&](testlib::Window& d) {
        // The header fields end at the first #, goods records are parted by a semicolon, and a #
        // closes the text. The first record has six fields, the last of them empty; the second has
        // three. One bad record must stop the good one before it too, which is why the header
        // count has to stay as it was.
        ielikt(d, QStringLiteral("1,LV40003000005,Z-1,Skolai,#1,4750000000055,2,0,0,;1,4750000000055,2#"));
        d.press(QStringLiteral("Veidot pavadzīmi"));
    });
    a->trigger();
    EXPECT_EQ(klerks.shown().last(),
              QStringLiteral("Nevar nolasīt ierakstu \"1,4750000000055,2\": precei vajag sešus laukus"));
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PAVOUT"), bija);

    klerks.inDialog([&](testlib::Window& d) {
        // The line break falls inside the registration number, as wrapped text would bring it. The
        // query below finds client 6 only if the two halves are joined again. The semicolon after
        // "rinda" leaves nothing before the closing #, and that empty piece must not be refused as
        // a short record.
        ielikt(d, QStringLiteral("1,LV400030\n00005,Z-1,Skolai,#1,4750000000055,2,0,0,rinda;#"));
        d.press(QStringLiteral("Veidot pavadzīmi"));
    });
    a->trigger();
    // Still the two refusals: a waybill made from the text is not announced.
    EXPECT_EQ(klerks.shown().size(), 2);
    // One count covers header and line together: a wrong client, quantity or comment gives 0, and
    // a line written twice gives 2.
    EXPECT_EQ(db::scalar<int>(
                  c(), "SELECT COUNT(*) FROM O_PRCOUT L JOIN O_PAVOUT H ON H.ISN = L.ISPAVOUT WHERE "
                       "H.NR_PAVADZ = 'Z-1' AND H.ISKLIENT = 6 AND H.KOMENTARS = 'Skolai' AND L.ISPRECE "
                       "= 6 AND L.DAUDZUMS = 2 AND L.PRECKOMENT = 'rinda'"),
              1);
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

// The current waybill's e-invoice file: the folder asked once, the file named after the waybill.
TEST_F(KlerkaDiena, SalesWaybillAsMunicipalEInvoice) {
    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    QAction* a = testlib::WindowDriver::menuItem(
        r->findChild<QMenuBar*>(),
        {QStringLiteral("Imports/Eksports"), QStringLiteral("Eksports uz Lumbra E-rēķinu XML formātu")});
    ASSERT_TRUE(a && a->isEnabled());
    const QString mape = tmp.file(QStringLiteral("lumbra"));
    QDir().mkpath(mape);
    // One choice is prepared for two exports. Of the chosen path only the folder matters: the file
    // written takes the waybill's number, not "rekins".
    klerks.chooseFile(mape + QStringLiteral("/rekins.xml"));
    a->trigger();
    // Stops the test here if no message came, since first() below needs a list that is not empty.
    ASSERT_EQ(klerks.shown().size(), 1);
    const QString numurs =
        db::scalar<QString>(c(), QStringLiteral("SELECT NR_PAVADZ FROM O_PAVOUT WHERE ISN = :K"),
                            {{"K", r->Dati->TekosaPavadzime()}});
    const QString fails = QDir(mape).filePath(numurs + QStringLiteral(".xml"));
    // filePath joins with forward slashes, while the message shows the path in the platform's own
    // form, hence the conversion.
    EXPECT_EQ(klerks.shown().first(),
              QStringLiteral("Fails ") + QDir::toNativeSeparators(fails) + QStringLiteral(" izveidots"));
    QFile f(fails);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("<CustomerSet>"));
    a->trigger(); // the folder is kept: no second question
    // One message per export, so the second run did its work without a new folder choice.
    EXPECT_EQ(klerks.shown().size(), 2);
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

// A shared cost divided among the January buyers: the sum refused while empty, then one invoice each.
TEST_F(KlerkaDiena, InvoicesSplittingASum) {
    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    QAction* a = testlib::WindowDriver::menuItem(
        r->findChild<QMenuBar*>(),
        {QStringLiteral("Operācijas"), QStringLiteral("Automātiskie rēķini ar summas sadalīšanu")});
    ASSERT_TRUE(a && a->isEnabled());
    klerks.inDialog([&](testlib::Window& d) {
        EXPECT_EQ(testlib::clippedTexts(d.widget()), QStringList());
        // the kit cannot type into date pickers: the period is set and left as the picker does
        for (auto [vards, datums] :
             {std::pair{"dtDatNo", QDate(2026, 1, 1)}, std::pair{"dtDatLidz", QDate(2026, 1, 31)}}) {
            auto* e = d.widget()->findChild<QDateEdit*>(QLatin1String(vards));
            e->setDate(datums);
            // setDate alone does not emit editingFinished, so whatever waits for the field to be
            // left would not run without this line.
            emit e->editingFinished();
        }
        auto* saraksts = d.widget()->findChild<QListWidget*>(QStringLiteral("chkKlienti"));
        // A failed ASSERT inside the lambda leaves the lambda only: the remaining steps are
        // skipped and the test goes on after trigger().
        ASSERT_EQ(saraksts->count(), 2); // Kafejnīca Rīts and SIA Skola Plus
        d.press(QStringLiteral("Reverss"));
        d.type(QStringLiteral("shNemainDala"), QStringLiteral("SAD-"));
        d.select(QStringLiteral("cmbPrecuSaraksts"), QStringLiteral("Rudzu maize 800 g"));
        // Everything but the sum is filled in, so the refusal can only concern the sum. The dialog
        // stays open after it, and the same entries serve the second press.
        d.press(QStringLiteral("Veidot rēķinus"));
        EXPECT_EQ(klerks.shown().last(), QStringLiteral("Nav ievadīta sadalāmā summa !!!"));
        d.type(QStringLiteral("edSadalSumma"), QStringLiteral("100"));
        d.press(QStringLiteral("Veidot rēķinus"));
        EXPECT_EQ(klerks.shown().last(), QStringLiteral("Rēķini izveidoti"));
    });
    a->trigger();
    // Two buyers take the numbers 1 and 2 after the typed prefix. The query does not fix which
    // buyer gets which number.
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PAVOUT WHERE NR_PAVADZ IN ('SAD-1', 'SAD-2') AND "
                                   "ISKLIENT IN (5, 6)"),
              2);
    // Searching by prefix instead of by the two numbers means that a line on an unexpected third
    // SAD- invoice would be counted too.
    EXPECT_EQ(db::scalar<int>(c(),
                              "SELECT COUNT(*) FROM O_PRCOUT L JOIN O_PAVOUT H ON H.ISN = L.ISPAVOUT WHERE "
                              "H.NR_PAVADZ STARTING WITH 'SAD-' AND L.ISPRECE = 6"),
              2);
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

// Invoices of one goods item: refused without goods and without clients, then one for the chosen buyer.
TEST_F(KlerkaDiena, AutomaticInvoicesForChosenBuyers) {
    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    QAction* a = testlib::WindowDriver::menuItem(
        r->findChild<QMenuBar*>(),
        {QStringLiteral("Operācijas"), QStringLiteral("Automātiskā rēķinu izrakstīšana")});
    ASSERT_TRUE(a && a->isEnabled());
    klerks.inDialog([&](testlib::Window& d) {
        EXPECT_EQ(testlib::clippedTexts(d.widget()), QStringList());
        // Goods and clients are both missing at this point, and the message names the goods: that
        // check comes first. The clients are reported only once the goods are set.
        d.press(QStringLiteral("Veidot rēķinus"));
        EXPECT_EQ(klerks.shown().last(), QStringLiteral("Nav izvēlēta prece !!!"));
        d.type(QStringLiteral("shNemainDala"), QStringLiteral("AR-"));
        d.type(QStringLiteral("shArtikuls"), QStringLiteral("4750000000055"));
        // Typing the article alone has to select the goods in the list; the test never touches the
        // list itself.
        EXPECT_EQ(d.text(QStringLiteral("cmbPrecuSaraksts")), QStringLiteral("Rudzu maize 800 g"));
        d.press(QStringLiteral("Veidot rēķinus"));
        EXPECT_EQ(klerks.shown().last(), QStringLiteral("Nav atalsīti klienti !!!"));
        // the buyer as the shared selection dialog leaves it chosen (its grid is the dialog's own test)
        AtlaseAtsk1->KlientuNosacijumi(AtlasesIzvele{{6}, false, QStringLiteral("SIA Skola Plus")});
        d.press(QStringLiteral("Veidot rēķinus"));
        EXPECT_EQ(klerks.shown().last(), QStringLiteral("Rēķini izveidoti"));
    });
    a->trigger();
    // AtlaseAtsk1 is shared and keeps its choice after the dialog has closed. An empty choice is
    // put back so that buyer 6 does not carry over into later use.
    AtlaseAtsk1->KlientuNosacijumi(AtlasesIzvele{});
    // The quantity of 1 was never entered, so it is what the dialog gives by itself. The join
    // makes the count 1 only for a single line on AR-1.
    EXPECT_EQ(db::scalar<int>(c(),
                              "SELECT COUNT(*) FROM O_PAVOUT H JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN WHERE "
                              "H.NR_PAVADZ = 'AR-1' AND H.ISKLIENT = 6 AND L.ISPRECE = 6 AND L.DAUDZUMS = 1"),
              1);
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

// Recurring invoices from a client's template: March ticked, the list's rows all marked, invoices made.
TEST_F(KlerkaDiena, RecurringInvoicesFromATemplate) {
    // A template for client 6 with 2 pieces at 10, flagged for months 3 and 6. The test ticks
    // March, so the flag for month 3 is the one that brings the row into the list.
    db::insertReturning(c(),
                        "INSERT INTO O_AUTOREKINI (ISKLIENT, ISPRECE, DAUDZUMS, CENA, DAT_NO, MENESIS_3, "
                        "MENESIS_6) VALUES (6, 6, 2, 10, '01.01.2020', 1, 1) RETURNING ISN");
    // Committed before the register opens, as another transaction could not see the row otherwise.
    c().shared().commitRetaining();
    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    QAction* a = testlib::WindowDriver::menuItem(
        r->findChild<QMenuBar*>(),
        {QStringLiteral("Operācijas"), QStringLiteral("Automātiskie rēķini no klientu sagatavju tabulas")});
    ASSERT_TRUE(a && a->isEnabled());
    klerks.inDialog([&](testlib::Window& d) {
        EXPECT_EQ(testlib::clippedTexts(d.widget()), QStringList());
        // Pressed before a month is ticked, so no row is marked and the command has to refuse.
        d.press(QStringLiteral("Veidot rēķinus"));
        EXPECT_EQ(klerks.shown().last(), QStringLiteral("Nav iezīmēti ieraksti, kam veidot rēķinus !!!"));
        d.tick(QStringLiteral("Marts"), true);
        auto* g = d.widget()->findChild<QTableWidget*>(QStringLiteral("grdAutoRekini"));
        ASSERT_EQ(g->rowCount(), 1);
        // 2 pieces at 10 give 20.00.
        EXPECT_EQ(d.text(QStringLiteral("shKopSumma")), QStringLiteral("20.00"));
        // the grid's pop-up item, triggered as the kit triggers pop-up items
        g->findChild<QAction*>(QStringLiteral("Iezmtvisaspavadzmes1"))->trigger();
        d.type(QStringLiteral("shNemainDala"), QStringLiteral("SAG-"));
        d.press(QStringLiteral("Veidot rēķinus"));
        EXPECT_EQ(klerks.shown().last(), QStringLiteral("Rēķini izveidoti"));
    });
    a->trigger();
    // Quantity and price were not typed in the dialog: 2 and 10 must have come from the template
    // row.
    EXPECT_EQ(db::scalar<int>(c(),
                              "SELECT COUNT(*) FROM O_PAVOUT H JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN WHERE "
                              "H.NR_PAVADZ = 'SAG-1' AND H.ISKLIENT = 6 AND L.DAUDZUMS = 2 AND L.CENA = 10"),
              1);
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}
