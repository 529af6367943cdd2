/*
 * Works the export and order import windows through the program's menu, pressing buttons and
 * answering dialogs as a clerk would. Answers for file and selection dialogs are prepared before
 * the press that opens them, and messages are read from the clerk's list afterwards. Results are
 * checked outside the windows, in the written DBF file or in the order tables. The last test also
 * calls the import directly, past its grey button.
 */
#include "dialogs/AtlaseAtskForm.h"
#include "exchange/brenvo/BrenvoExpForm.h"
#include "exchange/brenvo/BrenvoImports.h"
#include "exchange/brenvo/BrenvoPasutImpForm.h"
#include "platform/db/Sql.h"
#include "platform/office/DbfFile.h"
#include "tests/app/klerks/KlerkaFixture.h"

#include <QDateEdit>
#include <QFile>
#include <QComboBox>
#include <QCoreApplication>
#include <QTest>
#include <QTreeWidget>
#include <QLineEdit>
#include <QListWidget>

// From the menu on the demonstration firm's month: the missing path refused, the path chosen through
// the dialog, the export writing the month's movements, the article filter narrowing them.
TEST_F(KlerkaDiena, BrenvoExportFromItsMenuEntry) {
    DemoDiena();
    auto* h = Atvert<TBrenvoExp>({QStringLiteral("Serviss"), QStringLiteral("Datu eksports un imports"),
                                  QStringLiteral("Uz BRENVO PASUT.DBF failu")});
    // Stops here if the menu entry did not open the window, since everything below uses the
    // pointer.
    ASSERT_TRUE(h);
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());
    EXPECT_EQ(h->DatumsLidz->date(), h->DatumsNo->date().addMonths(1));
    testlib::Window w = klerks.on(h);
    w.press(QStringLiteral("btExport"));
    EXPECT_EQ(klerks.shown().value(0), QStringLiteral("Nav ievadīts PASUT.DBF novietošanas katalogs !!!"));
    const QString fails = tmp.file(QStringLiteral("PASUT.DBF"));
    // The name is chosen without an ending, and the window must show it as PASUT.DBF. The choice
    // is queued first because the file dialog runs inside the press.
    klerks.chooseFile(tmp.file(QStringLiteral("PASUT")));
    w.press(QStringLiteral("BitBtn1"));
    EXPECT_EQ(h->shPasutDBFDir->text(), fails);
    // Removes the message about the missing path, so the empty list expected after the export
    // speaks for that export alone.
    klerks.clearShown();
    w.press(QStringLiteral("btExport"));
    EXPECT_EQ(klerks.shown(), QStringList());
    office::DbfTable t;
    ASSERT_TRUE(office::DbfFile::read(fails, t));
    // The count without a filter is the measure for the two narrower exports below.
    const qsizetype visas = t.records.size();
    EXPECT_GT(visas, 0);
    ASSERT_EQ(t.fields.size(), 10);
    EXPECT_EQ(t.fields[9].name, QStringLiteral("RINDA"));
    // The running number in the last of the ten columns starts from 0, not 1.
    EXPECT_EQ(t.records[0][9].toInt(), 0);
    // one department chosen in the selection dialog, which offers its departments page alone
    const QString nodala = db::scalar<QString>(
        c(), QStringLiteral("SELECT FIRST 1 N.GNOS FROM O_PAVOUT H JOIN N_DEPART N ON N.ISN = H.ISNODALA WHERE "
                            "H.DATUMS >= :NO AND H.DATUMS < :LIDZ ORDER BY H.ISN"),
        {{QStringLiteral("NO"), QDateTime(h->DatumsNo->date(), QTime(0, 0))},
         {QStringLiteral("LIDZ"), QDateTime(h->DatumsLidz->date(), QTime(0, 0))}});
    // The department is taken from a sale inside the period, so the export narrowed to it is sure
    // to have a row. An empty name would match every entry of the tree.
    ASSERT_FALSE(nodala.isEmpty());
    // Only registers the steps; they run when btFiltrs opens the dialog further down. A failed
    // ASSERT inside leaves the lambda, not the whole test.
    klerks.inDialog([&](testlib::Window& d) {
        auto* a = dynamic_cast<TAtlaseAtsk*>(d.widget());
        ASSERT_TRUE(a);
        EXPECT_TRUE(a->LapaRedzama(a->Nodalas));
        EXPECT_FALSE(a->LapaRedzama(a->PrecuGrupas));
        EXPECT_EQ(testlib::clippedTexts(a), QStringList());
        a->Lappuses->setCurrentWidget(a->Nodalas);
        QCoreApplication::processEvents();
        a->IeladetNodaluKoku();
        auto* koks = a->treeNodalas;
        // An earlier selection would widen the filter, so it is cleared before the click.
        koks->clearSelection();
        // Departments may sit below other entries and their text may hold more than the name,
        // hence the recursive search by part of the text.
        const auto atrasts = koks->findItems(nodala, Qt::MatchRecursive | Qt::MatchContains);
        ASSERT_FALSE(atrasts.isEmpty());
        // The click goes to a point of the visible area, so the entry has to be scrolled into view
        // before its rectangle is taken.
        koks->scrollToItem(atrasts.first());
        QTest::mouseClick(koks->viewport(), Qt::LeftButton, {}, koks->visualItemRect(atrasts.first()).center());
        d.press(QStringLiteral("btClose"));
    });
    w.press(QStringLiteral("btFiltrs"));
    w.press(QStringLiteral("btExport"));
    office::DbfTable viena;
    ASSERT_TRUE(office::DbfFile::read(fails, viena));
    EXPECT_GT(viena.records.size(), 0);
    // Equal counts are allowed: the month's movements may all belong to the chosen department.
    EXPECT_LE(viena.records.size(), visas);
    // An article that no goods have drops the receipts and sales. If there are no transfers
    // either, the export leaves no file, so the file is read only when it exists.
    w.type(QStringLiteral("shArtikuluFiltrs"), QStringLiteral("nav-tada-artikula"));
    w.press(QStringLiteral("btExport"));
    office::DbfTable t2;
    // transfers stay whatever the filter
    if (QFile::exists(fails)) {
        ASSERT_TRUE(office::DbfFile::read(fails, t2));
        // Strictly fewer, because at least the sale that gave the department is now left out.
        EXPECT_LT(t2.records.size(), visas);
    }
}

// The import from its menu entry: its three checks in order, then a day's file through the file dialog
// into the chosen department with the chosen driver, the log ending with the process's end.
TEST_F(KlerkaDiena, BrenvoOrderImportFromItsMenuEntry) {
    auto* h = Atvert<TBrenvoPasutImp>({QStringLiteral("Serviss"), QStringLiteral("Datu eksports un imports"),
                                       QStringLiteral("No BRENVO pasūtījuma faila")});
    ASSERT_TRUE(h);
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());
    testlib::Window w = klerks.on(h);
    const QString fails = tmp.file(QStringLiteral("20260310_BRENVO.TXT"));
    {
        QFile f(fails);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // An order Z77 with a buyer and an article that the import has to create itself. The
        // buyer's name is checked below as 'Anna Liepa E55', put together from the two names and
        // the 55 of the first line.
        f.write(" Z77:Anna:Liepa:Iela:1:2222::55::ECO:\r\n -::::::24,2\r\n -:JAUNS-1:Jauna prece:gab:2:\r\n");
    }
    // Each press stops at the first thing missing, and the messages are not cleared in between.
    // Positions 0, 1 and 2 therefore prove both the order of the checks and that nothing else was
    // shown.
    w.press(QStringLiteral("btImports"));
    EXPECT_EQ(klerks.shown().value(0), QStringLiteral("Nav ievadīts, kur atrodas Pasūtījuma infromācijas fails !!!"));
    klerks.chooseFile(fails);
    w.press(QStringLiteral("BitBtn1"));
    EXPECT_EQ(h->shPasutijumiDir->text(), fails);
    w.press(QStringLiteral("btImports"));
    EXPECT_EQ(klerks.shown().value(1), QStringLiteral("Nav izvēlēta nodaļa, kurā importēt datus !!!"));
    w.select(QStringLiteral("cmbNodalas"), h->cmbNodalas->itemText(1));
    w.press(QStringLiteral("btImports"));
    EXPECT_EQ(klerks.shown().value(2), QStringLiteral("Nav izvēlēts šoferis, kuru ievietot pasūtījumos !!!"));
    // Entry 1 is chosen next, so the list must hold at least two; otherwise the demonstration data
    // has no driver to pick.
    ASSERT_GT(h->cmbSoferis->count(), 1);
    w.select(QStringLiteral("cmbSoferis"), h->cmbSoferis->itemText(1));
    w.press(QStringLiteral("btImports"));
    EXPECT_EQ(h->ListProcess->item(h->ListProcess->count() - 1)->text(), QStringLiteral("Process pabeigts"));
    // The department and driver are compared with the keys behind the chosen entries, so the order
    // must carry what was picked, not just any value. A count of exactly 1 also rules out a
    // doubled order.
    EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_PASPAV H JOIN N_KLIENT K ON K.ISN = H.ISKLIENT "
                                                  "WHERE H.NR_PAVADZ = 'Z77' AND K.GNOS = 'Anna Liepa E55' AND H.ISNODALA = "
                                                  ":N AND H.ISMASINA = :M"),
                              {{QStringLiteral("N"), h->cmbNodalas->currentData().toInt()},
                               {QStringLiteral("M"), h->cmbSoferis->currentData().toInt()}}),
              1);
}

// A user who may only look at orders, clients and goods imports nothing from the day's file: the
// import, which makes orders and the buyers and goods it does not know, is grey and refuses him itself.
TEST_F(KlerkaDiena, BrenvoOrderImportIsGreyForAViewer) {
    // The viewer is signed in before the window opens, because the state of its buttons is checked
    // as soon as it appears.
    Galvenais(QStringLiteral("SKATITAJS"), QStringLiteral("00_TFFF01_TFFF17_TFFF74_TFFF"));
    auto* h = Atvert<TBrenvoPasutImp>({QStringLiteral("Serviss"), QStringLiteral("Datu eksports un imports"),
                                       QStringLiteral("No BRENVO pasūtījuma faila")});
    ASSERT_TRUE(h);
    // The list must hold the import button and nothing else: the viewer can still use the window's
    // other commands.
    EXPECT_EQ(testlib::disabledCommands(h), QStringList{QStringLiteral("Importēt")});
    const QString fails = tmp.file(QStringLiteral("20260310_BRENVO.TXT"));
    {
        QFile f(fails);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(" Z77:Anna:Liepa:Iela:1:2222::55::ECO:\r\n -::::::24,2\r\n -:JAUNS-1:Jauna prece:gab:2:\r\n");
    }
    // A grey button cannot be pressed, so the import is called directly with the file, department
    // and driver filled in, to show that it checks the user's rights itself.
    BrenvoImportaDarbs d;
    d.fails = fails;
    d.nodala = 2;
    d.soferis = 1;
    EXPECT_THROW(BrenvoImportet(
                     c(), z->dati.LietotajaDati(), z->dati.FirmasDati(), d, [](const QString&) {},
                     [](const QString&) {}),
                 core::Error);
    // Counted after the exception, so an order written before the refusal would be found here.
    EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_PASPAV WHERE NR_PAVADZ = 'Z77'")),
              0);
}
