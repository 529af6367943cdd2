/*
 * Works through the goods transfer register as a clerk does: entering, editing, searching,
 * selling, printing, importing and exporting transfers. Tests seed headers in O_PARPAV and lines
 * in O_PARPRC, commit them, rebuild the stock table O_TEKATLIK where stock matters, and only then
 * open the register from its menu. A dialog handler, answer, pick or file choice is queued before
 * the command that opens the window it is for. Results are checked both on the screen and in the
 * database, and stock is compared with a figure taken beforehand, not with fixed numbers.
 */
#include "Klasifikatori/preces/IzrakstSarakstsForm.h"
#include "Klasifikatori/preces/MemoryZovadeForm.h"
#include "KlerkaFixture.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/output/Dizainers.h"
#include "common/output/Excelexport.h"
#include "common/output/PavadzimesXlsx.h"
#include "common/stock/TekAtlikumi.h"
#include "documents/izrakstisana/importi/UzDisketesForm.h"
#include "documents/parvietosana/ParvietosanaForm.h"
#include "documents/parvietosana/druka/PrParvAkcizesForm.h"
#include "documents/parvietosana/druka/PrParvietPZForm.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/MemTable.h"
#include "platform/db/Sql.h"
#include "platform/office/XlsxWriter.h"
#include "platform/report/Preview.h"
#include "platform/ui/Grid.h"
#include "sesija/Vaicajumi.h"
#include "tests/testlib/DrukaFaila.h"
#include "tests/testlib/ReportTexts.h"
#include "tests/testlib/SakumaMape.h"
#include "tests/testlib/StandIn.h"
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <tuple>

namespace {

double pcAtlikums(db::Connection& c, int prece, int nodala) {
    return db::scalar<double>(
        c, QStringLiteral("SELECT SUM(ATLIKUMS) FROM O_TEKATLIK WHERE ISPRECE=:P AND ISNODALA=:N"),
        {{"P", prece}, {"N", nodala}}, 0.0);
}

// A transfer from the central warehouse to the centre shop dated now; its key.
int pcParvietojums(db::Connection& c, const QString& nr, int pavout = 0) {
    // The departments are fixed: 2 sends and 3 receives. A pavout other than 0 makes the transfer
    // count as already sold. Nothing is committed here; the caller does that, usually through
    // pcParrekinat once the lines are in as well.
    return int(db::insertReturning(
        c,
        QStringLiteral(
            "INSERT INTO O_PARPAV (NR_PAVADZ, DATUMS, ISNODALANO, ISNODALAUZ, NELEGALIZ, ISPAVOUT) "
            "VALUES (:NR, CAST('NOW' AS TIMESTAMP), 2, 3, 'F', :P) RETURNING ISN"),
        {{"NR", nr}, {"P", pavout}}));
}

// A line of the transfer at purchase price 1.2 and sale price 1.5 without VAT; its key.
qint64 pcRinda(db::Connection& c, int t, int prece, double daudzums) {
    // Only the article and the quantity vary, so tests can work out sums from the fixed prices.
    // Like the header, the line stays uncommitted until the caller commits. Its key is returned
    // because several lines may hold the same article and can then be told apart by nothing else.
    return db::insertReturning(
        c,
        "INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA, PARD_CENA, NODOKLIS, "
        "ISSERTIF) VALUES (:T, :P, :D, 1.2, 1.5, 21, 1) RETURNING ISN",
        {{"T", t}, {"P", prece}, {"D", daudzums}});
}

// What was written so far committed and the current stock rebuilt from it.
void pcParrekinat(db::Connection& c, TMainFormDati& sesija) {
    // The rebuild is handed the session's connection and its own transaction, so the seeded rows
    // have to be committed before it starts. The second commit below keeps the rebuilt stock for
    // the windows opened afterwards.
    c.shared().commitRetaining();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(sesija), sesija.TRAN_APREKINS());
    c.shared().commitRetaining();
}

// A radio button is clicked on its indicator: the middle of a wide one lies beyond its click area.
void izvelet(testlib::Window& d, const QString& teksts) {
    QAbstractButton* b = d.button(teksts);
    // ASSERT_TRUE in a helper leaves only the helper. If the button is missing, the test is marked
    // failed, but the dialog handler that called this goes on.
    ASSERT_TRUE(b) << teksts.toStdString();
    // Six pixels from the left edge and half the height down hits the round indicator whatever the
    // length of the caption.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    QApplication::processEvents();
}

} // namespace

// On a register without transfers the commands on a transfer are grey; a new one can be started.
TEST_F(KlerkaDiena, EmptyTransferRegisterGreysTheCommandsOnATransfer) {
    // Lines go before headers, because each line points at its header through ISPARVPAV.
    for (const char* sql : {"DELETE FROM O_PARPRC", "DELETE FROM O_PARPAV"})
        db::Query(c(), QString::fromLatin1(sql)).exec();
    c().shared().commitRetaining();
    auto* r = Atvert<To_parpav>({QStringLiteral("Dati"), QStringLiteral("Pārvietošana")});
    ASSERT_TRUE(r);
    ASSERT_EQ(klerks.on(r).rows(QStringLiteral("grdO_PARPAV")), 0);
    // The captions are compared as text, so they go through fromUtf8: "Dzēst" and "Kopēt" hold
    // letters outside Latin-1.
    const QStringList pelekas = testlib::disabledCommands(r);
    for (const char* k : {"Saglabāt", "Labot", "Dzēst", "Kopēt"})
        EXPECT_TRUE(pelekas.contains(QString::fromUtf8(k))) << k << pelekas.join(", ").toStdString();
    EXPECT_TRUE(testlib::enabledCommands(r).contains(QStringLiteral("Jauns")));
}

// A transfer's line entered from the keyboard: Enter after the article and after the quantity goes on
// along the line without opening the goods window; Escape gives up the new line and keeps the
// register open, and only a second Escape closes it.
TEST_F(KlerkaDiena, TransferLineByKeyboardEnterMovesOnEscapeGivesUpTheLine) {
    auto* r = Atvert<To_parpav>({QStringLiteral("Dati"), QStringLiteral("Pārvietošana")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    JaunaParvietosanaUzVeikalu(w);
    w.type(QStringLiteral("EditNR_PAVADZ"), QStringLiteral("5"));
    w.press(QStringLiteral("BtSave"));
    // No message means the header was accepted. The rest of the test needs the goods page with a
    // new line already started.
    ASSERT_EQ(klerks.shown(), QStringList());
    // The dialogs run so far. Comparing with this list after each Enter shows that no goods window
    // was opened by the key.
    const QStringList bija = klerks.dialogsRun();
    // The last argument false types without leaving the box, so the Enter that follows is what
    // looks up the article and moves the focus.
    w.type(QStringLiteral("EdArtikuls"), QStringLiteral("4750000000055"), false)
        .enter(QStringLiteral("EdArtikuls"));
    EXPECT_EQ(klerks.dialogsRun(), bija);
    EXPECT_EQ(w.text(QStringLiteral("shZovadeNosaukums")), QStringLiteral("Rudzu maize 800 g"));
    // The article was found, so the focus goes straight to the quantity.
    EXPECT_EQ(QApplication::focusWidget(), w.field(QStringLiteral("DAUDZUMS")));
    w.type(QStringLiteral("DAUDZUMS"), QStringLiteral("3"), false).enter(QStringLiteral("DAUDZUMS"));
    EXPECT_EQ(klerks.dialogsRun(), bija);
    // Checked with ASSERT because the Escape below is sent to this widget, and a null pointer
    // there would end the whole run. The test does not name the next box, it only asks that the
    // focus left the quantity and stayed inside the register.
    ASSERT_TRUE(QApplication::focusWidget());
    EXPECT_NE(QApplication::focusWidget(), w.field(QStringLiteral("DAUDZUMS")));
    EXPECT_TRUE(r->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(klerks.shown(), QStringList());

    // The key goes to whichever widget has the focus, as it would from a real keyboard, and not to
    // the window itself.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(r->isVisible());
    EXPECT_TRUE(testlib::enabledCommands(r).contains(QStringLiteral("Jauns")));
    // Transfer "5" was saved with its header, but the line given up by Escape must have left no
    // row behind.
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PARPRC L JOIN O_PARPAV H ON H.ISN = L.ISPARVPAV "
                                   "WHERE H.NR_PAVADZ = '5'"),
              0);
    // With no line being entered any more, the same key now closes the register.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(r->isVisible());
}

// A transfer as a clerk makes it: the register from its menu, a new transfer whose departments come
// from the tree, saved, a line by its barcode, the stock moved; the options reach the registry.
TEST_F(KlerkaDiena, TransferFromNewToSavedLine) {
    // The stock is rebuilt before the two figures below are taken, so they agree with the
    // documents and the later differences come from this test's line alone.
    pcParrekinat(c(), z->dati);
    const double sakuma = pcAtlikums(c(), 6, 2), veikala = pcAtlikums(c(), 6, 3);
    auto* r = Atvert<To_parpav>({QStringLiteral("Dati"), QStringLiteral("Pārvietošana")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    EXPECT_EQ(testlib::clippedTexts(r), QStringList());
    // the demo firm's transfers are listed: the current one can be edited, copied or deleted
    EXPECT_TRUE(testlib::disabledCommands(r).contains(QStringLiteral("Saglabāt")));
    const QStringList darbibas = testlib::enabledCommands(r);
    for (const char* k : {"Jauns", "Labot", "Dzēst", "Kopēt"})
        EXPECT_TRUE(darbibas.contains(QString::fromUtf8(k))) << k << darbibas.join(", ").toStdString();

    w.press(QStringLiteral("BtNew"));
    // a fresh registry: the number after the demo firm's transfers, never 0, and no departments,
    // which the checks ask for
    EXPECT_EQ(w.text(QStringLiteral("EditNR_PAVADZ")), QStringLiteral("4"));
    w.press(QStringLiteral("BtSave"));
    // value(0) gives an empty string when nothing was shown, so a missing message fails the
    // comparison instead of reading past the end of the list.
    EXPECT_EQ(klerks.shown().value(0), QStringLiteral("Nav izvēlēta nodaļa NO kurienes pārvieto !!!"));
    klerks.clearShown();
    // The pick is queued first: the press on the next line opens the department tree and returns
    // only after a department has been chosen.
    klerks.pick(QStringLiteral("Centrālā noliktava"));
    w.press(QStringLiteral("BtNodalaNo"));
    klerks.pick(QStringLiteral("Veikals Centrs"));
    w.press(QStringLiteral("BtNodalaUz"));
    EXPECT_EQ(w.text(QStringLiteral("shNodalaNo")), QStringLiteral("Centrālā noliktava"));
    // While a header is being entered the commands change places: saving becomes possible and
    // starting another transfer does not.
    EXPECT_TRUE(testlib::enabledCommands(r).contains(QStringLiteral("Saglabāt")));
    EXPECT_TRUE(testlib::disabledCommands(r).contains(QStringLiteral("Jauns")));
    w.type(QStringLiteral("EditNR_PAVADZ"), QStringLiteral("5"));
    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(klerks.shown(), QStringList());
    // The departments picked in the tree must have been stored by key, 2 for the sender and 3 for
    // the receiver, together with the typed number.
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PARPAV WHERE NR_PAVADZ='5' AND ISNODALANO=2 AND "
                                   "ISNODALAUZ=3"),
              1);

    // the goods page with a line started
    EXPECT_EQ(r->Pavadzimes->currentIndex(), 1);
    EXPECT_TRUE(testlib::enabledCommands(r).contains(QStringLiteral("Saglabāt")));
    w.type(QStringLiteral("EdArtikuls"), QStringLiteral("3*4750000000055"));
    EXPECT_EQ(w.text(QStringLiteral("shZovadeNosaukums")), QStringLiteral("Rudzu maize 800 g"));
    // The entry "3*4750000000055" is quantity, star, barcode: the 3 lands in the quantity box and
    // the rest finds the article.
    EXPECT_EQ(w.text(QStringLiteral("DAUDZUMS")), QStringLiteral("3"));
    // Enter in the price box saves the line
    w.enter(QStringLiteral("CenuIzvele"));
    EXPECT_EQ(klerks.shown(), QStringList());
    // the receiving shop's price (number 2, with VAT) stored without VAT; the purchase price of the receipt
    const QString rinda = QStringLiteral("FROM O_PARPRC L JOIN O_PARPAV H ON H.ISN = L.ISPARVPAV WHERE "
                                         "H.NR_PAVADZ = '5' AND L.ISPRECE = 6");
    // The shop sells at 1.99 with 12 percent VAT, so the line holds 1.99 / 1.12 = 1.776786. The
    // tolerance allows for the decimals kept in the column.
    EXPECT_NEAR(db::scalar<double>(c(), QStringLiteral("SELECT L.PARD_CENA ") + rinda), 1.99 / 1.12, 1e-6);
    EXPECT_NEAR(db::scalar<double>(c(), QStringLiteral("SELECT L.CENA ") + rinda), 1.20, 1e-9);
    EXPECT_EQ(db::scalar<int>(c(),
                              "SELECT COUNT(*) FROM O_PARPRC L JOIN O_PARPAV H ON H.ISN = L.ISPARVPAV WHERE "
                              "H.NR_PAVADZ='5' AND L.ISPRECE=6 AND L.DAUDZUMS=3"),
              1);
    // Stock moves when the line is saved, without a rebuild: the shop gains 3 and the warehouse
    // loses the same 3.
    EXPECT_DOUBLE_EQ(pcAtlikums(c(), 6, 3), veikala + 3);
    EXPECT_DOUBLE_EQ(pcAtlikums(c(), 6, 2), sakuma - 3);
    EXPECT_EQ(testlib::clippedTexts(r), QStringList());

    // a line beyond the stock is refused with the stock it found
    w.type(QStringLiteral("EdArtikuls"), QStringLiteral("4750000000055"));
    // One more than is left: if the warehouse began with 50, the saved line left 47 and this one
    // asks for 48. The refusal then names 47.000, right-aligned in ten characters.
    w.type(QStringLiteral("DAUDZUMS"), QString::number(sakuma - 2));
    w.press(QStringLiteral("BtSavePR"));
    EXPECT_EQ(klerks.shown().value(0), QStringLiteral("Atlikumā nav tik daudz preču !!! Esošais atlikums ") +
                                           core::format(u"%10.3f", {sakuma - 3}));
    klerks.clearShown();

    // deleting the marked line, after Yes
    w.clickRow(0, QStringLiteral("grdO_PARPRC"));
    r->grdO_PARPRC->markRow(0);
    // The answer is queued before the press, because the question is asked while the delete
    // command is still running.
    klerks.answer(ui::Yes);
    w.press(QStringLiteral("BtDeletePR"));
    EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) ") + rinda), 0);
    // Deleting the line gives its 3 back, so the warehouse is at its first figure again.
    EXPECT_DOUBLE_EQ(pcAtlikums(c(), 6, 2), sakuma);

    // the window's state is written at exit and read back by the next one
    r->close();
    // The first window must be gone before the registry is read and changed, so that nothing it
    // does later can overwrite the values set here.
    delete r;
    reg::RegKey k;
    ASSERT_TRUE(k.openKey(reg::root() + QStringLiteral("\\ParvOrder"), false));
    EXPECT_EQ(k.readInteger(QStringLiteral("LastIsNodalaNo")), 2);
    // The next number is proposed from the one typed, 5 + 1 = 6, and not from the 4 that the
    // window first offered.
    EXPECT_EQ(k.readInteger(QStringLiteral("TekPZNr")), 6);
    // A width that the closed window did not leave behind, so finding it on the next window proves
    // that the value was read from the registry.
    k.writeInteger(QStringLiteral("Width"), 1234);
    To_parpav* otrs = GetParvietosana(forma.get(), z->dati);
    EXPECT_EQ(otrs->width(), 1234);
    EXPECT_EQ(otrs->LastIsNodalaUz, 3);
    EXPECT_EQ(otrs->TekPZNr, 6);
    delete otrs;
}

// Without the registry key both departments start at 0; once it exists, a 0 there becomes 1.
TEST_F(KlerkaDiena, TransferOrderKeyMissingOrZero) {
    Galvenais();
    To_parpav* a = GetParvietosana(forma.get(), z->dati);
    EXPECT_EQ(a->LastIsNodalaNo, 0);
    EXPECT_EQ(a->LastIsNodalaUz, 0);
    delete a;
    reg::RegKey k;
    // The key now exists with one value set to 0 and the other removed. Both departments are
    // expected to come out as 1, so inside an existing key a missing value counts like a 0.
    k.openKey(reg::root() + QStringLiteral("\\ParvOrder"), true);
    k.writeInteger(QStringLiteral("LastIsNodalaNo"), 0);
    k.deleteValue(QStringLiteral("LastIsNodalaUz"));
    To_parpav* b = GetParvietosana(forma.get(), z->dati);
    EXPECT_EQ(b->LastIsNodalaNo, 1);
    EXPECT_EQ(b->LastIsNodalaUz, 1);
    delete b;
}

// Rights of "13" and the Dynamics 365 state against the commands, for the list and the goods page.
TEST_F(KlerkaDiena, TransferCommandsByRightsAndSentState) {
    db::Query q(c(),
                QStringLiteral("INSERT INTO O_PARPAV (DATUMS, NR_PAVADZ, ISNODALANO, ISNODALAUZ, NELEGALIZ, "
                               "D365_ID) VALUES ('01.03.2026', '7', 2, 3, 'F', :ID)"));
    q.setParam(u"ID", QString());
    q.exec();
    c().shared().commitRetaining();
    // One case: the user, the rights string and the Dynamics 365 key, then the actions that must
    // be enabled and those that must be grey. An action named in neither list is not checked for
    // that case.
    struct Gadijums {
        QString lietotajs, tiesibas, d365;
        QStringList iesl, pelekas;
    };
    // action names: the list's and the goods page's tool bars share captions
    const Gadijums g[] = {
        {"ADMIN", {}, {}, {"BtNew", "BtKopet", "BtEdit", "BtDelete", "KDA1", "NAUDASKOREKCIJA1"}, {"BtSave"}},
        {"ADMIN", {}, "D365-1", {"BtNew"}, {"BtEdit", "BtDelete"}},
        {"SKATITAJS", "13_TFFF", {}, {}, {"BtNew", "BtEdit", "BtDelete", "KDA1"}},
        {"LABOTAJS", "13_TTFF", {}, {"BtEdit"}, {"BtNew", "BtDelete"}},
        {"DZESEJS", "13_TFTT", {}, {"BtNew", "BtDelete"}, {"BtEdit"}},
    };
    // The cases show how the letters after "13_" act. With TFFF the user may only look, TTFF adds
    // editing, and TFTT gives new and delete together. ADMIN has no rights string and still gets
    // every command, until the transfer has been sent: then editing and deleting go grey while a
    // new transfer can still be started.
    for (const Gadijums& x : g) {
        // There is no WHERE, so every transfer gets the state and it does not matter which row the
        // register stands on when it opens.
        db::Query u(c(), QStringLiteral("UPDATE O_PARPAV SET D365_ID = :ID"));
        u.setParam(u"ID", x.d365);
        u.exec();
        c().shared().commitRetaining();
        // User and rights are set before the window is built, and a fresh window is built for each
        // case, so no case sees the state of the one before.
        z->dati.LietotajaVards = x.lietotajs;
        z->dati.LietotajaTiesibas = x.tiesibas;
        auto r = std::make_unique<To_parpav>(nullptr, z->dati);
        testlib::showAndSettle(r.get());
        for (const QString& k : x.iesl)
            EXPECT_TRUE(r->Darbiba(k)->isEnabled()) << x.lietotajs.toStdString() << " " << k.toStdString();
        for (const QString& k : x.pelekas)
            EXPECT_FALSE(r->Darbiba(k)->isEnabled()) << x.lietotajs.toStdString() << " " << k.toStdString();
        // the goods page: a new line for the new right on a transfer not sent
        r->Pavadzimes->setCurrentIndex(1);
        // For the sent transfer BtNew is enabled but D365_ID is filled, so the expected value is
        // false: a new header is allowed, a new line on this transfer is not. For DZESEJS both
        // parts hold and the command is enabled.
        EXPECT_EQ(r->Darbiba("BtNewPR")->isEnabled(), x.d365.isEmpty() && x.iesl.contains("BtNew"))
            << x.lietotajs.toStdString();
        // No line is being entered in any of the cases, so there is nothing to save.
        EXPECT_FALSE(r->Darbiba("BtSavePR")->isEnabled());
    }
}

namespace {

// A saved transfer "7" from the warehouse to the Centrs shop with 2 of rye bread, through the data code.
int pcTransfers(db::Connection& c, TMainFormDati& sesija) {
    // Saving through the data code moves stock at once, so the stock table is brought up to date
    // first. Because of that, callers need no rebuild after this function.
    PrarekinatTekAtlikumus(GalvenaisSavienojums(sesija), sesija.TRAN_APREKINS());
    c.shared().commitRetaining();
    ParvGalva g;
    g.Datums = QDate(2026, 3, 1);
    g.Numurs = QStringLiteral("7");
    g.NodalaNo = 2;
    g.NodalaUz = 3;
    // No question is expected for this number, but the save needs a callback for a repeated one;
    // it would answer to keep the number. The value 1 is the result of a successful save.
    EXPECT_EQ(ParvSaglabatGalvu(GalvenaisSavienojums(sesija), sesija.LietotajaDati(), g, {},
                                [] { return PZNumuraIzvele::Paturet; })
                  .Vertiba,
              1);
    ParvRinda r;
    r.Prece = 6;
    r.Daudzums = 2;
    r.PardCena = 1.5;
    r.Nodoklis = 12;
    // g.Isn was not set above: the header's save fills it in, so the line can only be saved after
    // the header. ParvRinduGalva then gives the line the header data it belongs to.
    ParvSaglabatRindu(sesija, r, ParvRinduGalva(sesija, g.Isn), sesija.LietotajaVards);
    c.shared().commitRetaining();
    return g.Isn;
}

// Finds the column by the field it shows, not by its title, and sends a mouse click to the grid's
// title row. A field without a column fails the test through ADD_FAILURE, since a silent return
// would leave the old order in place and confuse the checks that follow.
void pcVirsraksts(ui::Grid* g, const QString& lauks) {
    QHeaderView* h = g->horizontalHeader();
    for (int i = 0; i < g->columnCount(); ++i)
        if (g->columnField(i) == lauks) {
            const int x = h->sectionViewportPosition(h->visualIndex(i)) + 4;
            QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(x, h->height() / 2));
            return;
        }
    ADD_FAILURE() << "no column " << lauks.toStdString();
}

} // namespace

// Editing a saved transfer: the receiving department changed by its picker moves the line's stock;
// a repeated number meets the question; the filter and a title click rebuild the list; delete.
TEST_F(KlerkaDiena, TransferEditNumberFilterSortDelete) {
    const int isn = pcTransfers(c(), z->dati);
    // Both shops are measured after the transfer, so centrs already contains the 2 loaves sent
    // there and jelgava does not.
    const double centrs = pcAtlikums(c(), 6, 3), jelgava = pcAtlikums(c(), 6, 4);
    // The same query serves for the lowest and the highest key: %1 is replaced by MIN or MAX.
    const QString demo = QStringLiteral("SELECT %1(ISN) FROM O_PARPAV");
    const QString pirmais = QString::number(db::scalar<int>(c(), demo.arg(QLatin1String("MIN"))));
    auto* r = Atvert<To_parpav>({QStringLiteral("Dati"), QStringLiteral("Pārvietošana")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    // the demo firm's three transfers and this one
    ASSERT_EQ(w.rows(QStringLiteral("grdO_PARPAV")), 4);
    // The row is searched for by its number, because the demo transfers share the list and its
    // position is not assumed.
    const int rinda = w.findRow(QStringLiteral("7"), QStringLiteral("grdO_PARPAV"));
    ASSERT_GE(rinda, 0);
    EXPECT_EQ(w.cell(rinda, QStringLiteral("Nodaļa UZ"), QStringLiteral("grdO_PARPAV")),
              QStringLiteral("Veikals Centrs"));

    w.clickRow(rinda, QStringLiteral("grdO_PARPAV"));
    w.press(QStringLiteral("BtEdit"));
    // The new receiver is department 4. The pick waits for the tree opened by the next press.
    klerks.pick(QStringLiteral("Veikals Jelgava"));
    w.press(QStringLiteral("BtNodalaUz"));
    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT ISNODALAUZ FROM O_PARPAV WHERE ISN = %1").arg(isn)),
              4);
    // Changing only the header must move the line's 2 loaves from one shop to the other, although
    // the line itself was not touched.
    EXPECT_DOUBLE_EQ(pcAtlikums(c(), 6, 3), centrs - 2);
    EXPECT_DOUBLE_EQ(pcAtlikums(c(), 6, 4), jelgava + 2);
    // A picture of the stock as the edit left it, one text such as "3=12.5" per department. The
    // lambda is run on the spot, before the rebuild below changes the table.
    const QStringList pirms = [&] {
        QStringList k;
        // Departments whose sum is practically zero are left out, so a leftover zero row in only
        // one of the two pictures does not count as a difference.
        db::Query q(c(), QStringLiteral("SELECT ISNODALA, SUM(ATLIKUMS) FROM O_TEKATLIK GROUP BY 1 HAVING "
                                        "ABS(SUM(ATLIKUMS)) > 0.00001 ORDER BY 1"));
        for (q.open(); !q.eof(); q.next())
            k << QStringLiteral("%1=%2").arg(q.field(0).asInt()).arg(q.field(1).asDouble());
        return k;
    }();
    // The stock is now worked out again from the documents. If the edit moved it correctly step by
    // step, the rebuild must come to the same figures.
    PrarekinatTekAtlikumus(GalvenaisSavienojums(z->dati), z->dati.TRAN_APREKINS());
    c().shared().commitRetaining();
    {
        QStringList k;
        db::Query q(c(), QStringLiteral("SELECT ISNODALA, SUM(ATLIKUMS) FROM O_TEKATLIK GROUP BY 1 HAVING "
                                        "ABS(SUM(ATLIKUMS)) > 0.00001 ORDER BY 1"));
        for (q.open(); !q.eof(); q.next())
            k << QStringLiteral("%1=%2").arg(q.field(0).asInt()).arg(q.field(1).asDouble());
        EXPECT_EQ(k, pirms);
    }

    // a second "7": not saved, the header staying to be changed; then kept
    w.press(QStringLiteral("BtNew"));
    w.type(QStringLiteral("EditNR_PAVADZ"), QStringLiteral("7"));
    klerks.pick(QStringLiteral("Centrālā noliktava"));
    w.press(QStringLiteral("BtNodalaNo"));
    klerks.pick(QStringLiteral("Veikals Centrs"));
    w.press(QStringLiteral("BtNodalaUz"));
    // The first answer to the repeated number declines to save, so the count in the database stays
    // at one and the typed header remains open.
    klerks.pressInDialog(QStringLiteral("NEsaglabāt"));
    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PARPAV WHERE NR_PAVADZ = '7'"), 1);
    // Saving is still possible, which shows that the header was not thrown away and can be sent
    // again unchanged.
    EXPECT_TRUE(r->Darbiba(QStringLiteral("BtSave"))->isEnabled());
    // The same header, saved a second time with the other answer: the number is kept and there are
    // now two transfers "7".
    klerks.pressInDialog(QStringLiteral("Saglabāt"));
    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PARPAV WHERE NR_PAVADZ = '7'"), 2);
    EXPECT_EQ(klerks.shown(), QStringList());
    // Filter, sorting and deletion all work on the list, so the register goes back to its first
    // page.
    r->Pavadzimes->setCurrentIndex(0);

    // the filter on the number, then back to all
    klerks.inDialog([](testlib::Window& d) {
        EXPECT_EQ(testlib::clippedTexts(d.widget()), QStringList());
        d.type(QStringLiteral("NrPavadz"), QStringLiteral("8"));
        d.press(QStringLiteral("Atlasīt"));
    });
    w.press(QStringLiteral("BtFiltrs"));
    // No transfer carries the number 8, so the list comes back empty.
    EXPECT_EQ(w.rows(QStringLiteral("grdO_PARPAV")), 0);
    klerks.inDialog([](testlib::Window& d) {
        // An empty number lifts the condition again. All five are listed: the three demo transfers
        // and the two numbered 7.
        d.type(QStringLiteral("NrPavadz"), QString());
        d.press(QStringLiteral("Atlasīt"));
    });
    w.press(QStringLiteral("BtFiltrs"));
    ASSERT_EQ(w.rows(QStringLiteral("grdO_PARPAV")), 5);

    // a title click sorts by the column, the next one the other way
    pcVirsraksts(r->grdO_PARPAV, QStringLiteral("ISN"));
    EXPECT_EQ(r->Kartiba, QStringLiteral("ISN ASCENDING"));
    // Ascending by key puts the oldest transfer first, whose key was read from the database before
    // the register was opened.
    EXPECT_EQ(w.cell(0, QStringLiteral("ISN"), QStringLiteral("grdO_PARPAV")), pirmais);
    pcVirsraksts(r->grdO_PARPAV, QStringLiteral("ISN"));
    EXPECT_EQ(r->Kartiba, QStringLiteral("ISN DESCENDING"));
    EXPECT_EQ(w.cell(0, QStringLiteral("ISN"), QStringLiteral("grdO_PARPAV")),
              QString::number(db::scalar<int>(c(), demo.arg(QLatin1String("MAX")))));
    // Only the second "7" was added after this transfer, so it stands in row 1 of the descending
    // list. The deletion below relies on that position.
    EXPECT_EQ(w.cell(1, QStringLiteral("ISN"), QStringLiteral("grdO_PARPAV")), QString::number(isn));

    // deleting the first "7" takes its line and gives the stock back
    w.clickRow(1, QStringLiteral("grdO_PARPAV"));
    // The click on row 1 made the first "7" current; the Yes must be waiting before the delete
    // command asks.
    klerks.answer(ui::Yes);
    w.press(QStringLiteral("BtDelete"));
    EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_PARPAV WHERE ISN = %1").arg(isn)),
              0);
    EXPECT_EQ(
        db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_PARPRC WHERE ISPARVPAV = %1").arg(isn)),
        0);
    // Jelgava got 2 by the edit and loses them by the deletion, so it is back at its first figure.
    // The second "7" has no lines and moves nothing.
    EXPECT_DOUBLE_EQ(pcAtlikums(c(), 6, 4), jelgava);
    EXPECT_EQ(w.rows(QStringLiteral("grdO_PARPAV")), 4);
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

// The error colour of the settings paints an error transfer's row, blanks around its series or not;
// the promotion colour paints a line whose goods have a promotion running in the receiving department.
TEST_F(KlerkaDiena, TransferRowColours) {
    pcTransfers(c(), z->dati);
    db::Query q(c(),
                QStringLiteral("INSERT INTO O_PARPAV (DATUMS, NR_PAVADZ, PZ_SERIJA, ISNODALANO, ISNODALAUZ, "
                               "NELEGALIZ) VALUES ('02.03.2026', 'KĻŪDA', ' KĻŪDA ', 2, 3, 'F')"));
    // The series is stored with a blank on each side of the word, so a match proves that the
    // blanks are ignored. Its date is one day after transfer "7", which puts it in the first row.
    q.exec();
    c().shared().commitRetaining();
    Galvenais();
    // The colour settings belong to the session and are set after the main form is made and before
    // the register opens, so the first drawing already uses them.
    z->dati.PARVCOLOR2FLAG = true;
    z->dati.PARVCOLOR2 = 0x0000FF; // red, as the settings store it
    auto* r = Atvert<To_parpav>({QStringLiteral("Dati"), QStringLiteral("Pārvietošana")});
    ASSERT_TRUE(r);
    // Asks the grid's model for the text colour of a row, so the test does not depend on what is
    // actually painted on the screen.
    const auto krasa = [&](int rinda) {
        const QModelIndex i = r->grdO_PARPAV->model()->index(rinda, 0);
        return r->grdO_PARPAV->model()->data(i, Qt::ForegroundRole).value<QColor>();
    };
    EXPECT_EQ(krasa(0), QColor(Qt::red)); // the newest first: the error transfer
    EXPECT_NE(krasa(1), QColor(Qt::red));
    z->dati.PARVCOLOR2FLAG = false;
    // The setting changes while the grid is open, so the grid has to be told to drop the colours
    // it has worked out; otherwise it could go on showing the old ones.
    r->grdO_PARPAV->forgetColours();
    EXPECT_NE(krasa(0), QColor(Qt::red));

    // rye bread has a promotion running in the Centrs shop on the transfer's date, milk none
    db::Query a(
        c(), QStringLiteral("INSERT INTO O_PARCPV (ISNODALA, PZ_VEIDS, AKCIJA_NO, AKCIJA_LIDZ) VALUES (3, 1, "
                            "'01.02.2026', '01.03.2026') RETURNING ISN"));
    // The insert returns the new key, so it is opened like a query and the key is read from its
    // single row.
    a.open();
    const int akts = a.field(0).asInt();
    a.close();
    db::Query l(c(), QStringLiteral("INSERT INTO O_PARCPR (ISPARCPV, ISPRECE) VALUES (:A, 6)"));
    // The promotion covers article 6 in department 3, from 01.02.2026 to 01.03.2026. Transfer "7"
    // is dated on the last of these days and goes to that department.
    l.setParam(u"A", akts);
    l.exec();
    ParvRinda piens;
    // A second line on the same transfer with article 2, which no promotion covers here, gives the
    // uncoloured row to compare with.
    piens.Prece = 2;
    piens.Daudzums = 1;
    ParvSaglabatRindu(
        z->dati, piens,
        ParvRinduGalva(z->dati, db::scalar<int>(c(), "SELECT ISN FROM O_PARPAV WHERE NR_PAVADZ = '7'")),
        z->dati.LietotajaVards);
    c().shared().commitRetaining();
    // The second colour is switched on before the goods page is opened below, so its rows are
    // coloured from the start.
    z->dati.PARVCOLOR1FLAG = true;
    z->dati.PARVCOLOR1 = 0x00FF00; // green
    testlib::Window w = klerks.on(r);
    // Row 1 is transfer "7", since the error transfer, one day newer, holds row 0.
    w.clickRow(1, QStringLiteral("grdO_PARPAV"));
    r->Pavadzimes->setCurrentIndex(1);
    ASSERT_EQ(w.rows(QStringLiteral("grdO_PARPRC")), 2);
    // The same question as krasa, put to the grid of lines.
    const auto rindasKrasa = [&](int rinda) {
        const QModelIndex i = r->grdO_PARPRC->model()->index(rinda, 0);
        return r->grdO_PARPRC->model()->data(i, Qt::ForegroundRole).value<QColor>();
    };
    EXPECT_EQ(rindasKrasa(0), QColor(Qt::green)); // the promotion's last day still counts
    EXPECT_NE(rindasKrasa(1), QColor(Qt::green));
}

// Lines by the name search's picker and by a box barcode, whose quantity counts boxes.
TEST_F(KlerkaDiena, TransferLinesByNameAndBox) {
    const int isn = pcTransfers(c(), z->dati);
    db::Query k(
        c(), QStringLiteral("UPDATE N_KLPREC SET EAN_KASTE = '4700000000999', SKKASTE = 10 WHERE ISN = 7"));
    // Article 7 gets a barcode for its box and ten pieces to the box; the quantity check below
    // depends on both.
    k.exec();
    c().shared().commitRetaining();
    auto* r = Atvert<To_parpav>({QStringLiteral("Dati"), QStringLiteral("Pārvietošana")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    w.clickRow(0, QStringLiteral("grdO_PARPAV"));
    r->Pavadzimes->setCurrentIndex(1);
    EXPECT_EQ(w.rows(QStringLiteral("grdO_PARPRC")), 1);
    // The title names the open transfer by its date and number, joined with a hyphen.
    EXPECT_TRUE(r->windowTitle().endsWith(QStringLiteral("01.03.2026-7")));

    w.press(QStringLiteral("BtNewPR"));
    // Enter in the name box opens a picker for the goods matching "maize". The choice has to be
    // queued before that key.
    klerks.pick(QStringLiteral("Saldskābmaize 600 g"));
    // Typed without leaving the box, so the search is started by the Enter on the next line and by
    // nothing before it.
    w.type(QStringLiteral("shZovadeNosaukums"), QStringLiteral("maize"), false);
    w.enter(QStringLiteral("shZovadeNosaukums"));
    EXPECT_EQ(w.text(QStringLiteral("EdArtikuls")), QStringLiteral("4750000000079"));
    w.press(QStringLiteral("BtSavePR"));
    EXPECT_EQ(klerks.shown(), QStringList());

    // the next line is started at once: a box barcode, 2 boxes of 10
    w.type(QStringLiteral("EdArtikuls"), QStringLiteral("4700000000999"));
    EXPECT_EQ(w.text(QStringLiteral("shZovadeNosaukums")), QStringLiteral("Baltmaize 500 g"));
    w.type(QStringLiteral("DAUDZUMS"), QStringLiteral("2"));
    // The box barcode makes the typed figure count boxes: 2 * 10 = 20 pieces, put into the same
    // box once it is left.
    EXPECT_EQ(w.text(QStringLiteral("DAUDZUMS")), QStringLiteral("20"));
    w.type(QStringLiteral("Derīgs līdz"), QStringLiteral("31.12.2026"));
    w.type(QStringLiteral("Zovade komentārs"), QStringLiteral("Kastes"), false); // a Tab would enter the list
    w.press(QStringLiteral("BtSavePR"));
    EXPECT_EQ(klerks.shown(), QStringList());
    // 20 pieces from the two boxes and 1 of the article found by name, for which no quantity was
    // typed: 21 in all.
    EXPECT_EQ(
        db::scalar<double>(c(), QStringLiteral("SELECT SUM(DAUDZUMS) FROM O_PARPRC WHERE ISPARVPAV = %1 AND "
                                               "ISPRECE IN (7, 8)")
                                    .arg(isn)),
        21);
    // The seeded rye bread and the two lines entered here.
    EXPECT_EQ(w.rows(QStringLiteral("grdO_PARPRC")), 3);
    EXPECT_EQ(db::scalar<QString>(c(), QStringLiteral("SELECT PRECKOMENT FROM O_PARPRC WHERE ISPRECE = 7 AND "
                                                      "ISPARVPAV = %1")
                                           .arg(isn)),
              QStringLiteral("Kastes"));
    // The column can carry a time of day, so it is cut down to a date before the comparison.
    EXPECT_EQ(db::scalar<QDate>(c(), QStringLiteral("SELECT CAST(DERIGSLIDZ AS DATE) FROM O_PARPRC WHERE "
                                                    "ISPRECE = 7 AND ISPARVPAV = %1")
                                         .arg(isn)),
              QDate(2026, 12, 31));

    // the rye line edited to 5: its stock follows, and the change is logged
    const double centrs = pcAtlikums(c(), 6, 3);
    // The line is found by its name, since the lines entered above share the grid. The shop's
    // stock taken just before already includes the old quantity of 2.
    w.clickRow(w.findRow(QStringLiteral("Rudzu maize 800 g"), QStringLiteral("grdO_PARPRC")),
               QStringLiteral("grdO_PARPRC"));
    w.press(QStringLiteral("BtEditPR"));
    w.type(QStringLiteral("DAUDZUMS"), QStringLiteral("5"));
    w.press(QStringLiteral("BtSavePR"));
    EXPECT_EQ(klerks.shown(), QStringList());
    // From 2 to 5 the shop gains the difference of 3, not another 5.
    EXPECT_DOUBLE_EQ(pcAtlikums(c(), 6, 3), centrs + 3);
    // The operations log must hold exactly one record of an edited line that mentions the
    // quantity, so neither the lines newly added nor the seeding may leave one.
    EXPECT_EQ(db::scalar<int>(
                  c(), QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'L' AND BAZE = "
                                      "'O_PARPRC' AND PIEZIMES2 CONTAINING 'DAUDZUMS'")),
              1);
    // After a new line the next one is started at once, but after an edit it is not, so there is
    // nothing left to save.
    EXPECT_FALSE(r->Darbiba(QStringLiteral("BtSavePR"))->isEnabled());
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

// Purchase prices hidden: from a user who may see none, the list's purchase totals and the line's
// purchase price; from a user barred from marked goods, only on a transfer holding such goods.
TEST_F(KlerkaDiena, TransferPurchasePricesHidden) {
    pcTransfers(c(), z->dati);
    Galvenais();
    // Tells whether the column of a field is shown. A field without a column counts as hidden, so
    // a renamed field shows up in the cases that expect to see it.
    const auto redzama = [](ui::Grid* g, const char* lauks) {
        for (int i = 0; i < g->columnCount(); ++i)
            if (g->columnField(i) == QLatin1String(lauks)) return g->isColumnVisible(i);
        return false;
    };
    // One case: two settings of the user, whether the bread is marked, and what must be visible.
    // The field saraksts stands for the totals in the list of transfers, cena for the price and
    // sums on the goods page.
    struct Gadijums {
        const char* nosaukums;
        bool neradit, iezimetas, precei;
        bool saraksts, cena;
    };
    // Marked goods hide nothing from an ordinary user, as the first case shows. In the third case
    // the line's price goes but the list's totals stay, because that setting works on single
    // transfers; the last case differs only in the mark and hides nothing.
    const Gadijums g[] = {
        {"sees all", false, false, true, true, true},
        {"sees none", true, false, false, false, false},
        {"barred from marked goods, goods marked", false, true, true, true, false},
        {"barred from marked goods, none marked", false, true, false, true, true},
    };
    for (const Gadijums& x : g) {
        // The settings are changed before each window is built, and the mark is committed, so the
        // register reads both when it opens.
        z->dati.NERADITIEPCENU = x.neradit;
        z->dati.NERIEPCENUIEZIM = x.iezimetas;
        db::Query u(c(), QStringLiteral("UPDATE N_KLPREC SET NERIEPCENUUSER = :F WHERE ISN = 6"));
        u.setParam(u"F", x.precei ? QStringLiteral("T") : QStringLiteral("F"));
        u.exec();
        c().shared().commitRetaining();
        auto r = std::make_unique<To_parpav>(nullptr, z->dati);
        testlib::showAndSettle(r.get());
        EXPECT_EQ(redzama(r->grdO_PARPAV, "IEPBEZPVNSUMMA"), x.saraksts) << x.nosaukums;
        testlib::Window w = klerks.on(r.get());
        // The seeded transfer is the newest and stands first. Its only line is article 6, the one
        // whose mark is switched above.
        w.clickRow(0, QStringLiteral("grdO_PARPAV"));
        r->Pavadzimes->setCurrentIndex(1);
        EXPECT_EQ(r->CENA->isVisible(), x.cena) << x.nosaukums;
        EXPECT_EQ(redzama(r->grdO_PARPRC, "IEP_SUM_BEZ"), x.cena) << x.nosaukums;
        EXPECT_EQ(r->shBezPVN->isVisible(), x.cena) << x.nosaukums;
    }
}

// The search moves the list to the first transfer in its order with the number, the receiving
// department or the date; a miss says so and leaves the list; the picked department stays.
TEST_F(KlerkaDiena, TransferSearch) {
    // PV12 is dated one day after PV1, so it comes first in a list with the newest on top. Z9 is
    // the only one of the three dated 1 January.
    for (const auto& [nr, d, uz] : {std::tuple{"PV1", "2026-01-02", 3}, std::tuple{"PV12", "2026-01-03", 2},
                                    std::tuple{"Z9", "2026-01-01", 3}}) {
        db::Query q(c(), QStringLiteral("INSERT INTO O_PARPAV (NR_PAVADZ, DATUMS, ISNODALANO, ISNODALAUZ, "
                                        "NELEGALIZ) VALUES (:N, :D, :A, :B, 'F')"));
        q.setParam(u"N", QString::fromLatin1(nr));
        q.setParam(u"D", QDate::fromString(QLatin1String(d), Qt::ISODate));
        // The sender is the other department of the pair: 2 sends when 3 receives and the other
        // way round, so no transfer goes to its own department.
        q.setParam(u"A", uz == 3 ? 2 : 3);
        q.setParam(u"B", uz);
        q.exec();
    }
    c().shared().commitRetaining();
    auto* r = Atvert<To_parpav>({QStringLiteral("Dati"), QStringLiteral("Pārvietošana")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    // Reads the current record of the register's data, which is what a search moves.
    const auto numurs = [&] { return r->O_PARPAV.field(u"NR_PAVADZ").asString(); };
    const int sakuma = w.rows(QStringLiteral("grdO_PARPAV"));
    ASSERT_GE(sakuma, 3);

    klerks.inDialog([](testlib::Window& d) {
        EXPECT_EQ(testlib::clippedTexts(d.widget()), QStringList());
        // only the chosen kind's input works
        EXPECT_TRUE(d.field(QStringLiteral("MeklDatSanem"))->isEnabled());
        EXPECT_FALSE(d.field(QStringLiteral("MeklNrPavadz"))->isEnabled());
        EXPECT_FALSE(d.button(QStringLiteral("btNodalaUZ"))->isEnabled());
        // The choice of the kind comes before the typing, because the number's box is disabled
        // until its radio button is chosen.
        izvelet(d, QStringLiteral("Numura"));
        EXPECT_FALSE(d.field(QStringLiteral("MeklDatSanem"))->isEnabled());
        d.type(QStringLiteral("MeklNrPavadz"), QStringLiteral("pv1"));
        d.press(QStringLiteral("btMeklet"));
    });
    w.press(QStringLiteral("Meklēt"));
    // "pv1" fits both PV1 and PV12, whatever the case of the letters. PV12 is the newer one and so
    // the first in the list's order.
    EXPECT_EQ(numurs(), QStringLiteral("PV12"));
    EXPECT_EQ(klerks.shown(), QStringList());

    klerks.inDialog([](testlib::Window& d) {
        // The window opens again with the text of the last search still in it.
        EXPECT_EQ(d.text(QStringLiteral("MeklNrPavadz")), QStringLiteral("pv1"));
        d.type(QStringLiteral("MeklNrPavadz"), QStringLiteral("NAV"));
        d.press(QStringLiteral("btMeklet"));
    });
    w.press(QStringLiteral("Meklēt"));
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Nav atrasts !!!")});
    // The miss is reported and the register stays where the previous search left it.
    EXPECT_EQ(numurs(), QStringLiteral("PV12"));
    klerks.clearShown();

    klerks.inDialog([this](testlib::Window& d) {
        izvelet(d, QStringLiteral("Nodaļas UZ"));
        // This pick is queued inside the handler, since the tree is opened by a button of the
        // search window itself.
        klerks.pick(QStringLiteral("Veikals Centrs"));
        d.press(QStringLiteral("btNodalaUZ"));
        EXPECT_EQ(d.text(QStringLiteral("shNodalaUZ")), QStringLiteral("Veikals Centrs"));
        d.press(QStringLiteral("btMeklet"));
    });
    w.press(QStringLiteral("Meklēt"));
    // Several transfers may go to this shop, so the test looks only at the receiver of the row
    // reached and not at its number.
    EXPECT_EQ(r->O_PARPAV.field(u"ISNODALAUZ").asInt(), 3);

    // a date that is no date keeps the window open; the department picked stays for the next use
    klerks.inDialog([this](testlib::Window& d) {
        EXPECT_EQ(d.text(QStringLiteral("shNodalaUZ")), QStringLiteral("Veikals Centrs"));
        izvelet(d, QStringLiteral("Pavadzīmes datuma"));
        // The digits stand for 31 February 2026, which the mask accepts but no calendar has. One
        // message is expected, and the window stays open so the date can be corrected by the same
        // handler.
        d.type(QStringLiteral("MeklDatSanem"), QStringLiteral("31022026"));
        d.press(QStringLiteral("btMeklet"));
        EXPECT_TRUE(d.widget()->isVisible());
        EXPECT_EQ(klerks.shown().size(), 1);
        d.type(QStringLiteral("MeklDatSanem"), QStringLiteral("01012026"));
        d.press(QStringLiteral("btMeklet"));
    });
    w.press(QStringLiteral("Meklēt"));
    EXPECT_EQ(numurs(), QStringLiteral("Z9"));
    // A search only moves through the list. The row count is unchanged, which tells it apart from
    // the filter.
    EXPECT_EQ(w.rows(QStringLiteral("grdO_PARPAV")), sakuma);
}

// Selling a whole transfer: the buyer asked for, the transfer's own number, the sale written from the
// receiving shop and the transfer linked; a second sale is refused; a viewer has the command grey.
TEST_F(KlerkaDiena, TransferSoldWhole) {
    // The transfer leaves ISPAVOUT at 0, so it starts out as not yet sold.
    const int t = pcParvietojums(c(), QStringLiteral("PV77"));
    db::Query l(
        c(), QStringLiteral("INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA, PARD_CENA, NODOKLIS) "
                            "VALUES (:T, 6, 2, 1.2, 1.5, 12)"));
    l.setParam(u"T", t);
    l.exec();
    pcParrekinat(c(), z->dati);
    // The receiving shop's stock after the rebuild, with the 2 transferred loaves in it; the sale
    // must be able to take them from there.
    const double veikala = pcAtlikums(c(), 6, 3);
    ASSERT_GE(veikala, 2);
    auto* r = Atvert<To_parpav>({QStringLiteral("Dati"), QStringLiteral("Pārvietošana")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    const int rinda = w.findRow(QStringLiteral("PV77"), QStringLiteral("grdO_PARPAV"));
    ASSERT_GE(rinda, 0);
    w.clickRow(rinda, QStringLiteral("grdO_PARPAV"));
    QAction* pardot = r->Darbiba(QStringLiteral("IzrakstitVisu1"));
    ASSERT_TRUE(pardot);
    ASSERT_TRUE(pardot->isEnabled());

    klerks.inDialog([this](testlib::Window& d) {
        EXPECT_EQ(testlib::clippedTexts(d.widget()), QStringList());
        d.press(QStringLiteral("btIzrakstit"));
        // Without a buyer the command only shows its message. The window stays open and the
        // handler goes on to fill it in.
        EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Nav izvēlēts klients !!!")});
        d.select(QStringLiteral("cmbKlienti"), QStringLiteral("SIA Skola Plus"));
        // The number can also come from elsewhere, so the choice decides whether the sale is
        // called PV77 like its transfer.
        izvelet(d, QStringLiteral("Ņemt numuru no pārvietošanas"));
        d.press(QStringLiteral("btIzrakstit"));
    });
    pardot->trigger();
    // Messages shown during the sale are dropped here, so the later comparison sees only the
    // refusal of the second attempt.
    klerks.clearShown();
    // The join goes through ISPAVOUT, so a row is found only if the transfer was linked to its
    // sale. The text reads as number, client and department: the transfer's own number, buyer 6,
    // and shop 3, which had received the goods.
    EXPECT_EQ(db::scalar<QString>(c(),
                                  "SELECT NR_PAVADZ || '|' || ISKLIENT || '|' || ISNODALA FROM O_PAVOUT P "
                                  "JOIN O_PARPAV T ON T.ISPAVOUT = P.ISN WHERE T.NR_PAVADZ = 'PV77'"),
              QStringLiteral("PV77|6|3"));
    EXPECT_DOUBLE_EQ(pcAtlikums(c(), 6, 3), veikala - 2);
    // The register is still on the transfer that was sold and already shows it as locked, without
    // being opened again.
    EXPECT_EQ(r->O_PARPAV.field(u"NR_PAVADZ").asString(), QStringLiteral("PV77"));
    EXPECT_EQ(r->O_PARPAV.field(u"PZ_BLOK").asString(), QStringLiteral("T"));

    pardot->trigger();
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Visa pavadzīme jau ir izrakstīta !!!")});
    r->close();
    // The first register is closed and deleted before the session is set up again for another
    // user.
    delete r;

    Galvenais(QStringLiteral("SKATITAJS"), QStringLiteral("13_TFFF"));
    auto* s = Atvert<To_parpav>({QStringLiteral("Dati"), QStringLiteral("Pārvietošana")});
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->Darbiba(QStringLiteral("IzrakstitVisu1"))->isEnabled());
    delete s;
}

// The other information: while browsing it only shows; while editing, unticking the sold box, a
// commission and a comment are saved with the header.
TEST_F(KlerkaDiena, TransferOtherInformation) {
    // ISPAVOUT is 1 here, which makes the box for "whole waybill written out" come up ticked.
    const int t = pcParvietojums(c(), QStringLiteral("PV88"), 1);
    db::Query k(c(), QStringLiteral("UPDATE N_ISI SET ISINORAKTSASTAVS = :K"));
    // One commission per line, its name first and its members after it, separated by bars. Only
    // the members are expected in the transfer later, one to a line.
    k.setParam(u"K", QStringLiteral("Komisija A|Vadītājs|Grāmatvede\nKomisija B|Pārzinis\n"));
    k.exec();
    c().shared().commitRetaining();
    auto* r = Atvert<To_parpav>({QStringLiteral("Dati"), QStringLiteral("Pārvietošana")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    w.clickRow(w.findRow(QStringLiteral("PV88"), QStringLiteral("grdO_PARPAV")),
               QStringLiteral("grdO_PARPAV"));
    klerks.inDialog([](testlib::Window& d) {
        EXPECT_EQ(testlib::clippedTexts(d.widget()), QStringList());
        EXPECT_TRUE(qobject_cast<QAbstractButton*>(d.field(QStringLiteral("chkIzrVisaPZ")))->isChecked());
        // The register is not editing, so the box shows its state but cannot be changed.
        EXPECT_FALSE(d.field(QStringLiteral("chkIzrVisaPZ"))->isEnabled());
        d.press(QStringLiteral("btCloce"));
    });
    w.press(QStringLiteral("Citas ziņas"));

    w.press(QStringLiteral("BtEdit"));
    klerks.inDialog([this](testlib::Window& d) {
        // the lock only for a user allowed to unlock
        EXPECT_EQ(d.field(QStringLiteral("PZ_BLOK"))->isEnabled(), z->dati.LAUTATBL);
        d.tick(QStringLiteral("Izrakstīta visa pavadzīme"), false);
        // Two choices in a row: the second must replace the members filled in by the first, so
        // "Pārzinis" may not appear in the saved text.
        d.select(QStringLiteral("cmbNorakstKomis"), QStringLiteral("Komisija B"));
        d.select(QStringLiteral("cmbNorakstKomis"), QStringLiteral("Komisija A"));
        d.type(QStringLiteral("KOMENTARS"), QStringLiteral("Piezime"));
        d.press(QStringLiteral("btCloce"));
    });
    w.press(QStringLiteral("Citas ziņas"));
    // Closing the window has not written anything yet. Its changes wait in the header being edited
    // until that is saved.
    EXPECT_EQ(db::scalar<int>(c(), "SELECT ISPAVOUT FROM O_PARPAV WHERE NR_PAVADZ = 'PV88'"), 1);
    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(klerks.shown(), QStringList());
    db::Query q(c(),
                QStringLiteral("SELECT ISPAVOUT, KOMENTARS, NORAKST_KOMIS FROM O_PARPAV WHERE ISN = :T"));
    q.setParam(u"T", t);
    q.open();
    // Taking the tick away clears the link to the sale: ISPAVOUT goes from 1 to 0 when the header
    // is saved.
    EXPECT_EQ(q.field(0).asInt(), 0);
    EXPECT_EQ(q.field(1).asString(), QStringLiteral("Piezime"));
    EXPECT_EQ(q.field(2).asString(), QStringLiteral("Vadītājs\nGrāmatvede"));
}

// A line's certificate chosen from those the sending shop holds, kept when the line is saved; while
// the line is only browsed the window shows and changes nothing.
TEST_F(KlerkaDiena, TransferLineCertificate) {
    db::Query n(c(), QStringLiteral("INSERT INTO N_SERTIF (ISN, GNOS) VALUES (50, 'IMEI-1')"));
    n.exec();
    // In Firebird a number taken from a timestamp counts days, so the goods were received three
    // days ago, before the transfer that is dated now.
    const int sanemta = int(db::insertReturning(
        c(), QStringLiteral("INSERT INTO O_PAVADZ (ISNODALA, DAT_SANEM, NELEGALIZ) VALUES (2, CAST('NOW' AS "
                            "TIMESTAMP) - 3, 'F') RETURNING ISN")));
    db::Query s(c(),
                QStringLiteral("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS, "
                               "ISSERTIF) VALUES (:S, 6, 3, 1, 0, 12, 50)"));
    // The warehouse gets 3 loaves under certificate 50, which makes that certificate one the
    // sending shop holds and can offer.
    s.setParam(u"S", sanemta);
    s.exec();
    const int t = pcParvietojums(c(), QStringLiteral("PV99"));
    db::Query l(
        c(), QStringLiteral("INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA, PARD_CENA, NODOKLIS, "
                            "ISSERTIF) VALUES (:T, 6, 1, 1, 1.5, 12, 1)"));
    // The line starts with certificate 1, so finding 50 at the end can only come from the choice
    // made in the window.
    l.setParam(u"T", t);
    l.exec();
    pcParrekinat(c(), z->dati);
    auto* r = Atvert<To_parpav>({QStringLiteral("Dati"), QStringLiteral("Pārvietošana")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    w.clickRow(w.findRow(QStringLiteral("PV99"), QStringLiteral("grdO_PARPAV")),
               QStringLiteral("grdO_PARPAV"));
    r->Pavadzimes->setCurrentIndex(1);
    QApplication::processEvents();
    w.clickRow(0, QStringLiteral("grdO_PARPRC"));
    klerks.inDialog([](testlib::Window& d) {
        // Nothing is being edited yet, so the window opens for looking only and both ways of
        // changing the certificate are shut.
        EXPECT_FALSE(d.field(QStringLiteral("ComboSertif"))->isEnabled());
        EXPECT_FALSE(d.button(QStringLiteral("btDelete"))->isEnabled());
        d.press(QStringLiteral("btClose"));
    });
    w.press(QStringLiteral("BtSertifikati"));

    w.press(QStringLiteral("BtEditPR"));
    klerks.inDialog([](testlib::Window& d) {
        EXPECT_EQ(testlib::clippedTexts(d.widget()), QStringList());
        auto* cb = qobject_cast<QComboBox*>(d.field(QStringLiteral("ComboSertif")));
        ASSERT_TRUE(cb);
        // Each entry carries the certificate's key as its data, so it is found by key; findData
        // gives -1 when 50 is not offered.
        const int i = cb->findData(50);
        ASSERT_GE(i, 0) << cb->count() << " " << cb->itemText(0).toStdString();
        // The name is followed by at least 45 blanks before the rest of the entry, so whatever
        // comes next cannot run into it.
        EXPECT_TRUE(cb->itemText(i).startsWith(QStringLiteral("IMEI-1") + QString(45, u' ')));
        d.select(QStringLiteral("ComboSertif"), cb->itemText(i));
        d.press(QStringLiteral("btClose"));
    });
    w.press(QStringLiteral("BtSertifikati"));
    w.press(QStringLiteral("BtSavePR"));
    EXPECT_EQ(klerks.shown(), QStringList());
    // The key chosen in the window is written only when the line itself is saved.
    EXPECT_EQ(db::scalar<int>(c(), "SELECT ISSERTIF FROM O_PARPRC WHERE ISPARVPAV = :T", {{"T", t}}), 50);
}

// A list of IMEIs typed for a new line becomes one line of 1 per IMEI, each a new certificate.
TEST_F(KlerkaDiena, TransferLinesFromAnImeiList) {
    const int t = pcParvietojums(c(), QStringLiteral("PV66"));
    pcParrekinat(c(), z->dati);
    auto* r = Atvert<To_parpav>({QStringLiteral("Dati"), QStringLiteral("Pārvietošana")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    w.clickRow(w.findRow(QStringLiteral("PV66"), QStringLiteral("grdO_PARPAV")),
               QStringLiteral("grdO_PARPAV"));
    r->Pavadzimes->setCurrentIndex(1);
    QApplication::processEvents();
    QAction* imei = r->Darbiba(QStringLiteral("SertIMEI1"));
    ASSERT_TRUE(imei);
    // No line is being entered yet, so there is no article the IMEIs could belong to.
    EXPECT_FALSE(imei->isEnabled());
    w.press(QStringLiteral("BtNewPR"));
    // Once the new line has its article the command becomes available, and the certificates will
    // be made for that article.
    w.type(QStringLiteral("EdArtikuls"), QStringLiteral("4750000000055"));
    ASSERT_TRUE(imei->isEnabled());
    klerks.inDialog([](testlib::Window& d) {
        QWidget* m = d.field(QStringLiteral("SarakstsMemo"));
        ASSERT_TRUE(m);
        d.type(QStringLiteral("SarakstsMemo"), QStringLiteral("35000111"), false);
        // Return puts the second number on a line of its own, as the list expects one IMEI to a
        // line. It is typed key by key because replacing the text would lose the first.
        QTest::keyClick(m, Qt::Key_Return);
        QTest::keyClicks(m, QStringLiteral("35000222"));
        d.press(QStringLiteral("btSave"));
    });
    imei->trigger();
    EXPECT_EQ(klerks.shown(), QStringList());
    // The join reaches the certificates through the lines, so both must have been created and
    // linked: two lines of 1 and not one line of 2.
    EXPECT_EQ(
        db::scalar<int>(c(),
                        "SELECT COUNT(*) FROM O_PARPRC L JOIN N_SERTIF S ON S.ISN = L.ISSERTIF WHERE "
                        "L.ISPARVPAV = :T AND L.ISPRECE = 6 AND L.DAUDZUMS = 1 AND S.GNOS IN ('35000111', "
                        "'35000222')",
                        {{"T", t}}),
        2);
    EXPECT_EQ(w.rows(QStringLiteral("grdO_PARPRC")), 2);
    // The import has ended the line that was being entered, so the command is grey again.
    EXPECT_FALSE(imei->isEnabled());
}

// A transfer printed as a clerk prints it: "Drukāt" opens the waybill's preview, printing from it
// locks the waybill for a user who is not exempt; the price check from the reports menu previews
// the differing line and asks the question after it.
TEST_F(KlerkaDiena, TransferPrintAndPriceCheck) {
    const int t = pcParvietojums(c(), QStringLiteral("PV88"));
    // The sale price of 100 is far from the price in the goods list, so the price check must find
    // this line. With 21 percent VAT it becomes 121, the figure looked for in its preview.
    db::Query l(
        c(), QStringLiteral("INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA, PARD_CENA, NODOKLIS) "
                            "VALUES (:T, 6, 2, 1.2, 100, 21)"));
    l.setParam(u"T", t);
    l.exec();
    pcParrekinat(c(), z->dati);
    Galvenais(QStringLiteral("KLERKS"), QStringLiteral("13_TTTT14_TTTT"));
    auto* r = Atvert<To_parpav>({QStringLiteral("Dati"), QStringLiteral("Pārvietošana")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    const int rinda = w.findRow(QStringLiteral("PV88"), QStringLiteral("grdO_PARPAV"));
    ASSERT_GE(rinda, 0);
    w.clickRow(rinda, QStringLiteral("grdO_PARPAV"));
    for (const char* k : {"BtPrint", "Pavadzmidrukthorizontli1", "Cenunesakritbasatskaite1"})
        EXPECT_TRUE(r->Darbiba(QString::fromLatin1(k))->isEnabled()) << k;

    QString lapas;
    const QString pdf = tmp.file(QStringLiteral("pv88.pdf"));
    // Sends this report's printing to a PDF in the test's folder, so that printing from the
    // preview needs no printer.
    const auto uzFailu = testlib::drukaFaila(QStringLiteral("PrParvietPZ"), pdf);
    klerks.inDialog([&](testlib::Window& d) {
        auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget());
        // Another window than a preview leaves lapas empty, and the check after the press then
        // fails with the list of dialogs that ran.
        if (!p) return;
        lapas = rep::dump(p->document());
        EXPECT_TRUE(p->printReport());
    });
    w.press(QStringLiteral("Drukāt"));
    ASSERT_FALSE(lapas.isEmpty()) << klerks.dialogsRun().join(", ").toStdString();
    EXPECT_TRUE(lapas.contains(QStringLiteral("PV88"))) << lapas.toStdString();
    EXPECT_TRUE(lapas.contains(QStringLiteral("2.000"))) << lapas.toStdString();
    // The lock must be both in the database and in the register's open data, so the clerk sees it
    // without reopening the list.
    EXPECT_EQ(
        db::scalar<QString>(c(), QStringLiteral("SELECT PZ_BLOK FROM O_PARPAV WHERE ISN=:T"), {{"T", t}}),
        QStringLiteral("T"));
    EXPECT_EQ(r->O_PARPAV.field(u"PZ_BLOK").asString(), QStringLiteral("T"));

    QString parbaude;
    klerks.inDialog([&](testlib::Window& d) {
        if (auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget())) parbaude = rep::dump(p->document());
    });
    // The check shows its preview first and asks afterwards. The answer No leaves the goods list's
    // prices unchanged.
    klerks.answer(ui::No);
    // From here to the end c is the menu action and hides the fixture's connection c(), so
    // database reads in this test have to stand above this line.
    QAction* c = testlib::WindowDriver::menuItem(
        r->MainMenu, {QStringLiteral("Atskaites"), QStringLiteral("Cenu nesakritības atskaite")});
    ASSERT_TRUE(c);
    c->trigger();
    EXPECT_TRUE(parbaude.contains(QStringLiteral("121.000"))) << parbaude.toStdString();
    EXPECT_EQ(klerks.shown(),
              QStringList{QStringLiteral("Vai veikt pārcenošanu un preču saraksta cenu maiņu ?")});
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
    delete r;
}

// Printing the marked transfers: "Nedrukāt" prints nothing; letters as the count print one copy of
// each, straight to the printer, each locked; nothing marked prints nothing.
TEST_F(KlerkaDiena, TransferPrintMarked) {
    const int t1 = pcParvietojums(c(), QStringLiteral("PV91"));
    const int t2 = pcParvietojums(c(), QStringLiteral("PV92"));
    pcParrekinat(c(), z->dati);
    Galvenais(QStringLiteral("KLERKS"), QStringLiteral("13_TTTT"));
    auto* r = Atvert<To_parpav>({QStringLiteral("Dati"), QStringLiteral("Pārvietošana")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    const auto uzFailu =
        testlib::drukaFaila(QStringLiteral("PrParvietPZ"), tmp.file(QStringLiteral("visas.pdf")));
    // Counts locks on the two seeded transfers only, leaving the demo firm's transfers out of the
    // result.
    const auto bloketas = [&] {
        return db::scalar<int>(c(),
                               QStringLiteral("SELECT COUNT(*) FROM O_PARPAV WHERE PZ_BLOK='T' AND ISN IN "
                                              "(:A, :B)"),
                               {{"A", t1}, {"B", t2}});
    };
    // Each print of the report leaves a record in the operations log, so the number of records is
    // the number of copies printed.
    const auto atskaites = [&] {
        return db::scalar<int>(c(),
                               QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS='ATSKAITE' "
                                              "AND PIEZIMES STARTING WITH 'PrParvietPZ'"));
    };
    QAction* visas = testlib::WindowDriver::menuItem(
        r->MainMenu, {QStringLiteral("Atskaites"), QStringLiteral("Drukāt pavadzīmes visām iezīmētajām")});
    ASSERT_TRUE(visas);
    visas->trigger(); // nothing marked: no question, nothing printed
    EXPECT_EQ(klerks.dialogsRun(), QStringList());

    ui::Grid* g = r->grdO_PARPAV;
    g->markRow(w.findRow(QStringLiteral("PV91"), QStringLiteral("grdO_PARPAV")));
    g->markRow(w.findRow(QStringLiteral("PV92"), QStringLiteral("grdO_PARPAV")));
    // Two transfers are marked now, so the question does come; declining it must leave neither a
    // log record nor a lock.
    klerks.pressInDialog(QStringLiteral("Nedrukāt"));
    visas->trigger();
    EXPECT_EQ(atskaites(), 0);
    EXPECT_EQ(bloketas(), 0);

    klerks.inDialog([](testlib::Window& d) {
        EXPECT_EQ(testlib::clippedTexts(d.widget()), QStringList());
        // Letters are not a number, and the command falls back to one copy. Two transfers with one
        // copy each give the 2 records expected below.
        d.type(QStringLiteral("shLabelCount"), QStringLiteral("abc"));
        d.enter(QStringLiteral("shLabelCount"));
    });
    visas->trigger();
    // One handler was enough for both prints: the count is asked once for the whole batch and no
    // preview opens in between.
    EXPECT_EQ(atskaites(), 2);
    EXPECT_EQ(bloketas(), 2);
    delete r;
}

// Operations on marked transfers as a clerk: a copy of the current one, the vehicle changed on each
// marked one through its dialog, then the marked ones merged into the current one.
TEST_F(KlerkaDiena, TransferCopyVehicleAndMerge) {
    const int t1 = pcParvietojums(c(), QStringLiteral("PV61"));
    // Only PV61 gets a line. PV62 stays empty, so after the merge a line found there must have
    // come from PV61.
    db::Query l(
        c(), QStringLiteral("INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA, PARD_CENA, NODOKLIS, "
                            "ISSERTIF) VALUES (:T, 6, 1, 1.2, 1.5, 21, 1)"));
    l.setParam(u"T", t1);
    l.exec();
    const int t2 = pcParvietojums(c(), QStringLiteral("PV62"));
    pcParrekinat(c(), z->dati);
    // the copy's own line moves stock at once; PV62's none
    Galvenais(QStringLiteral("KLERKS"), QStringLiteral("13_TTTT"));
    auto* r = Atvert<To_parpav>({QStringLiteral("Dati"), QStringLiteral("Pārvietošana")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    w.clickRow(w.findRow(QStringLiteral("PV61"), QStringLiteral("grdO_PARPAV")),
               QStringLiteral("grdO_PARPAV"));
    // Copying asks first, so the Yes has to be waiting before the command is pressed.
    klerks.answer(ui::Yes);
    w.press(QStringLiteral("Kopēt"));
    // The register moves on to the copy, whose number is the old one with "-KOPIJA" added.
    EXPECT_EQ(r->O_PARPAV.field(u"NR_PAVADZ").asString(), QStringLiteral("PV61-KOPIJA"));
    EXPECT_EQ(
        db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_PARPRC L JOIN O_PARPAV H ON H.ISN = "
                                            "L.ISPARVPAV WHERE H.NR_PAVADZ = 'PV61-KOPIJA'")),
        1);

    // A vehicle counts as active when its flag is NULL, empty or "F". The first by name is taken,
    // so the choice is the same on each run.
    const int masina =
        db::scalar<int>(c(), QStringLiteral("SELECT FIRST 1 ISN FROM N_MASINA WHERE COALESCE(NEAKTIVS, "
                                            "'F') IN ('', 'F') ORDER BY GNOS"));
    ASSERT_GT(masina, 0);
    ui::Grid* g = r->grdO_PARPAV;
    g->markRow(w.findRow(QStringLiteral("PV61"), QStringLiteral("grdO_PARPAV")));
    g->markRow(w.findRow(QStringLiteral("PV62"), QStringLiteral("grdO_PARPAV")));
    // Counts the windows that really opened: two marked transfers must give two, one for each.
    int dialogi = 0;
    const auto izvelne = [&](const char* teksts) {
        return testlib::WindowDriver::menuItem(r->MainMenu,
                                               {QStringLiteral("Operācijas"), QString::fromUtf8(teksts)});
    };
    klerks.inDialog([&](testlib::Window& d) {
        ++dialogi;
        EXPECT_EQ(testlib::clippedTexts(d.widget()), QStringList());
        auto* cmb = d.widget()->findChild<QComboBox*>(QStringLiteral("cmbNewAuto"));
        // The entries carry the vehicle's key as data, so the choice does not depend on how its
        // name is written.
        cmb->setCurrentIndex(cmb->findData(masina));
        d.press(QStringLiteral("Mainīt"));
    });
    klerks.inDialog([&](testlib::Window& d) {
        ++dialogi;
        // the vehicle chosen last is proposed
        EXPECT_EQ(d.widget()->findChild<QComboBox*>(QStringLiteral("cmbNewAuto"))->currentData().toInt(),
                  masina);
        // The second transfer is left as it was by closing the window, so only one of the two ends
        // up with the new vehicle.
        d.press(QStringLiteral("Aizvērt"));
    });
    izvelne("Mainīt auto/šoferi iezīmētajām pavadzīmēm")->trigger();
    EXPECT_EQ(dialogi, 2);
    EXPECT_EQ(
        db::scalar<int>(c(),
                        QStringLiteral("SELECT COUNT(*) FROM O_PARPAV WHERE ISMASINA = :M AND ISN IN (:A, "
                                       ":B)"),
                        {{"M", masina}, {"A", t1}, {"B", t2}}),
        1);

    // The merge works on marked transfers as well, so both are marked once more before it is
    // called.
    g->markRow(w.findRow(QStringLiteral("PV61"), QStringLiteral("grdO_PARPAV")));
    g->markRow(w.findRow(QStringLiteral("PV62"), QStringLiteral("grdO_PARPAV")));
    // The current transfer is the one that takes the lines, so PV62 is made current and PV61 will
    // be emptied into it.
    r->O_PARPAV.locate(u"ISN", t2);
    klerks.answer(ui::Yes);
    izvelne("Apvienot iezīmētās pavadzīmes")->trigger();
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Pavadzīmes apvienotas"));
    // PV62 now holds the single line of PV61, and below, PV61's own header is gone.
    EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_PARPRC WHERE ISPARVPAV = :T"),
                              {{"T", t2}}),
              1);
    EXPECT_EQ(
        db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_PARPAV WHERE ISN = :T"), {{"T", t1}}), 0);
    delete r;
}

// Lines from the goods list: the pop-up item is there while no line is entered; what the list
// hands back becomes lines that move stock.
TEST_F(KlerkaDiena, TransferLinesFromTheGoodsList) {
    const int t = pcParvietojums(c(), QStringLiteral("PV67"));
    pcParrekinat(c(), z->dati);
    const double noliktava = pcAtlikums(c(), 6, 2);
    // The line added later takes one loaf, so the warehouse must have at least one to give.
    ASSERT_GE(noliktava, 1);
    auto* r = Atvert<To_parpav>({QStringLiteral("Dati"), QStringLiteral("Pārvietošana")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    w.clickRow(w.findRow(QStringLiteral("PV67"), QStringLiteral("grdO_PARPAV")),
               QStringLiteral("grdO_PARPAV"));
    r->Pavadzimes->setCurrentIndex(1);
    QApplication::processEvents();
    QAction* saraksts = r->Darbiba(QStringLiteral("NoSaraksta1"));
    ASSERT_TRUE(saraksts);
    EXPECT_TRUE(saraksts->isEnabled());
    klerks.inDialog([](testlib::Window& d) {
        // The window is needed by its own type, because the entry is made through its method and
        // not by clicks in the list.
        auto* s = dynamic_cast<TIzrakstSaraksts*>(d.widget());
        ASSERT_TRUE(s);
        // the picker shows the sending department's stock
        EXPECT_EQ(s->NodalaISN, 2);
        // Puts one piece of article 6 on the list to be handed back. Nothing becomes a line until
        // the press that follows.
        s->IerakstitSaraksta(6, 1, 1, 2.42);
        d.press(QStringLiteral("btSaglabat"));
    });
    saraksts->trigger();
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(
        db::scalar<int>(c(),
                        QStringLiteral("SELECT COUNT(*) FROM O_PARPRC WHERE ISPARVPAV = :T AND ISPRECE = 6 "
                                       "AND DAUDZUMS = 1"),
                        {{"T", t}}),
        1);
    // The line made from the list moves stock like one typed by hand: one loaf leaves the
    // warehouse.
    EXPECT_DOUBLE_EQ(pcAtlikums(c(), 6, 2), noliktava - 1);
    EXPECT_EQ(w.rows(QStringLiteral("grdO_PARPRC")), 1);
    // With a new line being entered the list may not be opened, since it would add lines beside
    // the unfinished one.
    w.press(QStringLiteral("BtNewPR"));
    EXPECT_FALSE(saraksts->isEnabled());
}

// A scanner's file as a clerk imports it: Cancel in the file dialog imports nothing; the chosen
// file's lines become lines of the transfer.
TEST_F(KlerkaDiena, TransferLinesFromABarFile) {
    const int t = pcParvietojums(c(), QStringLiteral("PV68"));
    pcParrekinat(c(), z->dati);
    // The code is read from the goods list, so the file is sure to name article 6 whatever the
    // demo data holds.
    const QString artikuls = db::scalar<QString>(
        c(), QStringLiteral("SELECT ARTIKULS FROM N_KLPREC WHERE ISN = 6"), {}, QString());
    const QString fails = tmp.file(QStringLiteral("MIRDEX.BAR"));
    {
        // The inner block closes the file when it ends, so the whole line is on the disk before
        // the import reads it.
        QFile f(fails);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("000001C," + artikuls.toUtf8() + ",1\r\n");
    }
    auto* r = Atvert<To_parpav>({QStringLiteral("Dati"), QStringLiteral("Pārvietošana")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    w.clickRow(w.findRow(QStringLiteral("PV68"), QStringLiteral("grdO_PARPAV")),
               QStringLiteral("grdO_PARPAV"));
    r->Pavadzimes->setCurrentIndex(1);
    QApplication::processEvents();
    QAction* bar = r->Darbiba(QStringLiteral("NoMirdex1"));
    ASSERT_TRUE(bar);
    ASSERT_TRUE(bar->isEnabled());
    // An empty path stands for Cancel in the file dialog. The goods page must still be without
    // lines afterwards.
    klerks.chooseFile(QString());
    bar->trigger();
    EXPECT_EQ(w.rows(QStringLiteral("grdO_PARPRC")), 0);
    klerks.chooseFile(fails);
    // The same command again, this time with the file: its one record becomes one line for the
    // article the code belongs to.
    bar->trigger();
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(w.rows(QStringLiteral("grdO_PARPRC")), 1);
    EXPECT_EQ(db::scalar<int>(
                  c(), QStringLiteral("SELECT COUNT(*) FROM O_PARPRC WHERE ISPARVPAV = :T AND ISPRECE = 6"),
                  {{"T", t}}),
              1);
}

// A workbook of transfers from another database as a clerk reads it in; a user without the new right
// does not get the command.
TEST_F(KlerkaDiena, TransfersFromAWorkbook) {
    const QString fails = tmp.file(QStringLiteral("PAVADZIMES.XLSX"));
    const QString artikuls = db::scalar<QString>(
        c(), QStringLiteral("SELECT ARTIKULS FROM N_KLPREC WHERE ISN = 6"), {}, QString());
    {
        // Two sheets, one for headers and one for lines. They are joined by the other database's
        // key: ISN 1 on the first sheet is ISPAVADZ 1 on the second, and it need not match any key
        // here.
        office::XlsxWriter x(fails);
        ASSERT_TRUE(x.addSheet(QStringLiteral("HEAD1")));
        ASSERT_TRUE(x.writeRow({"ISN", "DATUMS", "NR_PAVADZ"}));
        ASSERT_TRUE(x.writeRow({1, "10.12.2026", "XL-1"}));
        ASSERT_TRUE(x.addSheet(QStringLiteral("DETAIL1")));
        ASSERT_TRUE(x.writeRow({"ISPAVADZ", "ARTIKULS", "GNOS", "NODOKLIS", "MERVIENIBA", "DAUDZUMS"}));
        // The name "Maize" is not the article's name here, so the line can reach article 6 only
        // through its code.
        ASSERT_TRUE(x.writeRow({1, artikuls, "Maize", 12, "gab", 3}));
        // The workbook must be closed before it is chosen, and a failure to write it should stop
        // the test here and not in the import.
        ASSERT_TRUE(x.close());
    }
    auto* r = Atvert<To_parpav>({QStringLiteral("Dati"), QStringLiteral("Pārvietošana")});
    ASSERT_TRUE(r);
    QAction* xlsx = r->Darbiba(QStringLiteral("SanemtNoXLSX1"));
    ASSERT_TRUE(xlsx);
    ASSERT_TRUE(xlsx->isEnabled());
    klerks.chooseFile(fails);
    xlsx->trigger();
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_GE(klerks.on(r).findRow(QStringLiteral("XL-1"), QStringLiteral("grdO_PARPAV")), 0);
    // The transfer has a new key of its own, so the line is looked up through the header's number.
    EXPECT_EQ(
        db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_PARPRC L JOIN O_PARPAV H ON H.ISN = "
                                            "L.ISPARVPAV WHERE H.NR_PAVADZ = 'XL-1' AND L.ISPRECE = 6")),
        1);
    // The first register goes before the session is set up for a user who may only look.
    delete r;
    Galvenais(QStringLiteral("SKATITAJS"), QStringLiteral("13_TFFF"));
    auto* s = Atvert<To_parpav>({QStringLiteral("Dati"), QStringLiteral("Pārvietošana")});
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->Darbiba(QStringLiteral("SanemtNoXLSX1"))->isEnabled());
    delete s;
}

// 3D places as a clerk works them: the marked line split over the sending department's places from
// the "3 D" menu, the receiving place of the new line changed by hand through the department tree, the
// receiving report refused while a line lacks its place and previewed once all have one.
TEST_F(KlerkaDiena, TransferLinesOver3DPlaces) {
    // Adds a place as a department with its 3D flag set under the given parent, and returns its
    // key. Parent 2 is the sending warehouse, parent 3 the receiving shop.
    const auto vieta = [&](const char* nos, int vecaks) {
        return int(
            db::insertReturning(c(),
                                "INSERT INTO N_DEPART (GNOS, ISPARENT, FLAG_3D, VIETU_SKAITS, ATTALUMS) "
                                "VALUES (:G, :P, 'T', 10, 1) RETURNING ISN",
                                {{"G", QString::fromUtf8(nos)}, {"P", vecaks}}));
    };
    // One shelf to send from and two to receive on, so the test can see which of the two is filled
    // in and can then change it.
    const int no = vieta("Plaukts NO", 2), uz1 = vieta("Plaukts UZ1", 3), uz2 = vieta("Plaukts UZ2", 3);
    // the warehouse's stock of the bread lies on its one shelf
    db::Query v(c(), QStringLiteral("UPDATE O_PRECE SET IS3DVIETA = :V WHERE ISPRECE = 6 AND ISPAVADZ IN "
                                    "(SELECT ISN FROM O_PAVADZ WHERE ISNODALA = 2)"));
    v.setParam(u"V", no);
    v.exec();
    const int t = pcParvietojums(c(), QStringLiteral("PV3D"));
    // The line begins with no places at all, which is why the receiving report is refused below.
    pcRinda(c(), t, 6, 2);
    pcParrekinat(c(), z->dati);
    Galvenais(QStringLiteral("KLERKS"), QStringLiteral("13_TTTT"));
    auto* r = Atvert<To_parpav>({QStringLiteral("Dati"), QStringLiteral("Pārvietošana")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    w.clickRow(w.findRow(QStringLiteral("PV3D"), QStringLiteral("grdO_PARPAV")),
               QStringLiteral("grdO_PARPAV"));
    const auto izvelne = [&](const char* teksts) {
        return testlib::WindowDriver::menuItem(r->MainMenu,
                                               {QStringLiteral("3 D"), QString::fromUtf8(teksts)});
    };
    EXPECT_FALSE(izvelne("Zovade sadalīt par 3 D vietām")->isEnabled()); // the list page
    EXPECT_TRUE(izvelne("3 D UZ izvietojuma atskaite")->isEnabled());
    // Called from the list page: the report looks at the current transfer's lines and finds one
    // without its receiving place.
    izvelne("3 D UZ izvietojuma atskaite")->trigger();
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral(
                                  "Nav aizpildītas novietošanas vietas, atskaiti izveidot nevar !!!")});
    klerks.clearShown();

    r->Pavadzimes->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_FALSE(r->bt3DNOVieta->isEnabled()); // only while a line is entered
    ASSERT_TRUE(izvelne("Zovade sadalīt par 3 D vietām")->isEnabled());
    w.clickRow(0, QStringLiteral("grdO_PARPRC"));
    r->grdO_PARPRC->markRow(0);
    // The shelf holds the whole stock of the bread, so the split leaves a single line of 2 and
    // only fills in its places. The first of the shop's two shelves is taken.
    izvelne("Zovade sadalīt par 3 D vietām")->trigger();
    EXPECT_EQ(klerks.shown(), QStringList());
    // LIST joins the lines with commas, so a second line would show in the text. The quantity
    // comes out with fifteen decimals when the database turns it into text.
    EXPECT_EQ(db::scalar<QString>(
                  c(),
                  "SELECT LIST(DAUDZUMS || ':' || IS3DVIETA_NO || ':' || IS3DVIETA_UZ) FROM O_PARPRC "
                  "WHERE ISPARVPAV = :T",
                  {{"T", t}}),
              QStringLiteral("2.000000000000000:%1:%2").arg(no).arg(uz1));
    ASSERT_EQ(w.rows(QStringLiteral("grdO_PARPRC")), 1);
    w.clickRow(0, QStringLiteral("grdO_PARPRC"));
    EXPECT_EQ(w.text(QStringLiteral("sh3DVieta_No")), QStringLiteral("Plaukts NO"));
    EXPECT_EQ(w.text(QStringLiteral("sh3DVieta_Uz")), QStringLiteral("Plaukts UZ1"));

    // the receiving place changed by hand: the tree hides places unless asked, so the kit picks by key
    w.press(QStringLiteral("BtEditPR"));
    // The place buttons open up only with the line in editing, as the check on the goods page
    // above has shown for the other one.
    EXPECT_TRUE(r->bt3DUZVieta->isEnabled());
    klerks.inDialog([&](testlib::Window& dl) {
        // Stands in for a click in the tree: the chosen key is left on the dialog as a property,
        // which the form reads once the dialog is accepted.
        dl.widget()->setProperty("IzveletaAtslega", uz2);
        static_cast<QDialog*>(dl.widget())->accept();
    });
    w.press(QStringLiteral("bt3DUZVieta"));
    EXPECT_EQ(w.text(QStringLiteral("sh3DVieta_Uz")), QStringLiteral("Plaukts UZ2"));
    // closed without a pick: the place stays
    klerks.inDialog([&](testlib::Window& dl) { static_cast<QDialog*>(dl.widget())->reject(); });
    w.press(QStringLiteral("bt3DNOVieta"));
    EXPECT_EQ(w.text(QStringLiteral("sh3DVieta_No")), QStringLiteral("Plaukts NO"));
    EXPECT_EQ(testlib::clippedTexts(r), QStringList());
    w.press(QStringLiteral("BtSavePR"));
    EXPECT_EQ(klerks.shown(), QStringList());
    // The new receiving place and the untouched sending one are both written when the line is
    // saved.
    EXPECT_EQ(db::scalar<QString>(
                  c(), "SELECT LIST(IS3DVIETA_NO || ':' || IS3DVIETA_UZ) FROM O_PARPRC WHERE ISPARVPAV = :T",
                  {{"T", t}}),
              QStringLiteral("%1:%2").arg(no).arg(uz2));

    r->Pavadzimes->setCurrentIndex(0);
    QApplication::processEvents();
    w.clickRow(w.findRow(QStringLiteral("PV3D"), QStringLiteral("grdO_PARPAV")),
               QStringLiteral("grdO_PARPAV"));
    // Every line has its receiving place by now, so the command refused at the start opens its
    // preview.
    QString lapas;
    klerks.inDialog([&](testlib::Window& d) {
        if (auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget())) lapas = rep::dump(p->document());
    });
    izvelne("3 D UZ izvietojuma atskaite")->trigger();
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_TRUE(lapas.contains(QStringLiteral("PĀRVIETOŠANAS UZ PAVADZĪME AR 3 D IZVIETOJUMU Nr. PV3D")))
        << lapas.toStdString();
    EXPECT_TRUE(lapas.contains(QStringLiteral("Rudzu maize 800 g"))) << lapas.toStdString();
    delete r;
}

// The received comparison from the reports menu: refused with nothing marked, else one preview of the
// marked transfers with a heading each.
TEST_F(KlerkaDiena, TransferReceivedComparison) {
    const int t1 = pcParvietojums(c(), QStringLiteral("PV71"));
    const int t2 = pcParvietojums(c(), QStringLiteral("PV72"));
    // Each line says 2 were sent and 1 was counted on arrival, so the comparison must show 1 - 2 =
    // -1.000.
    for (const int t : {t1, t2})
        db::insertReturning(
            c(),
            "INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, DAUDZUMS_PARB, CENA, PARD_CENA, "
            "NODOKLIS, ISSERTIF) VALUES (:T, 6, 2, 1, 1.2, 1.5, 21, 1) RETURNING ISN",
            {{"T", t}});
    pcParrekinat(c(), z->dati);
    Galvenais(QStringLiteral("KLERKS"), QStringLiteral("13_TTTT"));
    auto* r = Atvert<To_parpav>({QStringLiteral("Dati"), QStringLiteral("Pārvietošana")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    QAction* a = testlib::WindowDriver::menuItem(
        r->MainMenu, {QStringLiteral("Atskaites"), QStringLiteral("Saņemtā salīdzinājums (no Dravimo)")});
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->isEnabled());
    // Nothing is marked, so the command only shows its message; the current transfer is not taken
    // in its place.
    a->trigger();
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Nav atzīmētas pavadzīmes izdrukai !!!")});
    klerks.clearShown();
    for (const char* nr : {"PV71", "PV72"})
        r->grdO_PARPAV->markRow(w.findRow(QString::fromLatin1(nr), QStringLiteral("grdO_PARPAV")));
    QString lapas;
    klerks.inDialog([&](testlib::Window& d) {
        if (auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget())) lapas = rep::dump(p->document());
    });
    a->trigger();
    EXPECT_EQ(klerks.shown(), QStringList());
    // Each transfer brings its own heading with the sending department. Two headings from one
    // handler mean that both are in the same preview.
    EXPECT_EQ(lapas.count(QStringLiteral("Nodaļa NO :")), 2) << lapas.toStdString();
    EXPECT_TRUE(lapas.contains(QStringLiteral("\"PV72\""))) << lapas.toStdString();
    EXPECT_TRUE(lapas.contains(QStringLiteral("\"-1.000\""))) << lapas.toStdString();
    delete r;
}

// The label commands of the goods page over three marked lines of 2, 0 and 5: the outside label
// program gets each line with its quantity or with 1; the designer gets as many label rows; the
// template gets every line of the transfer whatever is marked.
TEST_F(KlerkaDiena, TransferLabelsAndTemplate) {
    const int t = pcParvietojums(c(), QStringLiteral("PV81"));
    std::vector<qint64> rindas;
    // The first three lines are the ones marked later. The fourth, of 1, is never marked and shows
    // which commands look at the marks and which do not.
    for (const double d : {2.0, 0.0, 5.0, 1.0})
        rindas.push_back(pcRinda(c(), t, 6, d));
    pcParrekinat(c(), z->dati);
    Galvenais(QStringLiteral("KLERKS"), QStringLiteral("13_TTTT"));
    auto* r = Atvert<To_parpav>({QStringLiteral("Dati"), QStringLiteral("Pārvietošana")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    w.clickRow(w.findRow(QStringLiteral("PV81"), QStringLiteral("grdO_PARPAV")),
               QStringLiteral("grdO_PARPAV"));
    r->Pavadzimes->setCurrentIndex(1);
    QApplication::processEvents();
    ASSERT_EQ(w.rows(QStringLiteral("grdO_PARPRC")), 4);
    // A file that cannot be opened reads as an empty text, so the comparisons fail with a message
    // and nothing breaks off.
    const auto lasit = [](const QString& p) {
        QFile x(p);
        return x.open(QIODevice::ReadOnly) ? QString::fromLatin1(x.readAll()) : QString();
    };
    // Runs a command by its action name. A failed ASSERT leaves only this lambda, so a missing or
    // grey command is reported without being triggered.
    const auto komanda = [&](const char* vards) {
        QAction* a = r->Darbiba(QString::fromLatin1(vards));
        ASSERT_TRUE(a && a->isEnabled()) << vards;
        a->trigger();
    };
    komanda("btPrintPlZime");
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Nav iezīmētas zovade, kam drukāt !!!")});
    klerks.clearShown();
    // The lines hold the same article, so the rows are found by the line's key and not by name.
    for (int i = 0; i < 3; ++i)
        r->grdO_PARPRC->markRow(w.findRow(QString::number(rindas[size_t(i)]), QStringLiteral("grdO_PARPRC")));
    ASSERT_EQ(r->grdO_PARPRC->markedKeys().size(), 3u);

    // Two commands follow the quantities and two count each line as 1. So the designer gets 2 + 0
    // + 5 = 7 label rows from the first pair and 1 + 1 + 1 = 3 from the second.
    const struct {
        const char* komanda;
        const char* skaiti; // per line 2, 0, 5 to the outside program
        int uzlimes;        // label rows to the designer
    } gadijumi[] = {{"btPrintPlZime", "2,0,5", 7},
                    {"btPrintEtikete", "2,0,5", 7},
                    {"btPrintBrivPlZime", "1,1,1", 3},
                    {"PlauktuZimes1", "1,1,1", 3}};
    const QString arg = tmp.file(QStringLiteral("args.txt"));
    // With 1 here the labels go to the outside program at PL_ZIMES_PATH. A recording script takes
    // its place and writes the arguments it was started with into a file.
    z->dati.PL_ZIMES_TIPS = 1;
    z->dati.PL_ZIMES_PATH = testlib::recordingProgram(tmp.file(QStringLiteral("pl.sh")), arg);
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.komanda);
        // The arguments of the previous command are removed, so the wait below can end only with
        // the file written by this one.
        QFile::remove(arg);
        komanda(g.komanda);
        ASSERT_TRUE(testlib::waitForFile(arg));
        // The lines do not travel on the command line: the program gets a single argument, and the
        // rows are in the CSV file read next.
        EXPECT_EQ(lasit(arg).trimmed(), QStringLiteral("2"));
        const QString csv =
            lasit(QDir(DokumentuIzvade::SavaNodosanasMape()).filePath(QStringLiteral("PlauktuZimes.csv")));
        const QStringList skaiti = QString::fromLatin1(g.skaiti).split(QLatin1Char(','));
        // One row for each marked line, also for the one with quantity 0. The unmarked fourth line
        // is left out.
        EXPECT_EQ(csv.count(QLatin1Char('\n')), 3) << csv.toStdString();
        // A row begins with article, quantity and line key: the third line gives "6;5;" and its
        // key for the first command and "6;1;" and its key for the shelf labels.
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(csv.contains(QStringLiteral("6;%1;%2;").arg(skaiti[i]).arg(rindas[size_t(i)])))
                << csv.toStdString();
    }

    // With 0 the same four commands go to the label designer instead, so a second recording script
    // is put at the path where that program is looked for.
    z->dati.PL_ZIMES_TIPS = 0;
    const QString korvela = tmp.file(QStringLiteral("korvela.txt"));
    testlib::recordingProgram(KorvelaFails(), korvela);
    const QString brivas = tmp.file(QStringLiteral("Brivas.qr2"));
    // the fixed layouts in the folder of the firm's files
    testlib::IestatitSakumaMapi(tmp.path(),
                                {QStringLiteral("Etiketes.qr2"), QStringLiteral("PlauktuZimes.qr2")});
    const auto datuRindas = [&](const QString& args) {
        // -"layout" -"pdf" -"data file" -3
        const QStringList a = args.trimmed().split(QStringLiteral(" -"));
        // Splitting at " -" leaves the layout, the PDF, the data file and the last switch in that
        // order, so piece 2 is the data file once its quotes are gone.
        db::MemTable m;
        m.loadFromFile(a.value(2).remove(QLatin1Char('"')));
        m.open();
        // a price goes as a number, so the layout's mask writes it as money ("0.80", not "0.8")
        const int cena = m.fieldIndex(u"PARDCENA1");
        EXPECT_GE(cena, 0);
        if (cena >= 0) EXPECT_EQ(m.fieldDef(cena).type, db::FieldType::Real) << "PARDCENA1";
        return m.count();
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.komanda);
        QFile::remove(korvela);
        // Only this command lets the clerk choose the layout, so only here may a file choice be
        // queued; for the others it would be left over for a later dialog.
        if (QByteArray(g.komanda) == "btPrintBrivPlZime") klerks.chooseFile(brivas);
        komanda(g.komanda);
        ASSERT_TRUE(testlib::waitForFile(korvela));
        const QString args = lasit(korvela);
        // Here the quantity is the number of rows: the line with 0 gives none at all, unlike in
        // the CSV file.
        EXPECT_EQ(datuRindas(args), g.uzlimes) << args.toStdString();
        // The free label uses the chosen file, the price labels use Etiketes.qr2, and both shelf
        // label commands share PlauktuZimes.qr2.
        EXPECT_TRUE(args.contains(QByteArray(g.komanda) == "btPrintBrivPlZime" ? brivas
                                  : QByteArray(g.komanda) == "btPrintEtikete"
                                      ? tmp.file(QStringLiteral("Etiketes.qr2"))
                                      : tmp.file(QStringLiteral("PlauktuZimes.qr2"))))
            << args.toStdString();
    }

    // the marked lines into the goods memory list, for the receiving department, the list not shown
    komanda("Iezmtszovadeieliktatmi1");
    ASSERT_TRUE(MemoryZovade);
    EXPECT_FALSE(MemoryZovade->isVisible());
    // All three marked lines are taken over, the one with quantity 0 too.
    ASSERT_EQ(MemoryZovade->cdsSaraksts.count(), 3);
    const int uz =
        db::scalar<int>(c(), QStringLiteral("SELECT ISNODALAUZ FROM O_PARPAV WHERE ISN = :T"), {{"T", t}});
    double kopa = 0;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(MemoryZovade->cdsSaraksts.value(i, u"ISNODALA").toInt(), uz);
        kopa += MemoryZovade->cdsSaraksts.value(i, u"DAUDZUMS").toDouble();
    }
    // The quantities come across as they are: 2 + 0 + 5 = 7.
    EXPECT_DOUBLE_EQ(kopa, 7);
    delete MemoryZovade;

    // the template: a missing file refused, then every line through the chosen layout
    r->Pavadzimes->setCurrentIndex(0);
    QApplication::processEvents();
    w.clickRow(w.findRow(QStringLiteral("PV81"), QStringLiteral("grdO_PARPAV")),
               QStringLiteral("grdO_PARPAV"));
    // This path does not exist, so the command must stop at its message and not start the
    // designer.
    klerks.chooseFile(tmp.file(QStringLiteral("nav.qr2")));
    w.press(QStringLiteral("btSablonaRekins"));
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("DOC vai QR2 Fails nav atrodams !!!")});
    klerks.clearShown();
    const QString sablons = tmp.file(QStringLiteral("ParvPavadzime.qr2"));
    // An empty file is enough: the command asks only that the layout exists, and the recording
    // script never reads it.
    QFile(sablons).open(QIODevice::WriteOnly);
    QFile::remove(korvela);
    klerks.chooseFile(sablons);
    w.press(QStringLiteral("btSablonaRekins"));
    // The result is kept so that the script can be removed from the program's place first. A
    // failing ASSERT would leave the test before the removal.
    const bool sagaidits = testlib::waitForFile(korvela);
    QFile::remove(KorvelaFails());
    ASSERT_TRUE(sagaidits);
    // Four rows: every line once, marked or not and whatever its quantity.
    EXPECT_EQ(datuRindas(lasit(korvela)), 4);
    EXPECT_EQ(klerks.shown(), QStringList());
    delete r;
}

// The further forms from the reports menu, each to its preview over the current transfer; the
// purchase-price write-off act refused to a user with purchase prices hidden, the sale-price one not.
TEST_F(KlerkaDiena, TransferFurtherForms) {
    const int t = pcParvietojums(c(), QStringLiteral("PV55"));
    pcRinda(c(), t, 6, 2);
    pcParrekinat(c(), z->dati);
    Galvenais(QStringLiteral("KLERKS"), QStringLiteral("13_TTTT"));
    auto* r = Atvert<To_parpav>({QStringLiteral("Dati"), QStringLiteral("Pārvietošana")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    w.clickRow(w.findRow(QStringLiteral("PV55"), QStringLiteral("grdO_PARPAV")),
               QStringLiteral("grdO_PARPAV"));
    // The menu caption and a text that shows the right form was opened. For the QR entry, the last
    // one, the text must be absent.
    const struct {
        const char* izvelne;
        const char* teksts; // on the preview's pages
    } formas[] = {{"Norakstīšanas akts pārdošanas cenās ar PVN", "Pārd.cena ar PVN"},
                  {"Norakstīšanas akts iepirkuma cenās bez PVN", "Iep.cena bez PVN"},
                  {"Norakstīšanas akts (2)", "AKTS Nr. PV55-"},
                  {"Iekraušanas lapa", "PACKING LIST for INVOICE PV55"},
                  {"Bīstamās kravas deklarācija", "BĪSTAMĀS KRAVAS DEKLARĀCIJA"},
                  {"Standarta pavadzīme - pārdošanas cenas bez  PVN", "Cena bez PVN"},
                  {"Standarta pavadzīme ar sertifikātu - pārdošanas cenas ar  PVN", "Cena ar PVN"},
                  {"QR kods (Drelmark)", "Projekta nosaukums"}};
    for (const auto& f : formas) {
        SCOPED_TRACE(f.izvelne);
        QAction* a = testlib::WindowDriver::menuItem(
            r->MainMenu, {QStringLiteral("Atskaites"), QString::fromUtf8(f.izvelne)});
        ASSERT_TRUE(a && a->isEnabled());
        QString lapas;
        // A new handler for each form, as a handler serves one dialog. It copies the text out,
        // because the preview is gone when the command returns.
        klerks.inDialog([&](testlib::Window& d) {
            if (auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget())) lapas = rep::dump(p->document());
        });
        a->trigger();
        // Cleared messages are not needed between the forms, since none of them may show one.
        EXPECT_EQ(klerks.shown(), QStringList());
        // the QR page of a transfer that names no product shows only its logo
        if (QByteArray(f.izvelne).startsWith("QR"))
            EXPECT_FALSE(lapas.contains(QString::fromUtf8(f.teksts))) << lapas.toStdString();
        else
            EXPECT_TRUE(lapas.contains(QString::fromUtf8(f.teksts))) << lapas.toStdString();
    }
    // The setting is switched while the register stays open, so the refusal shows that it is
    // looked at when the command is called.
    z->dati.NERADITIEPCENU = true;
    testlib::WindowDriver::menuItem(
        r->MainMenu,
        {QStringLiteral("Atskaites"), QStringLiteral("Norakstīšanas akts iepirkuma cenās bez PVN")})
        ->trigger();
    EXPECT_EQ(klerks.shown(),
              QStringList{QStringLiteral("Jums nav tiesības veidot atskaiti iepirkumu cenās !!!")});
    // One dialog for each of the eight forms. The ninth call was refused and opened no preview.
    EXPECT_EQ(klerks.dialogsRun().size(), 8u);
    delete r;
}

// The excise layouts: "Alkohola pavadzīme" previews each marked transfer on its own; the mixed batch
// prints an alcoholic transfer on the alcohol layout, unlocked, and the other on the standard one,
// locked.
TEST_F(KlerkaDiena, TransferAlcoholLayoutAndMixedBatch) {
    // The next article after 6. Only article 6 is given a strength below, so this one stands for
    // the ordinary goods.
    const int cita =
        db::scalar<int>(c(), QStringLiteral("SELECT FIRST 1 ISN FROM N_KLPREC WHERE ISN > 6 ORDER BY ISN"));
    const int alk = pcParvietojums(c(), QStringLiteral("PV-ALK"));
    // A variable may bear this name beside std::min and std::sort, because the name before :: is
    // looked up only among namespaces and types.
    const int std = pcParvietojums(c(), QStringLiteral("PV-STD"));
    // PV-ALK mixes both articles and PV-STD holds only the ordinary one, so a single alcoholic
    // line is enough to put a transfer on the alcohol layout.
    for (const auto& [t, p] : {std::pair{alk, 6}, std::pair{alk, cita}, std::pair{std, cita}})
        pcRinda(c(), t, p, 1);
    db::Query a(c(), QStringLiteral("UPDATE N_KLPREC SET ALKOHOLS = 40 WHERE ISN = 6"));
    a.exec();
    pcParrekinat(c(), z->dati);
    Galvenais(QStringLiteral("KLERKS"), QStringLiteral("13_TTTT"));
    auto* r = Atvert<To_parpav>({QStringLiteral("Dati"), QStringLiteral("Pārvietošana")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    for (const char* nr : {"PV-ALK", "PV-STD"})
        r->grdO_PARPAV->markRow(w.findRow(QString::fromLatin1(nr), QStringLiteral("grdO_PARPAV")));
    QStringList virsraksti;
    // One handler for each marked transfer, since the command opens their previews one after the
    // other.
    for (int i = 0; i < 2; ++i)
        klerks.inDialog([&](testlib::Window& d) {
            if (auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget()))
                virsraksti << textsOf(p->document(), QStringLiteral("lbVirsraksts"));
        });
    testlib::WindowDriver::menuItem(r->MainMenu,
                                    {QStringLiteral("Atskaites"), QStringLiteral("Alkohola pavadzīme")})
        ->trigger();
    // Both previews must have come, each with one heading. Their order is left open, so the
    // numbers are searched for in the joined text.
    EXPECT_EQ(virsraksti.size(), 2);
    EXPECT_TRUE(virsraksti.join(QLatin1Char('|')).contains(QStringLiteral("PV-ALK")))
        << virsraksti.join('|').toStdString();
    EXPECT_TRUE(virsraksti.join(QLatin1Char('|')).contains(QStringLiteral("PV-STD")))
        << virsraksti.join('|').toStdString();

    // the list is read again after the previews and the marks stay
    const auto iezimetas = [&] {
        // Sorted, so the comparison does not depend on the order in which the rows were marked or
        // are kept.
        std::vector<qint64> k = r->grdO_PARPAV->markedKeys();
        std::sort(k.begin(), k.end());
        return k;
    };
    const std::vector<qint64> abas{std::min(alk, std), std::max(alk, std)};
    EXPECT_EQ(iezimetas(), abas);

    // The two layouts print under different report names, so each gets a file of its own and the
    // files tell which layouts were used.
    const auto standartaFaila =
        testlib::drukaFaila(QStringLiteral("PrParvietPZ"), tmp.file(QStringLiteral("standarta.pdf")));
    const auto alkoholaFaila =
        testlib::drukaFaila(QStringLiteral("PrParvAlkoholaPZ"), tmp.file(QStringLiteral("alkohola.pdf")));
    // The number of copies is asked once for the whole batch, although two layouts are printed.
    klerks.inDialog([](testlib::Window& d) {
        d.type(QStringLiteral("shLabelCount"), QStringLiteral("1"));
        d.enter(QStringLiteral("shLabelCount"));
    });
    testlib::WindowDriver::menuItem(
        r->MainMenu, {QStringLiteral("Atskaites"),
                      QStringLiteral("Drukāt pavadzīmes visām iezīmētajām - standarta + alkohola")})
        ->trigger();
    EXPECT_TRUE(QFile::exists(tmp.file(QStringLiteral("standarta.pdf"))));
    EXPECT_TRUE(QFile::exists(tmp.file(QStringLiteral("alkohola.pdf"))));
    const auto bloks = [&](int t) {
        // The lock may be NULL on a transfer that was never locked, which is read here as "F".
        return db::scalar<QString>(
            c(), QStringLiteral("SELECT COALESCE(PZ_BLOK, 'F') FROM O_PARPAV WHERE ISN = :T"), {{"T", t}});
    };
    // Printing on the alcohol layout leaves the transfer open, while the standard layout locks it,
    // both within the same batch.
    EXPECT_EQ(bloks(alk), QStringLiteral("F"));
    EXPECT_EQ(bloks(std), QStringLiteral("T"));
    EXPECT_EQ(iezimetas(), abas);

    // with none marked the current transfer is marked for the preview and stays marked
    r->grdO_PARPAV->clearMarks();
    // With the marks gone, the click only makes PV-ALK current and does not mark it, as the next
    // check confirms.
    w.clickRow(w.findRow(QStringLiteral("PV-ALK"), QStringLiteral("grdO_PARPAV")),
               QStringLiteral("grdO_PARPAV"));
    ASSERT_TRUE(r->grdO_PARPAV->markedKeys().empty());
    int skati = 0;
    klerks.inDialog(
        [&](testlib::Window& d) { skati += dynamic_cast<rep::PreviewDialog*>(d.widget()) ? 1 : 0; });
    testlib::WindowDriver::menuItem(r->MainMenu,
                                    {QStringLiteral("Atskaites"), QStringLiteral("Tabakas pavadzīme")})
        ->trigger();
    // One preview, for the current transfer alone; the command then leaves that transfer marked
    // and current.
    EXPECT_EQ(skati, 1);
    EXPECT_EQ(iezimetas(), std::vector<qint64>{alk});
    EXPECT_EQ(r->O_PARPAV.field(u"ISN").asInt(), alk);
    delete r;
}

// "Pavadzīmju kopēšana uz disketes": the three marked transfers reach the sales register's export
// window as their keys each followed by ",", the window offers "Iezīmētās pavadzīmes" and writes them
// with their lines, and the register's own workbook import takes the file back.
TEST_F(KlerkaDiena, TransfersMarkedToAWorkbook) {
    std::vector<int> parv;
    for (const char* nr : {"EX-1", "EX-2", "EX-3"}) {
        parv.push_back(pcParvietojums(c(), QString::fromLatin1(nr)));
        pcRinda(c(), parv.back(), 6, 2);
    }
    // EX-2 gets a second line, so the line counts in the file differ and lines put under the wrong
    // transfer would be noticed.
    pcRinda(c(), parv[1], 6, 1);
    pcParrekinat(c(), z->dati);
    auto* r = Atvert<To_parpav>({QStringLiteral("Dati"), QStringLiteral("Pārvietošana")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    QAction* eksports = r->Darbiba(QStringLiteral("Pavadzmjukopanauzdisketes1"));
    ASSERT_TRUE(eksports);
    EXPECT_TRUE(eksports->isEnabled());
    for (const char* nr : {"EX-1", "EX-2", "EX-3"})
        r->grdO_PARPAV->markRow(w.findRow(QString::fromLatin1(nr), QStringLiteral("grdO_PARPAV")));
    // Built from the grid's own marks in the grid's order, so it can be compared letter by letter:
    // keys 11, 12 and 13 would give "11,12,13,".
    QString saraksts;
    for (const qint64 k : r->grdO_PARPAV->markedKeys())
        saraksts += QString::number(k) + QLatin1Char(',');
    ASSERT_EQ(saraksts.count(QLatin1Char(',')), 3);

    const QString fails = tmp.file(QStringLiteral("PAVADZIMES.XLSX"));
    QString nodotais;
    int veids = 0;
    klerks.inDialog([&](testlib::Window& d) {
        auto* u = dynamic_cast<TUzDisketes*>(d.widget());
        ASSERT_TRUE(u);
        // Copied out while the window exists; the comparisons come after the command has returned.
        nodotais = u->IezimetasPavadzimes;
        veids = u->DokumentuVeids;
        EXPECT_TRUE(u->rdIezimetas->isEnabled());
        u->rdIezimetas->click(); // a wide radio button: its click area is not the middle
        // With the marked transfers chosen, purchase prices and the selection by conditions do not
        // apply, so both controls are shut.
        EXPECT_FALSE(u->chkAriIepCenas->isEnabled());
        EXPECT_FALSE(u->btAtlase->isEnabled());
        EXPECT_EQ(testlib::clippedTexts(u), QStringList());
        // The path is set directly, so the export needs no file dialog and writes into the test's
        // folder.
        u->shKatalogs->setText(fails);
        d.press(QStringLiteral("&Sagatavot"));
    });
    testlib::WindowDriver::menuItem(
        r->MainMenu, {QStringLiteral("Operācijas"), QStringLiteral("Pavadzīmju kopēšana uz disketes")})
        ->trigger();
    EXPECT_EQ(nodotais, saraksts);
    EXPECT_EQ(veids, 2);
    EXPECT_EQ(klerks.shown(), QStringList());
    // The file is read with the reader for this kind of workbook, so the check covers its content
    // and not only that it exists.
    const std::vector<PavXlsxGalva> g = LasitPavadzimesXlsx(fails, PavXlsxVeids::Parvietosanas);
    QStringList numuri;
    for (const PavXlsxGalva& h : g)
        numuri << h.numurs + QLatin1Char(':') + QString::number(h.rindas.size());
    numuri.sort();
    EXPECT_EQ(numuri.join(QLatin1Char(' ')), QStringLiteral("EX-1:1 EX-2:2 EX-3:1"));

    // the file comes back through the register's own import as three new transfers, once
    for (int i = 0; i < 2; ++i) {
        // The same file is imported twice. The first time adds three transfers to the three
        // exported, 3 + 3 = 6; the second adds none, so the count is 6 after both.
        klerks.chooseFile(fails);
        r->Darbiba(QStringLiteral("SanemtNoXLSX1"))->trigger();
        EXPECT_EQ(klerks.shown(), QStringList());
        EXPECT_EQ(
            db::scalar<int>(
                c(), QStringLiteral("SELECT COUNT(*) FROM O_PARPAV WHERE NR_PAVADZ STARTING WITH 'EX-'")),
            6);
    }
    delete r;
}

// "Pavadzīmi papildus veidot XLS failā" from the "Parametri" menu: the print writes the waybill's
// lines into a spreadsheet named after its number in the report folder; the choice outlives the window.
TEST_F(KlerkaDiena, TransferPrintWithSpreadsheetCopy) {
    const int t = pcParvietojums(c(), QStringLiteral("PV-XLS"));
    pcRinda(c(), t, 6, 2);
    pcParrekinat(c(), z->dati);
    // The report folder is shared by the whole program, so it is pointed at the test's folder here
    // and emptied again at the end.
    DokumentuIzvade::AtskaisuKatalogs = tmp.path();
    const QString xls = QDir(tmp.path()).filePath(QStringLiteral("PV-XLS.xlsx"));
    auto* r = Atvert<To_parpav>({QStringLiteral("Dati"), QStringLiteral("Pārvietošana")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    QAction* opcija = testlib::WindowDriver::menuItem(
        r->MainMenu, {QStringLiteral("Parametri"), QStringLiteral("Pavadzīmi papildus veidot XLS failā")});
    ASSERT_TRUE(opcija);
    // Makes the transfer current and prints it. The handler has nothing to do in the preview, but
    // one must be queued for the window that opens.
    const auto drukat = [&] {
        w.clickRow(w.findRow(QStringLiteral("PV-XLS"), QStringLiteral("grdO_PARPAV")),
                   QStringLiteral("grdO_PARPAV"));
        klerks.inDialog([](testlib::Window&) {});
        w.press(QStringLiteral("Drukāt"));
    };
    // The starting state is set outright, because the option may have been remembered; the trigger
    // below then surely switches it on.
    opcija->setChecked(false);
    drukat();
    // With the option off the waybill is printed and no spreadsheet appears, so the file found
    // later comes from the second print.
    EXPECT_FALSE(QFile::exists(xls));
    opcija->trigger();
    ASSERT_TRUE(opcija->isChecked());
    drukat();
    EXPECT_TRUE(QFile::exists(xls));
    EXPECT_GT(QFileInfo(xls).size(), 0);
    // The window is closed before it is deleted, as its options are stored on closing and the next
    // register must find them.
    r->close();
    delete r;
    auto* otrs = Atvert<To_parpav>({QStringLiteral("Dati"), QStringLiteral("Pārvietošana")});
    ASSERT_TRUE(otrs);
    EXPECT_TRUE(otrs->Darbiba(QStringLiteral("PapildusDBF"))->isChecked());
    delete otrs;
    DokumentuIzvade::AtskaisuKatalogs.clear();
}
