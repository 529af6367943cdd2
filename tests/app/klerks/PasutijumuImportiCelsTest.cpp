/*
 * Drives the order register as a clerk would and checks two workbook imports and one workbook
 * export end to end. Input is prepared first, as database rows, as a workbook in the fixture's
 * temporary folder, or as both; then TPasutijumi is opened through the main menu. Answers to file
 * choices, pick lists and dialogs are queued on klerks before the command that asks for them, so
 * the order of those calls matters. Results are then checked in the messages shown, the tables,
 * the list on screen and the written file, and each test ends by requiring that no queued answer
 * is left over.
 */
#include "KlerkaFixture.h"
#include "documents/pasutijumi/PasutijumiFiltrsForm.h"
#include "documents/pasutijumi/PasutijumiForm.h"
#include "platform/db/Sql.h"
#include "platform/office/SheetReader.h"
#include "platform/office/XlsxWriter.h"
#include "tests/common/rakstitaji/PrecuAizstajejs.h"
#include <QDir>

namespace {

// Both captions serve as lookup keys for the pop-up helpers, so they have to match the menu text
// letter for letter.
const QString virselVienums = QStringLiteral("Pasūtījumu imports no Virsel XLS faila");
const QString pemblorVienums = QStringLiteral("Pasūtījumu imports no Pemblor XLSX faila");

// The Virsel department matrix through the order list's pop-up menu: the current order is the template, one
// copy per department column, the workbook's path kept for the next run and the list narrowed to the
// template's day and client; the item is grey while a new order is entered, the e-shop item only then.
TEST_F(KlerkaDiena, VirselDepartmentMatrixCopiesTheCurrentOrder) {
    // The template has no lines of its own, so any line found later under a copy was made by the
    // import. Its client 5 should reappear in the copies, while its department 2 should give way
    // to the one in the workbook column.
    db::insertReturning(
        c(),
        "INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, DAT_PIEGADE, ISKLIENT, ISNODALA, ISAGENTS, "
        "ISAPMAKSVEIDS, PIEGADPIRCEJS, NELEGALIZ, ATKR_FLAG) VALUES ('VIR', :D, :D, 5, 2, 2, 1, 2, "
        "'F', 0) RETURNING ISN",
        {{"D", QDate::currentDate()}});
    c().shared().commitRetaining();
    const QString fails = tmp.file(QStringLiteral("virsel.xls"));
    {
        office::XlsxWriter x(fails);
        ASSERT_TRUE(x.addSheet(QStringLiteral("Sheet1")));
        x.writeRow({QStringLiteral("Virsel")});
        x.writeRow({});
        x.writeRow(
            {QVariant(), QStringLiteral("Artikuls"), QStringLiteral("Nosaukums"), QStringLiteral("Rīga")});
        // Department numbers sit above the quantities: the last column reads 4 here and 2 in the
        // article row, which must become order VIR-2 for department 4 with quantity 2.
        x.writeRow({QVariant(), QVariant(), QVariant(), 3, 4});
        // the article as the spreadsheet typed it: a number in a column of texts
        x.writeRow({QVariant(), 4750000000017.0, QStringLiteral("Piens"), 6, 2});
        ASSERT_TRUE(x.close());
    }
    testlib::PrecuAizstajejs precuAvots;
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    // The import copies whichever order is current, so the row has to be selected before the menu
    // item is used.
    w.clickRow(w.findRow(QStringLiteral("VIR"), QStringLiteral("grdO_PASPAV")),
               QStringLiteral("grdO_PASPAV"));
    EXPECT_EQ(testlib::clippedTexts(r), QStringList());
    EXPECT_TRUE(testlib::enabledPopupCommands(r->grdO_PASPAV).contains(virselVienums));
    EXPECT_TRUE(testlib::disabledPopupCommands(r->grdO_PASPAV).contains(pemblorVienums));
    EXPECT_TRUE(testlib::disabledCommands(r).contains(QStringLiteral("Saglabāt")));

    // a cancelled file dialog writes nothing
    klerks.chooseFile(QString());
    testlib::choosePopup(r->grdO_PASPAV, virselVienums);
    QApplication::processEvents();
    EXPECT_EQ(klerks.shown(), QStringList());
    // The hyphen in the prefix keeps the template VIR itself out of the count.
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PASPAV WHERE NR_PAVADZ STARTING 'VIR-'"), 0);

    klerks.chooseFile(fails);
    testlib::choosePopup(r->grdO_PASPAV, virselVienums);
    QApplication::processEvents();
    // The cancelled run left no message, so the list can be compared whole without clearing it
    // first.
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Imports no XLS faila pabeigts !!!")});
    // Two joined rows mean one line for each copy. Goods 2 is the item whose article is
    // 4750000000017, so this also proves that the numeric cell was matched to a text article.
    EXPECT_EQ(db::scalar<int>(c(),
                              "SELECT COUNT(*) FROM O_PASPRC L JOIN O_PASPAV H ON H.ISN = L.ISPASPAV WHERE "
                              "H.NR_PAVADZ IN ('VIR-1', 'VIR-2') AND H.ISKLIENT = 5 AND L.ISPRECE = 2"),
              2);
    EXPECT_EQ(db::scalar<double>(c(),
                                 "SELECT L.DAUDZUMS FROM O_PASPRC L JOIN O_PASPAV H ON H.ISN = L.ISPASPAV "
                                 "WHERE H.NR_PAVADZ = 'VIR-2' AND H.ISNODALA = 4"),
              2.0);
    EXPECT_GE(w.findRow(QStringLiteral("VIR-1"), QStringLiteral("grdO_PASPAV")), 0);
    EXPECT_GE(w.findRow(QStringLiteral("VIR-2"), QStringLiteral("grdO_PASPAV")), 0);
    reg::RegKey k;
    ASSERT_TRUE(k.openKey(reg::root() + QStringLiteral("\\PasutijumiOrder"), false));
    // The path is unique to this run's temporary folder, so finding it here shows that the import
    // stored it.
    EXPECT_EQ(k.readString(QStringLiteral("Virsel_XLS")), fails);

    // Entering a new order swaps the two items: the matrix import needs an existing order as
    // template, the e-shop import needs an order being entered.
    w.press(QStringLiteral("BtNew"));
    EXPECT_TRUE(testlib::disabledPopupCommands(r->grdO_PASPAV).contains(virselVienums));
    EXPECT_TRUE(testlib::enabledPopupCommands(r->grdO_PASPAV).contains(pemblorVienums));
    // A leftover answer would mean that some window expected above never asked for it.
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

// The Pemblor e-shop workbook from a new order's department and agent: without a department chosen the
// clerk is told and the new order stays; with them, one order per buyer, the new order dropped and the list
// showing the imported orders.
TEST_F(KlerkaDiena, PemblorOrdersFromTheNewOrdersDepartmentAndAgent) {
    const QString fails = tmp.file(QStringLiteral("Pemblor_2026.xlsx"));
    {
        office::XlsxWriter x(fails);
        ASSERT_TRUE(x.addSheet(QStringLiteral("Sheet1")));
        x.writeRow({QStringLiteral("VĀRDS, UZVĀRDS"), QStringLiteral("N.PK."), QString(), QString(),
                    QStringLiteral("Artikuls"), QStringLiteral("Nosaukums"), QStringLiteral("Cena")});
        // The buyers are deliberately not in alphabetical order here: Ilze comes first in the
        // sheet but receives the second order number.
        x.writeRow({QStringLiteral("Ilze Kalna"), 1, QVariant(), QStringLiteral("m"), QStringLiteral("K-1"),
                    QStringLiteral("Krekls"), 12.1});
        x.writeRow({QStringLiteral("Artis Liepa"), 2, QVariant(), QVariant(), QStringLiteral("K-2"),
                    QStringLiteral("Cepure"), 6.05});
        ASSERT_TRUE(x.close());
    }
    testlib::PrecuAizstajejs precuAvots;
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    w.press(QStringLiteral("BtNew"));
    EXPECT_EQ(testlib::clippedTexts(r), QStringList());
    EXPECT_TRUE(testlib::enabledCommands(r).contains(QStringLiteral("Saglabāt")));
    // No file is queued yet, because the missing department is expected to stop the command first.
    testlib::choosePopup(r->grdO_PASPAV, pemblorVienums);
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Nav izvēlēta nodaļa !!!")});
    EXPECT_EQ(PasutijumiDati->O_PAVADZ.state(), db::DataSet::State::Insert);

    // Drops the refusal, so that the later comparison sees only the message of the successful run.
    klerks.clearShown();
    // Each pick is queued just before the button that opens its list; swapping the pairs would
    // offer the agent's name to the department list.
    klerks.pick(QStringLiteral("Veikals Centrs"));
    w.press(QStringLiteral("BtNodala"));
    klerks.pick(QStringLiteral("Ēriks Ozols"));
    w.press(QStringLiteral("BtAgents"));
    klerks.chooseFile(fails);
    testlib::choosePopup(r->grdO_PASPAV, pemblorVienums);
    QApplication::processEvents();
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Imports no XLSX faila pabeigts !!!")});
    EXPECT_NE(PasutijumiDati->O_PAVADZ.state(), db::DataSet::State::Insert);
    // The inner joins leave out an order without lines or without a known client, so such an order
    // would show up as a missing entry in the comparison.
    db::Query q(c(),
                "SELECT H.NR_PAVADZ, K.GNOS, H.ISNODALA, H.ISAGENTS, COUNT(L.ISN) FROM O_PASPAV H JOIN "
                "N_KLIENT K ON K.ISN = H.ISKLIENT JOIN O_PASPRC L ON L.ISPASPAV = H.ISN WHERE H.NR_PAVADZ "
                "STARTING 'Pemblor' GROUP BY 1, 2, 3, 4 ORDER BY 1");
    QStringList pasutijumi;
    for (q.open(); !q.eof(); q.next())
        pasutijumi << QStringLiteral("%1|%2|%3|%4|%5")
                          .arg(q.field(0).asString(), q.field(1).asString())
                          .arg(q.field(2).asInt())
                          .arg(q.field(3).asInt())
                          .arg(q.field(4).asInt());
    // Numbers follow the buyers' names, not the sheet rows. Department 3 and agent 3 are the two
    // picks made above. Each order counts two lines although the workbook has one goods row per
    // buyer, so the import adds a further line itself.
    EXPECT_EQ(pasutijumi, (QStringList{"Pemblor001|Artis Liepa|3|3|2", "Pemblor002|Ilze Kalna|3|3|2"}));
    EXPECT_GE(w.findRow(QStringLiteral("Pemblor001"), QStringLiteral("grdO_PASPAV")), 0);
    EXPECT_GE(w.findRow(QStringLiteral("Pemblor002"), QStringLiteral("grdO_PASPAV")), 0);
    EXPECT_TRUE(testlib::disabledCommands(r).contains(QStringLiteral("Saglabāt")))
        << testlib::disabledCommands(r).join("|").toStdString();
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

// The Fimkor order list chosen from the reports menu after the clerk narrowed the list in the filter window:
// the workbook holds the lines of the listed order only, read back cell by cell.
TEST_F(KlerkaDiena, FimkorListOfTheFilteredOrdersFromTheReportsMenu) {
    // The text in kol is pasted into the statement as SQL, not bound, so it must hold four
    // literals in the order ISKLIENT_OTRS, ISMASINA, TRANSP_VEIDS, CAV_NR, with strings already
    // quoted. The date is fixed because the filter range and the expected cells depend on it.
    const auto pasutijums = [this](const QString& nr, const QString& kol) {
        return int(db::insertReturning(c(),
                                       "INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, DAT_PIEGADE, ISKLIENT, "
                                       "ISNODALA, ISAGENTS, ISAPMAKSVEIDS, "
                                       "PIEGADPIRCEJS, NELEGALIZ, ATKR_FLAG, ISKLIENT_OTRS, ISMASINA, "
                                       "TRANSP_VEIDS, CAV_NR) VALUES (:NR, :D, :D, "
                                       "5, 2, 2, 1, 2, 'F', 0, " +
                                           kol + ") RETURNING ISN",
                                       {{"NR", nr}, {"D", QDate(2026, 12, 14)}}));
    };
    // One quantity fills both the ordered and the confirmed column, and nothing is shipped yet.
    const auto rinda = [this](int h, int prece, double daudz, double cena) {
        db::insertReturning(
            c(),
            "INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, ATKR_DAUDZ, CENA, "
            "ATLAIDE, NODOKLIS) VALUES (:H, :P, :Q, :Q, 0, :C, 0, 21) RETURNING ISN",
            {{"H", h}, {"P", prece}, {"Q", daudz}, {"C", cena}});
    };
    const int h = pasutijums("FK-1", "3, 2, 1, 'CAV-9'");
    rinda(h, 2, 4, 1.25);
    rinda(h, 3, 2, 0.5);
    // FK-2 shares the date and client of FK-1, so only the number typed in the filter can keep it
    // out. If it slipped through, its line of 9 at 9 would add a third row to the workbook.
    rinda(pasutijums("FK-2", "NULL, NULL, 0, NULL"), 2, 9, 9);
    c().shared().commitRetaining();

    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    // Queued now and run when "Atlasīt" opens the filter window. A failed ASSERT inside leaves
    // only this lambda, so the test itself carries on after it.
    klerks.inDialog([](testlib::Window& f) {
        ASSERT_TRUE(dynamic_cast<TPasutijumiFiltrs*>(f.widget()));
        EXPECT_EQ(testlib::clippedTexts(f.widget()), QStringList());
        EXPECT_EQ(testlib::disabledCommands(f.widget()), QStringList());
        auto* no = f.widget()->findChild<QDateTimeEdit*>(QStringLiteral("DatumsNo"));
        auto* lidz = f.widget()->findChild<QDateTimeEdit*>(QStringLiteral("DatumsLidz"));
        ASSERT_TRUE(no && lidz);
        // The range has to include 14.12.2026, the date given to both orders.
        no->setDate(QDate(2026, 12, 1));
        lidz->setDate(QDate(2026, 12, 31));
        f.type(QStringLiteral("NrPavadz"), QStringLiteral("FK-1"));
        f.press(QStringLiteral("btAtlasit"));
    });
    w.press(QStringLiteral("Atlasīt"));
    EXPECT_EQ(w.rows(QStringLiteral("grdO_PASPAV")), 1);
    QAction* x = testlib::WindowDriver::menuItem(
        r->MainMenu1,
        {QStringLiteral("Atskaites"), QStringLiteral("Pasūtījumu sarakts XLS formātā (Fimkor)")});
    ASSERT_TRUE(x && x->isEnabled());
    const QString xlsx = tmp.file(QStringLiteral("PasutijumuSarakstsFimkor.XLSX"));
    klerks.chooseFile(xlsx);
    x->trigger();
    QApplication::processEvents();
    // The message shows the path with the platform's separators, so the expected text is converted
    // in the same way.
    EXPECT_EQ(klerks.shown(),
              QStringList{QStringLiteral("Izveidots fails ") + QDir::toNativeSeparators(xlsx)});
    office::SheetTable t;
    QString kluda;
    ASSERT_TRUE(office::SheetReader::readSheet(xlsx, {}, t, &kluda)) << kluda.toStdString();
    // The eleventh cell is price times quantity with the 21 tax left out: 1.25 * 4 = 5 and 0.5 * 2
    // = 1. The order's own fields repeat on both lines, and the lines come in the order they were
    // inserted.
    const QList<QStringList> gaidits = {
        {"14.12.2026", "FK-1", "Centrālā noliktava", "Kafejnīca Rīts", "Anna Kalniņa", "0", "Piegādes busiņš",
         "4750000000017", "1.25", "4", "5", "AS Maizes Nams", "1", "CAV-9"},
        {"14.12.2026", "FK-1", "Centrālā noliktava", "Kafejnīca Rīts", "Anna Kalniņa", "0", "Piegādes busiņš",
         "4750000000024", "0.5", "2", "1", "AS Maizes Nams", "1", "CAV-9"}};
    // Has to stop the test on a mismatch, since the loop below indexes gaidits by the row count of
    // the sheet read back.
    ASSERT_EQ(t.rows.size(), gaidits.size());
    // The bound 14 is the number of cells in each gaidits row; a new export column needs both
    // changed together.
    for (int i = 0; i < t.rows.size(); ++i)
        for (int k = 0; k < 14; ++k)
            EXPECT_EQ(t.rows[i].value(k).toString(), gaidits[i][k])
                << i << " " << t.fieldNames.value(k).toStdString();
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

} // namespace
