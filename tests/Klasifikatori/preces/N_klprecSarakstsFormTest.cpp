/*
 * Drives the goods list window as a clerk would, against a test database, and checks the grid, the
 * stored rows and the registry text. The fixture seeds two groups, three goods and one stock row,
 * then opens the goods window and reaches the list through its menu. Rights and extra rows have to
 * be in place before that opening. Dialog handlers and answers are queued with the window driver
 * before the press or key that raises the dialog. Rows are found by article number, since sorting,
 * filtering and deleting move them.
 */
#include "Klasifikatori/preces/N_klprecSarakstsForm.h"
#include "Klasifikatori/preces/N_klprecSarakstsViewSetupForm.h"
#include "Klasifikatori/preces/PrecesForm.h"
#include "Klasifikatori/preces/PrecuGrupasAtlaseSarakstsForm.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Tree.h"
#include "tests/testlib/WindowDriver.h"
#include "tests/testlib/ZovadeDb.h"
#include <QApplication>
#include <QHeaderView>
#include <QLayout>
#include <QListWidget>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture for each test, so rows, registry values and queued answers do
// not carry over from one test to the next.
class SarakstaLogs : public ::testing::Test {
protected:
    void SetUp() override {
        // Registry reads and writes go to a file in the temporary folder, so this must come before
        // the first RegKey use and before a window opens.
        reg::setFile(mape.filePath("reg.ini"));
        testlib::useTestFont();
        maize = ievietot("INSERT INTO N_PRGRUP (GNOS, ISPARENT) VALUES ('Maize', 0)");
        piens = ievietot("INSERT INTO N_PRGRUP (GNOS, ISPARENT) VALUES ('Piens', 0)");
        riga = ievietot("INSERT INTO N_DEPART (GNOS) VALUES ('Rīga')");
        rupj = prece("Rupjmaize", maize, "111", 1.2);
        balt = prece("Baltmaize", maize, "222", 0.9);
        kef = prece("Kefīrs", piens, "333", 1.5);
        // Rupjmaize is the one seeded item with stock, 4 in Rīga. That gives the total of 4.000
        // and makes 111 the only row left by the stock filter.
        ievietot("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (:P, :N, 'F', 4)",
                 {{"P", rupj}, {"N", riga}});
        // Commits the seeded rows so that other transactions can see them, while the shared
        // transaction stays usable.
        db.conn().shared().commitRetaining();
        reg::RegKey r;
        r.openKey("Software\\Tolvern\\Kalnavo\\ZovadeKlasif", true);
        // The chosen departments are stored as keys each followed by a comma, so key 7 would give
        // "7,". Rīga, being the first chosen, fills ATLIKUMS_1, and the grid titles that column
        // "Atl.Rīga".
        r.writeString("AtlasitasNodalasISN", QString::number(riga) + ",");
        r.openKey(SarakstaAtslega, true);
        // Each field stands between its own pair of bars. The group column is not named here, yet
        // the grid shows it.
        r.writeString("LaukuLineSeperator", "|GNOS||ARTIKULS||ATLIKUMS_KOP||ATLIKUMS_1||PARDCENA1|");
    }
    // The goods window goes here because the fixture's members, the database among them, are
    // destroyed only after TearDown. A test that deletes the window itself must set the pointer to
    // null.
    void TearDown() override { delete logs; }
    int ievietot(const QString& sql, const db::Params& p = {}) {
        return int(db::insertReturning(db.conn(), sql + " RETURNING ISN", p));
    }
    int prece(const QString& gnos, int grupa, const QString& art, double cena) {
        return ievietot("INSERT INTO N_KLPREC (GNOS, ISPRGRUPA, ARTIKULS, PARDCENA1) VALUES (:G, :R, :A, :C)",
                        {{"G", gnos}, {"R", grupa}, {"A", art}, {"C", cena}});
    }
    // the list opened as a clerk does, from the goods window's menu
    Tn_klprecSaraksts* atvert() {
        // The window receives db.dati here, so a test for a restricted user changes the name and
        // rights before calling this method.
        logs = new Tn_klprec(nullptr, db.dati);
        testlib::showAndSettle(logs);
        auto* izvelne = qobject_cast<QMenuBar*>(logs->layout()->menuBar());
        // Gives null when the menu opens no window of this type. Callers assert on that, as ASSERT
        // macros cannot be used in a function that returns a value.
        auto* w = dynamic_cast<Tn_klprecSaraksts*>(
            klerks.openFromMenu(izvelne, {"Atskaites", "Datu labošana saraksta formā"}));
        if (w) testlib::showAndSettle(w);
        return w;
    }
    QStringList rindas(testlib::Window& k) {
        QStringList r;
        for (int i = 0; i < k.rows(); ++i)
            if (!k.cell(i, "Artikuls").isEmpty()) r << k.cell(i, "Artikuls"); // the database's own seed item
        return r;
    }
    // The index counts every grid row, including those rindas leaves out, so it can differ from
    // the position in that list. It is -1 when the article is absent and goes stale after a sort,
    // filter or delete.
    int rinda(testlib::Window& k, const QString& artikuls) {
        for (int i = 0; i < k.rows(); ++i)
            if (k.cell(i, "Artikuls") == artikuls) return i;
        return -1;
    }
    void klikskisUzVirsraksta(Tn_klprecSaraksts* w, const QString& virsraksts) {
        ui::Grid* g = w->grdn_klprecSaraksts;
        for (int i = 0; i < g->model()->columnCount(); ++i)
            if (g->model()->headerData(i, Qt::Horizontal).toString() == virsraksts) {
                QHeaderView* h = g->horizontalHeader();
                // Mouse events of a header go to its viewport, so the point is in viewport
                // coordinates. A section starting at 100 and 80 wide is clicked at 140.
                QTest::mouseClick(
                    h->viewport(), Qt::LeftButton, {},
                    QPoint(h->sectionViewportPosition(i) + h->sectionSize(i) / 2, h->height() / 2));
                return;
            }
        ADD_FAILURE() << "no title " << virsraksts.toStdString();
    }

    QTemporaryDir mape;
    testlib::ZovadeDb db;
    testlib::WindowDriver klerks;
    Tn_klprec* logs = nullptr;
    int maize = 0, piens = 0, riga = 0, rupj = 0, balt = 0, kef = 0;
};

TEST_F(SarakstaLogs, ClerkFiltersSortsAndEditsAName) {
    Tn_klprecSaraksts* w = atvert();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Preču saraksts");
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    EXPECT_EQ(testlib::disabledCommands(w), QStringList());
    testlib::Window k = klerks.on(w);
    EXPECT_EQ(w->grdn_klprecSaraksts->columnTitles(),
              QStringList({"Artikuls", "Zovade nosaukums", "Preču grupa", "Atlikums kopējais", "Atl.Rīga",
                           "PARDCENA1"}));
    // The opening order is by name: Baltmaize, Kefīrs, Rupjmaize.
    EXPECT_EQ(rindas(k), QStringList({"222", "333", "111"}));
    EXPECT_EQ(k.cell(rinda(k, "111"), "Atlikums kopējais"), "4.000");

    // The text matches inside a name, so both Rupjmaize and Baltmaize stay and Kefīrs drops out.
    k.type("shNosaukumsSatur", "maize", false).enter("shNosaukumsSatur");
    EXPECT_EQ(rindas(k), QStringList({"222", "111"}));
    k.tick("chkTikaiArAtlikumu", true);
    EXPECT_EQ(rindas(k), QStringList({"111"}));
    // Unticked again so that two rows remain; with one row the sort checks below could not tell
    // the directions apart.
    k.tick("chkTikaiArAtlikumu", false);

    klikskisUzVirsraksta(w, "Artikuls");
    EXPECT_EQ(rindas(k), QStringList({"111", "222"}));
    // A second click on the same title reverses the order. The direction is held with a blank on
    // both sides, and the registry keeps it in that form.
    klikskisUzVirsraksta(w, "Artikuls");
    EXPECT_EQ(rindas(k), QStringList({"222", "111"}));
    EXPECT_EQ(w->Kartiba.virziens, " DESCENDING ");

    k.typeInCell(rinda(k, "111"), "Zovade nosaukums", "Rupjmaize ar kimenem");
    EXPECT_EQ(k.cell(rinda(k, "111"), "Zovade nosaukums"), "Rupjmaize ar kimenem");
    // Read straight from the table, which shows the edit was stored and not just drawn in the
    // cell.
    EXPECT_EQ(db::scalar<QString>(db.conn(), "SELECT GNOS FROM N_KLPREC WHERE ISN=:P", {{"P", rupj}}),
              "Rupjmaize ar kimenem");
    EXPECT_EQ(db::scalar<QString>(db.conn(), "SELECT EDITKODS FROM N_KLPREC WHERE ISN=:P", {{"P", rupj}}),
              "ADMIN");
    EXPECT_EQ(db::scalar<int>(db.conn(),
                              "SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS='L' AND ISPRECE=:P",
                              {{"P", rupj}}),
              1);
    // a stock column cannot be typed into
    EXPECT_NONFATAL_FAILURE(k.typeInCell(rinda(k, "111"), "Atlikums kopējais", "9"), "no editor");

    // the sort and column text are kept for the next start
    delete logs;
    // Keeps TearDown from deleting the window a second time.
    logs = nullptr;
    reg::RegKey r;
    ASSERT_TRUE(r.openKey(SarakstaAtslega, false));
    // SetUp writes neither this value nor AscDesc, so both come from the window's own run.
    EXPECT_EQ(r.readString("Kartiba"), "ARTIKULS");
    EXPECT_EQ(r.readString("AscDesc"), " DESCENDING ");
}

// A name edited in the list: the goods window behind shows it once the list is closed, on the
// goods item it stood on.
TEST_F(SarakstaLogs, ClosingTheListRefreshesTheGoodsWindow) {
    Tn_klprecSaraksts* w = atvert();
    ASSERT_NE(w, nullptr);
    // A reference into the goods window's own data, valid only while that window lives.
    db::DataSet& precu = logs->dati.SqlBrowN_KLPREC;
    ASSERT_TRUE(precu.locate(u"ISN", balt));
    testlib::Window k = klerks.on(w);
    k.typeInCell(rinda(k, "111"), "Zovade nosaukums", "Rupjmaize ar kimenem");
    k.press("Aizvērt");
    EXPECT_FALSE(w->isVisible());
    // Checked before the next locate, which moves the cursor away from Baltmaize.
    EXPECT_EQ(precu.field(u"ISN").asInt64(), balt);
    ASSERT_TRUE(precu.locate(u"ISN", rupj));
    EXPECT_EQ(precu.field(u"GNOS").asString(), "Rupjmaize ar kimenem");
}

TEST_F(SarakstaLogs, FieldChoiceAndGroupPicker) {
    Tn_klprecSaraksts* w = atvert();
    ASSERT_NE(w, nullptr);
    testlib::Window k = klerks.on(w);
    klerks.inDialog([](testlib::Window& d) {
        auto* izv = dynamic_cast<Tn_klprecSarakstsViewSetup*>(d.widget());
        ASSERT_NE(izv, nullptr);
        EXPECT_EQ(testlib::clippedTexts(izv), QStringList());
        EXPECT_EQ(testlib::disabledCommands(izv), QStringList());
        const QStringList lauki = izv->LaukuNosaukumi;
        // stock items, the separator after them, the data page's own separator, then its fields
        EXPECT_EQ(lauki.mid(0, 9), QStringList({"ATLIKUMS_KOP", "ATLIKUMS_1", "ATLIKUMS_2", "ATLIKUMS_3",
                                                "ATLIKUMS_4", "ATLIKUMS_5", "", "", "GNOS"}));
        // List items and LaukuNosaukumi share their indexes: entry 8 is GNOS in one and its
        // caption in the other.
        EXPECT_EQ(izv->chkLaukuSaraksts->item(8)->text(), "Nosaukums");
        EXPECT_TRUE(lauki.contains("PARDCENA16"));
        d.tickItem("Atlikums kopējais", false).tickItem("Atlikums-1", false);
        d.press("btClose");
    });
    k.press("Kolonnas");
    EXPECT_EQ(w->grdn_klprecSaraksts->columnTitles(),
              QStringList({"Artikuls", "Zovade nosaukums", "Preču grupa", "PARDCENA1"}));
    reg::RegKey r;
    ASSERT_TRUE(r.openKey(SarakstaAtslega, false));
    // The two unticked fields have left the text together with their bars; the rest keep their
    // order.
    EXPECT_EQ(r.readString("LaukuLineSeperator"), "|GNOS||ARTIKULS||PARDCENA1|");

    // the group picker: selection through the tree (the kit has no multi-select verb for trees)
    klerks.inDialog([this](testlib::Window& d) {
        auto* g = dynamic_cast<TPrecuGrupasAtlaseSaraksts*>(d.widget());
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(testlib::clippedTexts(g), QStringList());
        EXPECT_EQ(testlib::disabledCommands(g), QStringList());
        auto* t = static_cast<ui::Tree*>(g->treePrecuGrupas);
        // Clears whatever the dialog preselected, so that Piens alone is chosen and only Kefīrs,
        // 333, remains.
        t->clearSelection();
        t->findKey(piens)->setSelected(true);
        d.press("Aizvērt");
    });
    k.press("Preču grupas");
    EXPECT_EQ(rindas(k), QStringList({"333"}));
    // Dropping the selection brings back all three goods, in name order.
    klerks.pressInDialog("Atcelt atlasi");
    k.press("Preču grupas");
    EXPECT_EQ(rindas(k), QStringList({"222", "333", "111"}));
}

TEST_F(SarakstaLogs, WithoutTheEditRightEveryColumnIsReadOnly) {
    db.dati.LietotajaVards = "ZANE";
    db.dati.LietotajaTiesibas = "00_TFFF";
    Tn_klprecSaraksts* w = atvert();
    ASSERT_NE(w, nullptr);
    testlib::Window k = klerks.on(w);
    // The macro passes only if the statement raises exactly one non-fatal failure containing "no
    // editor". Row 0 will do, as no particular item is needed.
    EXPECT_NONFATAL_FAILURE(k.typeInCell(0, "Zovade nosaukums", "X"), "no editor");
    // Sorting changes no goods, so it still works without the edit right.
    klikskisUzVirsraksta(w, "Artikuls");
    EXPECT_EQ(w->Kartiba.kolonna, "ARTIKULS");
}

} // namespace

namespace {

TEST_F(SarakstaLogs, DeleteKeyDeletesTheRowsGoodsWithTheDeleteRight) {
    ievietot("INSERT INTO O_PRECE (ISPRECE, DAUDZUMS) VALUES (:P, 1)", {{"P", kef}});
    // This row came after SetUp's commit and needs one of its own.
    db.conn().shared().commitRetaining();
    Tn_klprecSaraksts* w = atvert();
    ASSERT_NE(w, nullptr);
    testlib::Window k = klerks.on(w);
    const auto dzest = [&](const QString& artikuls, ui::Btn atbilde) {
        k.clickRow(rinda(k, artikuls));
        // The answer is queued first because keyClick returns only after the key has been handled,
        // question included.
        klerks.answer(atbilde);
        QTest::keyClick(w->grdn_klprecSaraksts, Qt::Key_Delete);
    };
    const auto ir = [&](int p) {
        return db::scalar<int>(db.conn(), "SELECT COUNT(*) FROM N_KLPREC WHERE ISN = :K", {{"K", p}});
    };
    dzest("222", ui::No);
    EXPECT_EQ(ir(balt), 1);
    dzest("222", ui::Yes);
    EXPECT_EQ(ir(balt), 0);
    EXPECT_EQ(rinda(k, "222"), -1);
    EXPECT_EQ(klerks.shown().last(), "Vai tiešām vēlaties dzēst šo ierakstu ? Baltmaize");
    // goods a document line holds stay, with the reason
    dzest("333", ui::Yes);
    EXPECT_EQ(ir(kef), 1);
    EXPECT_TRUE(klerks.shown().last().startsWith("Dzēšana netiks izdarīta"))
        << klerks.shown().last().toStdString();
    // None of the three queued answers is left over, so each key press did raise a dialog.
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

TEST_F(SarakstaLogs, DeleteKeyDoesNothingWithoutTheDeleteRight) {
    db.dati.LietotajaVards = "ZANE";
    db.dati.LietotajaTiesibas = "00_TTTF";
    Tn_klprecSaraksts* w = atvert();
    ASSERT_NE(w, nullptr);
    testlib::Window k = klerks.on(w);
    k.clickRow(rinda(k, "222"));
    QTest::keyClick(w->grdn_klprecSaraksts, Qt::Key_Delete);
    // No answer was queued, so a question would have shown up here; the key is ignored before
    // anything is asked.
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(db::scalar<int>(db.conn(), "SELECT COUNT(*) FROM N_KLPREC WHERE ISN = :K", {{"K", balt}}), 1);
}

} // namespace
