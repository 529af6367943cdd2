/*
 * Runs the goods window Tn_klprec against a test database and checks both what it shows and what
 * it stores. One fixture seeds groups and goods, points the registry at a temporary file and
 * builds the window on demand; a second adds shortcuts for the goods card. Most tests commit their
 * rows, show the window, drive its widgets or handlers, and read the outcome back from the widgets
 * and by SQL. Messages and modal dialogs are answered from prepared lists, so the answers must
 * stand in the order the window asks. What the window reads on showing is retested by hiding and
 * showing it again.
 */
#include "Klasifikatori/preces/PrecesForm.h"
#include "Klasifikatori/preces/CenasDatiForm.h"
#include "Klasifikatori/preces/FindN_KLPRECForm.h"
#include "Klasifikatori/preces/PrecesKartesCilnes.h"
#include "Klasifikatori/preces/PrecesUzlimjuLogi.h"
#include "Klasifikatori/preces/PrecesWebAtributi.h"
#include "Klasifikatori/preces/PrecuFiltrsForm.h"
#include "common/data/Accessors.h"
#include "common/data/LoguRegistrs.h"
#include "common/rakstitaji/RakstitajuPreces.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Modal.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/Tree.h"
#include "tests/testlib/WindowDriver.h"
#include "tests/testlib/ZovadeDb.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Key under which the window keeps its sizes, search mode and decimals label. The registry test
// writes here before it builds a window, so the path has to match the one the window reads, or the
// prepared values would go unnoticed.
const QString precuReg = QStringLiteral("Software\\Tolvern\\Kalnavo\\ZovadeKlasif");

// gtest builds a new fixture object for each test, so the database, the message list and the
// window pointer start afresh. State held outside the object, such as the window opener and the
// registry file, is set in SetUp or put back in TearDown.
class PrecesLogs : public ::testing::Test {
protected:
    // The registry file is set before a window can exist, because the window reads its settings
    // while it is built. Piens has to be inserted before Siers, whose parent key it supplies. The
    // closing commit makes the seed rows permanent before a test adds its own.
    void SetUp() override {
        reg::setFile(mape.filePath("reg.ini"));
        maize = grupa("Maize");
        piens = grupa("Piens");
        siers = grupa("Siers", piens);
        rupjmaize = prece("Rupjmaize", maize, "111", 1.2);
        baltmaize = prece("Baltmaize", maize, "222", 0.9);
        kefirs = prece("Kefīrs", piens, "333", 1.5);
        commit();
    }
    // The window was built on db.dati, so it is deleted here, while db is still alive; the
    // fixture's members go later. Deleting a null pointer does nothing, which covers a test that
    // never built a window. The opener is global and is cleared so that the next test doesn't
    // inherit it.
    void TearDown() override {
        delete logs;
        SetWindowOpener(nullptr);
    }
    db::Connection& c() { return db.conn(); }
    // The retaining commit makes the rows permanent and leaves the transaction usable, so a test
    // can go on inserting and querying through c() afterwards.
    void commit() { c().shared().commitRetaining(); }
    // Returns the key the database gave the new group. A vecaks of 0 puts the group on the top
    // level; another value is the key of a parent that has to be there already, as with Siers
    // under Piens.
    int grupa(const QString& gnos, int vecaks = 0) {
        return int(db::insertReturning(c(),
                                       "INSERT INTO N_PRGRUP (GNOS, ISPARENT) VALUES (:G, :P) RETURNING ISN",
                                       {{"G", gnos}, {"P", vecaks}}));
    }
    // The price lands in PARDCENA1, the first sale price, which the quick search and the card
    // tests read back. The article is text: "111" and "222" are compared as strings, and searches
    // for a beginning or an ending work on it.
    int prece(const QString& gnos, int grupa, const QString& art, double cena = 1) {
        return int(
            db::insertReturning(c(),
                                "INSERT INTO N_KLPREC (GNOS, ISPRGRUPA, ARTIKULS, PARDCENA1) VALUES (:G, :R, "
                                ":A, :C) RETURNING ISN",
                                {{"G", gnos}, {"R", grupa}, {"A", art}, {"C", cena}}));
    }
    // Returns the key, which the tests then write into the window's lists in two notations: "5,"
    // style in AtlasitasNodalas and "|5|" style in the allowed departments of a goods row.
    int nodala(const QString& gnos) {
        return int(
            db::insertReturning(c(), "INSERT INTO N_DEPART (GNOS) VALUES (:G) RETURNING ISN", {{"G", gnos}}));
    }
    // Runs one statement on the test connection and doesn't commit. Callers that prepare data for
    // a window follow it with commit() before paradit().
    void izpildit(const QString& sql, const db::Params& p = {}) {
        db::Query q(c(), sql);
        q.setParams(p);
        q.exec();
    }
    // Builds the window on the first call and reuses it later, so hide() followed by paradit()
    // repeats the work done on showing without losing the window's state. The event loop is run
    // once so that what the showing has queued is done before the test looks at the result.
    Tn_klprec* paradit() {
        if (!logs) logs = new Tn_klprec(nullptr, db.dati);
        logs->show();
        QApplication::processEvents();
        return logs;
    }
    // Selecting the tree node makes the window refill the goods list at once: callers read
    // nosaukumi() right after this without running the event loop. The key must belong to a node
    // that is in the tree at that moment.
    void izvelGrupu(int k) { logs->TreeView1->setCurrentItem(logs->TreeView1->findKey(k)); }
    // Collects the names by row number, in the order of the data set, and leaves the current row
    // where it is. The order counts, since the tests compare whole lists to check the sorting too.
    QStringList nosaukumi() {
        QStringList n;
        db::DataSet& ds = logs->dati.SqlBrowN_KLPREC;
        for (int r = 0; r < ds.count(); ++r)
            n << ds.value(r, u"GNOS").toString();
        return n;
    }
    // Name in the current row of the goods list, the row that commands such as edit, copy and pick
    // work on.
    QString tekosais() { return logs->dati.SqlBrowN_KLPREC.field(u"GNOS").asString(); }
    // Gives false both for a hidden column and for a field that has no column at all, so an
    // EXPECT_FALSE on it can't tell the two apart.
    bool redzama(const QString& lauks) {
        for (int i = 0; i < logs->grdN_KLPREC->columnCount(); ++i)
            if (logs->grdN_KLPREC->columnField(i) == lauks) return logs->grdN_KLPREC->isColumnVisible(i);
        return false;
    }
    // Title of the column bound to the field, or an empty string if there is none. The field name
    // is compared with its case, so it has to be written as the grid holds it, in capitals.
    QString virsraksts(const QString& lauks) {
        const auto k = logs->grdN_KLPREC->columns();
        for (const auto& s : k)
            if (s.field == lauks) return s.title;
        return {};
    }

    // Members are destroyed from the bottom up: the messages first, then the database, and the
    // temporary directory with the registry file last.
    QTemporaryDir mape;
    testlib::ZovadeDb db;
    // Takes the place of message boxes: each text is added to `shown`, and questions are answered
    // from `answers`. A refusal that comes before the question leaves the prepared answer for the
    // next one. Tests that use a WindowDriver read klerks.shown() instead.
    ui::ScriptedMessages zinas;
    // Owned by the fixture and deleted in TearDown. A test that deletes the window itself has to
    // set this back to null, or it would be deleted twice.
    Tn_klprec* logs = nullptr;
    // Keys given by the database in SetUp; 0 means no record yet.
    int maize = 0, piens = 0, siers = 0, rupjmaize = 0, baltmaize = 0, kefirs = 0;
};

// Covers the first picture of the window: the tree, the goods of a chosen group, the caption, the
// page range and the sorting.
TEST_F(PrecesLogs, OpensWithTheTreeAndTheFirstGroupsGoods) {
    paradit();
    // the default group 1 and the three groups, sub-group under its parent
    EXPECT_EQ(logs->TreeView1->topLevelItemCount(), 3);
    EXPECT_EQ(logs->TreeView1->findKey(siers)->parent(), logs->TreeView1->findKey(piens));
    izvelGrupu(maize);
    // Rupjmaize was inserted before Baltmaize, so this order shows that the list is sorted by name
    // and not by key.
    EXPECT_EQ(nosaukumi(), QStringList({"Baltmaize", "Rupjmaize"}));
    EXPECT_EQ(logs->windowTitle(), "Preču grupa : Maize");
    // A page holds 30000 rows. Page 3 would therefore begin at row 60001, and with two goods in
    // the group the refresh below has to come back to page 1.
    EXPECT_EQ(logs->lbRecRange->text(), "Ieraksti 1-30000");
    // a page past the last falls back to the last one with rows
    logs->LapasNr = 3;
    logs->AtjaunotPrecuSarakstu();
    EXPECT_EQ(logs->LapasNr, 1);
    EXPECT_EQ(nosaukumi().size(), 2);
    // title clicks alternate the order
    logs->grdN_KLPRECTitleClick("GNOS");
    // The first click gives ascending although the list was sorted by name already: the starting
    // order is a bare field name without a direction, and the click adds one. The second click
    // turns it round.
    EXPECT_EQ(logs->SarakstaKartiba, "GNOS ASCENDING");
    logs->grdN_KLPRECTitleClick("GNOS");
    EXPECT_EQ(nosaukumi(), QStringList({"Rupjmaize", "Baltmaize"}));
}

// Follows a key through PickKey: the opener supplies the window, PickKey presets it and runs it
// modally, and the window closes with the chosen key or with 0. The same window object then serves
// as an ordinary window from the menu.
TEST_F(PrecesLogs, PickerHandsTheKeyOverAndCloses) {
    // Answers for the name "n_klprec" alone and gives null for other windows. PickKey asks this
    // opener for the form it is to run.
    SetWindowOpener([](Window w, QWidget* o) -> QWidget* {
        return w == Window("n_klprec") ? Getn_klprec(o, ProgrammasLogi().Dati()) : nullptr;
    });
    // Runs a prepared function in place of each modal loop, one per dialog, in the order they were
    // added. The function's return value becomes the dialog's result.
    ui::ScriptedModal modal;
    // Enter on the goods item the picker was preset to
    modal.answers.push_back([&](QDialog& d) {
        // No modal loop shows the dialog here, so the function does it itself. The modal state
        // matters too: it decides whether picking closes the window or just remembers the key, as
        // the end of this test shows.
        d.setModal(true);
        d.show();
        QApplication::processEvents();
        // Gives back the window that is already open as `d`: the Enter pressed in its grid closes
        // `d`. Keeping it in `logs` lets the fixture's helpers work on it and TearDown delete it.
        logs = CreateN_klprec(nullptr, db.dati);
        EXPECT_EQ(tekosais(), "Kefīrs");
        QTest::keyClick(logs->grdN_KLPREC, Qt::Key_Return);
        EXPECT_FALSE(d.isVisible());
        return d.result();
    });
    // The preset key is both the row shown at the start and the result, since Enter accepts the
    // current row.
    EXPECT_EQ(PickKey(Window("n_klprec"), nullptr, kefirs), kefirs);
    EXPECT_EQ(logs->IzveletaPrece, kefirs);
    // a double click on another row of another group
    modal.answers.push_back([&](QDialog& d) {
        d.setModal(true);
        d.show();
        QApplication::processEvents();
        izvelGrupu(maize);
        logs->dati.SqlBrowN_KLPREC.locate(u"GNOS", "Rupjmaize");
        // Lets the grid catch up with the row located in the data set, because the next line takes
        // the grid's current index as the place of the double click.
        QApplication::processEvents();
        emit logs->grdN_KLPREC->doubleClicked(logs->grdN_KLPREC->currentIndex());
        EXPECT_EQ(tekosais(), "Rupjmaize");
        EXPECT_FALSE(d.isVisible());
        return d.result();
    });
    // Without a preset the result comes entirely from the double click: the function moved to the
    // group Maize and located Rupjmaize.
    EXPECT_EQ(PickKey(Window("n_klprec"), nullptr), rupjmaize);
    // "Aizvērt logu" gives 0 even after an earlier pick
    modal.answers.push_back([&](QDialog& d) {
        d.setModal(true);
        d.show();
        QApplication::processEvents();
        logs->Atlikt->click();
        return d.result();
    });
    // The preset baltmaize must not leak out as a result, nor the rupjmaize picked before it:
    // closing means 0, and IzveletaPrece is reset to match.
    EXPECT_EQ(PickKey(Window("n_klprec"), nullptr, baltmaize), 0);
    EXPECT_EQ(logs->IzveletaPrece, 0);
    EXPECT_EQ(modal.ran, QStringList({"n_klprec", "n_klprec", "n_klprec"}));

    // opened from the menu the window only remembers the key and stays open
    logs->setModal(false);
    // The window last ran as a modal picker, so the modal state is taken off before this showing.
    // From here on a pick must not hide it.
    logs->showNonModal();
    QApplication::processEvents();
    // a showing without a preset returns to the goods item last shown
    EXPECT_EQ(tekosais(), "Baltmaize");
    logs->dati.SqlBrowN_KLPREC.locate(u"GNOS", "Rupjmaize");
    // The same pick that closed the modal window now just sets IzveletaPrece.
    logs->izveleties();
    EXPECT_TRUE(logs->isVisible());
    EXPECT_EQ(logs->IzveletaPrece, rupjmaize);
}

// Goes through four starts' worth of settings: stored values with too small widths, a restart that
// keeps the decimals, and a start without the stored height, which falls back to the defaults.
TEST_F(PrecesLogs, RegistryDefaultsMinimumWidthsAndTheDecimalsLabel) {
    {
        // The inner block closes the key before the window is built and opens it for itself.
        reg::RegKey r;
        ASSERT_TRUE(r.openKey(precuReg, true));
        r.writeInteger("Height", 500);
        r.writeInteger("Width", 900);
        r.writeInteger("GroupTreeWidth", 100);
        r.writeInteger("NodalasWidth", 150);
        r.writeBool("MekletPecArtikula", false);
        r.writeBool("MekletPecNosaukuma", true);
        r.writeString("Kartiba", "");
        r.writeString("PardCenuZimjuSkaits", "P_c_form: 0.0000");
    }
    logs = new Tn_klprec(nullptr, db.dati);
    EXPECT_EQ(logs->size(), QSize(900, 500));
    // The stored 100 is raised to the least tree width of 180, and the stored 150 of the
    // departments box to 200. The window's own size of 900 by 500 is taken over as it stands.
    EXPECT_EQ(logs->GroupTreeWidth, 180);
    EXPECT_EQ(logs->grpNodalas->minimumWidth(), 200);
    // An empty stored order falls back to sorting by name.
    EXPECT_EQ(logs->SarakstaKartiba, "GNOS");
    EXPECT_EQ(logs->MeklesanasVeidsNoIzvelnes(), MeklesanasVeids::Nosaukums);
    // The registry text has four zeros and the label shows three, so reading takes one off. After
    // the close and restart further down the label shows six zeros both before and after, which
    // means that the stored text carries one zero more than the label.
    EXPECT_EQ(logs->shZimjuSkaits->text(), "P_c_form: 0.000");
    // double clicks take one decimal each, after none seven
    for (int i = 0; i < 3; ++i)
        logs->shZimjuSkaitsDblClick();
    // Three double clicks use up the three decimals: 0.000, 0.00, 0.0, 0. and the next one wraps
    // round to seven.
    EXPECT_EQ(logs->shZimjuSkaits->text(), "P_c_form: 0.");
    logs->shZimjuSkaitsDblClick();
    EXPECT_EQ(logs->shZimjuSkaits->text(), "P_c_form: 0.0000000");
    logs->shZimjuSkaitsDblClick();
    // Destroying the window is what writes its settings back. The pointer is cleared at once so
    // that TearDown has nothing left to delete if the test ends here.
    delete logs;
    logs = nullptr;
    // the next start shows the decimals of the last one
    logs = new Tn_klprec(nullptr, db.dati);
    EXPECT_EQ(logs->shZimjuSkaits->text(), "P_c_form: 0.000000");
    delete logs;
    logs = nullptr;
    {
        reg::RegKey r;
        ASSERT_TRUE(r.openKey(precuReg, true));
        r.deleteValue("Height");
    }
    logs = new Tn_klprec(nullptr, db.dati);
    // The stored tree width is still in the registry, yet 250 is used: without "Height" the window
    // ignores the other sizes as well and takes its defaults, 250 for the tree and 300 for the
    // departments box.
    EXPECT_EQ(logs->GroupTreeWidth, 250);
    EXPECT_EQ(logs->grpNodalas->minimumWidth(), 300);
}

// Shows the window first for a user with full rights and then for one with fewer, and checks that
// the flags, the buttons and the tree's drop handler agree.
TEST_F(PrecesLogs, RightsSetButtonsAndAdminsLocks) {
    paradit();
    EXPECT_TRUE(logs->TiesDzestZovade);
    EXPECT_TRUE(logs->TiesSpecCenas);
    EXPECT_FALSE(logs->TiesMinCenaAizliegta);
    EXPECT_FALSE(logs->TiesPakalpojumsAizliegts);
    EXPECT_TRUE(logs->btDelPreci->isEnabled());
    EXPECT_TRUE(logs->Dzst1->isEnabled());
    EXPECT_TRUE(logs->btJaunsGrupa->isEnabled());
    EXPECT_TRUE(logs->btJaunsZemTekosaGrupa->isEnabled());
    EXPECT_TRUE(logs->btDelGrupu->isEnabled());

    db.dati.LietotajaVards = "ZANE";
    db.dati.LietotajaTiesibas = "00_TTFF!2_TTFF78_TFFF";
    // Rights are worked out when the window is shown, so the new user takes effect after a hide
    // and a second showing of the same window.
    logs->hide();
    paradit();
    // The right to edit is separate from the right to delete: this user keeps the first and loses
    // the second, and the delete button and its menu item are switched off together.
    EXPECT_TRUE(logs->TiesLabotZovade);
    EXPECT_FALSE(logs->TiesDzestZovade);
    EXPECT_TRUE(logs->TiesMinCenaAizliegta);
    EXPECT_FALSE(logs->TiesSpecCenas);
    EXPECT_FALSE(logs->btDelPreci->isEnabled());
    EXPECT_FALSE(logs->Dzst1->isEnabled());
    EXPECT_FALSE(logs->btJaunsGrupa->isEnabled());
    EXPECT_FALSE(logs->btDelGrupu->isEnabled());
    // dragging starts, the move is refused
    QTreeWidgetItem* m = logs->TreeView1->findKey(maize);
    // Calls the drop handler directly, as the tree would at the end of a drag. The refusal has to
    // come before the database is touched, so Maize keeps the parent 0.
    logs->TreeView1EndDrag(m, logs->TreeView1->findKey(piens));
    EXPECT_EQ(zinas.shown, QStringList{"Jums nav tiesības pārvietot preču grupas !!!"});
    EXPECT_EQ(db::scalar<int>(c(), "SELECT ISPARENT FROM N_PRGRUP WHERE ISN = :K", {{"K", maize}}), 0);
}

// Checks that new, moved, renamed and deleted groups change the tree and N_PRGRUP alike, and that
// the depth limit holds for a whole branch.
TEST_F(PrecesLogs, TreeCommandsStoreWhatTheTreeShows) {
    paradit();
    // The limit is changed while the window is already open. The refusals below quote 2, so the
    // commands use the value stored now and not one remembered from the opening.
    izpildit("UPDATE N_ISI2 SET MAX_N_PRGRUP_TREE = 2");
    commit();
    // group 1's card is refused
    izvelGrupu(1);
    logs->btEditGrupaClick();
    EXPECT_EQ(zinas.shown.value(0), "Tas ir sistēmas parametrs, labot nevar !!!");
    // a sub-group under level 2 is refused by the limit
    izvelGrupu(siers);
    // Piens is level 1 and Siers level 2, so a sub-group here would be on level 3. Under Maize, on
    // level 1, the same command is allowed.
    logs->JaunsZemTekClick();
    EXPECT_EQ(zinas.shown.value(1),
              "Ir sasniegts iestatītais maksimālais apakšzaru dziļums(2). Apakšzaru nevar veidot !!!");
    izvelGrupu(maize);
    logs->JaunsZemTekClick();
    QTreeWidgetItem* jauna = logs->TreeView1->currentItem();
    // The new group becomes the current node and is stored straight away with Maize as its parent.
    // The assertion stops the test if that failed, since the lines below read the node.
    ASSERT_EQ(jauna->parent(), logs->TreeView1->findKey(maize));
    EXPECT_EQ(jauna->text(0), "Jauna preču grupa (Zem esošās)");
    EXPECT_EQ(
        db::scalar<int>(c(), "SELECT ISPARENT FROM N_PRGRUP WHERE ISN = :K", {{"K", ui::Tree::key(jauna)}}),
        maize);
    // moving Piens (with Siers below it) under Maize would put Siers on level 3
    zinas.answers = {ui::Yes};
    // Counted with the depth of the moved branch: Piens would be on level 2, but Siers below it on
    // level 3, over the limit of 2. The refusal comes before the question, so the prepared Yes is
    // still there for the next move.
    logs->TreeView1EndDrag(logs->TreeView1->findKey(piens), logs->TreeView1->findKey(maize));
    EXPECT_EQ(zinas.shown.value(2),
              "Ir sasniegts iestatītais maksimālais apakšzaru dziļums(2). Pārvietot zem šī nedrīkst !!!");
    // Siers alone may move; the question names both groups
    logs->TreeView1EndDrag(logs->TreeView1->findKey(siers), logs->TreeView1->findKey(maize));
    EXPECT_EQ(zinas.shown.value(3), "Vai tiešām vēlaties pārvietot Siers zem Maize ?");
    // Siers has nothing below it and lands on level 2, which is allowed. The Yes left over from
    // the refused move answers this question; the tree and the stored parent both change.
    EXPECT_EQ(logs->TreeView1->findKey(siers)->parent(), logs->TreeView1->findKey(maize));
    EXPECT_EQ(db::scalar<int>(c(), "SELECT ISPARENT FROM N_PRGRUP WHERE ISN = :K", {{"K", siers}}), maize);
    // rename in place stores the name
    logs->TreeView1Edited(logs->TreeView1->findKey(siers), "Cietie sieri");
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT GNOS FROM N_PRGRUP WHERE ISN = :K", {{"K", siers}}),
              "Cietie sieri");
    // a group with a sub-group stays, refused before the question
    izvelGrupu(maize);
    zinas.answers = {ui::Yes};
    // Maize now has two sub-groups, the new one and Siers. The last message is the refusal and not
    // the question, so the prepared Yes isn't used.
    logs->btDelGrupuClick();
    EXPECT_EQ(zinas.shown.last(), "Dzēst nedrīkst, dotajai grupai ir apakšgrupas !!!");
    EXPECT_NE(logs->TreeView1->findKey(maize), nullptr);
}

// Follows the list of chosen departments, AtlasitasNodalas, into the stock columns: the first
// department fills ATLIKUMS, the second ATLIKUMS2, and their titles carry the department names.
// The second half covers the colouring that has a department of its own.
TEST_F(PrecesLogs, StockColumnsPerDepartment) {
    const int n5 = nodala("Rīga"), n7 = nodala("Cēsis");
    // Stock of 4 in the second department only, so the value must turn up in ATLIKUMS2 once both
    // are chosen.
    izpildit("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (:P, :N, 'F', 4)",
             {{"P", rupjmaize}, {"N", n7}});
    commit();
    paradit();
    izvelGrupu(maize);
    EXPECT_FALSE(redzama("ATLIKUMS"));
    // The list is text with a comma after each key: a department with key 5 is written "5,".
    logs->AtlasitasNodalas = QString("%1,").arg(n5);
    logs->AtjaunotPrecuSarakstu();
    EXPECT_TRUE(redzama("ATLIKUMS"));
    EXPECT_EQ(virsraksts("ATLIKUMS"), "Atl.Rīga");
    EXPECT_FALSE(redzama("ATLIKUMS2"));
    EXPECT_EQ(logs->shNodala->text(), "Rīga");
    // the department button keeps the departments ticked
    ui::ScriptedModal modal;
    modal.answers.push_back([](QDialog& d) {
        auto* l = d.findChild<QListWidget*>("chkAtlasNodalas");
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->text() == "Cēsis") l->item(i)->setCheckState(Qt::Checked);
        // Clicking the button makes the dialog take over the ticks. Rīga isn't ticked here: its
        // tick comes from the list the dialog was opened with, and both keys are expected
        // afterwards.
        d.findChild<QPushButton*>("btClose")->click();
        return int(QDialog::Accepted);
    });
    logs->BtNodalaClick();
    // The keys stand in the order of the columns, so Rīga stays in the first stock column and
    // Cēsis becomes the second.
    EXPECT_EQ(logs->AtlasitasNodalas, QString("%1,%2,").arg(n5).arg(n7));
    EXPECT_TRUE(redzama("ATLIKUMS2"));
    EXPECT_EQ(virsraksts("ATLIKUMS2"), "Atl.Cēsis");
    logs->dati.SqlBrowN_KLPREC.locate(u"GNOS", "Rupjmaize");
    EXPECT_EQ(logs->dati.SqlBrowN_KLPREC.field(u"ATLIKUMS2").asDouble(), 4);
    // the without-minimum colouring takes its own department from the department tree, named in
    // the menu item; a storage place is refused, switching off keeps the department
    static ui::Form* koks = nullptr;
    // The variable is static so that the opener lambda, which captures nothing, can use it.
    if (!koks) koks = new ui::Form(nullptr, "NodalasSarAizstajejs");
    SetWindowOpener(
        [](Window w, QWidget*) -> QWidget* { return w == Window("NodalasSar") ? koks : nullptr; });
    const int vieta = nodala("Plaukts");
    izpildit("UPDATE N_DEPART SET FLAG_3D = 'T' WHERE ISN = :N", {{"N", vieta}});
    // Prepares two answers, the storage place first and the real department second. The key is
    // handed over through PickedKeyProperty on the dialog, the way a picker returns its choice.
    for (int k : {vieta, n5}) {
        modal.answers.push_back([k](QDialog& d) {
            d.setProperty(PickedKeyProperty, k);
            return int(QDialog::Accepted);
        });
    }
    logs->IekrsotZovadeBezMinim->trigger();
    // A refused choice has to undo the tick that triggering the menu item put there.
    EXPECT_FALSE(logs->IekrsotZovadeBezMinim->isChecked());
    EXPECT_EQ(zinas.shown.last(), "Lūdzu izvēlaties nodaļu, nevis 3D vietu !!!");
    logs->IekrsotZovadeBezMinim->trigger();
    EXPECT_TRUE(logs->IekrsotZovadeBezMinim->isChecked());
    EXPECT_EQ(logs->IsnodalaMinimumi, n5);
    EXPECT_TRUE(logs->IekrsotZovadeBezMinim->text().contains("nodaļā : Rīga"));
    // Switching off asks for no department: no answer is prepared for this step. The name stays in
    // the menu text, so the department in use can still be seen.
    logs->IekrsotZovadeBezMinim->trigger();
    EXPECT_FALSE(logs->IekrsotZovadeBezMinim->isChecked());
    EXPECT_TRUE(logs->IekrsotZovadeBezMinim->text().contains("nodaļā : Rīga"));
    // the picker closed without a choice: the last department, switched on
    modal.answers.push_back([](QDialog&) { return int(QDialog::Rejected); });
    logs->IekrsotZovadeBezMinim->trigger();
    EXPECT_TRUE(logs->IekrsotZovadeBezMinim->isChecked());
    // A picker closed without a choice falls back to the remembered department, n5, and the
    // colouring still goes on.
    EXPECT_EQ(logs->IsnodalaMinimumi, n5);
}

// Checks how a document's department is joined to the stock departments, first on the bare list
// and then through the window property that is read on showing.
TEST_F(PrecesLogs, DocumentsDepartmentJoinsTheStockDepartments) {
    struct {
        // List before the call; the department is then added and `kluva` is expected. With no
        // entry or one, the department takes its place; with several it is appended; if listed
        // already, the text stays as written. Whole entries are compared: "17," contains the text
        // "7,", but 7 is not an entry there, so the single 17 is replaced and "7," results.
        QString bija;
        qint64 nodala;
        QString kluva;
    } gadijumi[] = {
        {"", 5, "5,"},         {"7,", 5, "5,"}, // one department is replaced
        {"7,9,", 5, "7,9,5,"},                  // a choice of several is extended
        {"7,9,", 9, "7,9,"},                    // listed already
        {"17,", 7, "7,"},                       // 7 is no entry of "17,"
        {"7, 9,", 9, "7, 9,"},                  // blanks before a key
        {"5", 5, "5"},                          // one key without its comma
    };
    paradit();
    for (const auto& g : gadijumi) {
        logs->AtlasitasNodalas = g.bija;
        logs->PievienotAtlikumaNodalu(g.nodala);
        // The message names the starting list and the department, since the loop runs over many
        // cases and the line alone wouldn't tell which one failed.
        EXPECT_EQ(logs->AtlasitasNodalas, g.kluva) << g.bija.toStdString() << " + " << g.nodala;
    }
    // the picker shows the document's department's stock when it is shown next
    const int n5 = nodala("Rīga");
    izpildit("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (:P, :N, 'F', 3)",
             {{"P", rupjmaize}, {"N", n5}});
    commit();
    // The property is read on showing, so the window is hidden first. The list is emptied as well,
    // which makes the expected text exactly the one new key.
    logs->hide();
    logs->AtlasitasNodalas.clear();
    logs->setProperty(StockDepartmentProperty, n5);
    paradit();
    EXPECT_EQ(logs->AtlasitasNodalas, QStringLiteral("%1,").arg(n5));
    // Resetting the property to 0 means that a later showing without a document doesn't add the
    // department again.
    EXPECT_EQ(logs->property(StockDepartmentProperty).toInt(), 0); // taken once
    izvelGrupu(maize);
    EXPECT_TRUE(redzama("ATLIKUMS"));
    EXPECT_EQ(logs->shNodala->text(), "Rīga");
    logs->dati.SqlBrowN_KLPREC.locate(u"GNOS", "Rupjmaize");
    EXPECT_EQ(logs->dati.SqlBrowN_KLPREC.field(u"ATLIKUMS").asDouble(), 3);
}

// Goes through the separate search dialog: a search by name with a second hit, the continue
// button, the mode of staying open, and a search by article that leads to another group.
TEST_F(PrecesLogs, SearchDialogAndContinue) {
    // Also begins with "Rupjmaize", so the search finds two goods and leaves one for the continue
    // button.
    prece("Rupjmaize ar ķimenēm", maize, "444");
    commit();
    paradit();
    TFindN_KLPREC* f = logs->FindN_KLPREC;
    logs->shMekletClick();
    EXPECT_TRUE(f->isVisible());
    // Index 1 searches by name and index 0 by article. The dialog's choice is carried over to the
    // window's own MeklesanasVeidi marks.
    f->rdMeklVeids->setItemIndex(1);
    f->shMeklet->setText("rupjmaize");
    f->btMekletClick();
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(logs->MeklesanasVeidi[1]->isChecked());
    // No group was chosen by the test: the search itself selects the group of the goods item it
    // found. The lower-case text still finds "Rupjmaize".
    EXPECT_EQ(logs->TreeView1->currentItem(), logs->TreeView1->findKey(maize));
    EXPECT_EQ(tekosais(), "Rupjmaize");
    ASSERT_TRUE(logs->spTurpinMekl->isEnabled());
    logs->spTurpinMeklClick();
    EXPECT_EQ(tekosais(), "Rupjmaize ar ķimenēm");
    // After the second hit there are no more matches, so the button goes off.
    EXPECT_FALSE(logs->spTurpinMekl->isEnabled());
    // kept open: an empty text only sets the mode; nothing found leaves the window where it was
    f->chkNotClose->setChecked(true);
    logs->shMekletClick();
    f->rdMeklVeids->setItemIndex(0);
    f->btMekletClick();
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(logs->MeklesanasVeidi[0]->isChecked());
    EXPECT_TRUE(zinas.shown.isEmpty());
    f->shMeklet->setText("nav tāda");
    f->btMekletClick();
    // A failed search gives the message and leaves both the group and the current row alone, as
    // the next line checks.
    EXPECT_EQ(zinas.shown, QStringList{"Nav atrasts !!!"});
    EXPECT_EQ(tekosais(), "Rupjmaize ar ķimenēm");
    f->shMeklet->setText("333");
    f->btMekletClick();
    // Article 333 belongs to Kefīrs, so the tree moves from Maize to Piens before the row is
    // selected.
    EXPECT_EQ(logs->TreeView1->currentItem(), logs->TreeView1->findKey(piens));
    EXPECT_EQ(tekosais(), "Kefīrs");
}

// The quick search box tries several meanings of one text in turn: an article, the beginning of a
// name, an article ending after "*", and a price.
TEST_F(PrecesLogs, QuickSearchCascade) {
    prece("Kliju maize", maize, "55123", 2.5);
    commit();
    paradit();
    izvelGrupu(maize);
    // Imitates typing: the box holds the text before the key, and the handler is given the key and
    // its character. "22" with the key 2 is therefore searched as "222", the article of Baltmaize.
    const auto rakstit = [&](const QString& bija, int taustins, const QString& t) {
        logs->shAtrArtikuls->setText(bija);
        logs->shAtrArtikulsKeyPress(taustins, t);
    };
    rakstit("22", Qt::Key_2, "2"); // an article of the list
    EXPECT_EQ(tekosais(), "Baltmaize");
    rakstit("rupj", Qt::Key_M, "m"); // a name's beginning, any case
    EXPECT_EQ(tekosais(), "Rupjmaize");
    rakstit("*12", Qt::Key_3, "3"); // an article ending, in the group
    // "*12" and the key 3 look for an article ending in "123"; "55123" fits.
    EXPECT_EQ(tekosais(), "Kliju maize");
    rakstit("0.9", Qt::Key_Space, " "); // a price
    // "0.9" is no article and no name here, but it is the price of Baltmaize, given in SetUp.
    EXPECT_EQ(tekosais(), "Baltmaize");
    // with the option the Enter narrows the list to the matching goods
    logs->AtrajaMeklesanaTikaiAtlasitasZovade->setChecked(true);
    rakstit("maize", Qt::Key_Return, "\r");
    EXPECT_EQ(logs->AtrasMeklesanasTeksts, "maize");
    // Narrowing finds the text anywhere in the name: "Baltmaize" has it at the end, and
    // "Rupjmaize" too.
    EXPECT_EQ(nosaukumi(), QStringList({"Baltmaize", "Kliju maize", "Rupjmaize"}));
    rakstit("kliju", Qt::Key_Return, "\r");
    EXPECT_EQ(nosaukumi(), QStringList({"Kliju maize"}));
}

// Works through the filter dialog: department templates, the effect of the filter on the tree and
// the list, what the clear button keeps, and a value that can't be used.
TEST_F(PrecesLogs, FilterDialogTemplatesAndClearing) {
    const int n1 = nodala("A1"), n3 = nodala("A3");
    // The key is fixed at 13, which contains the digits 1 and 3. The department must stay unticked
    // when a template lists other keys, because "|key|" entries are compared whole.
    const int n13 =
        int(db::insertReturning(c(), "INSERT INTO N_DEPART (ISN, GNOS) VALUES (13, 'A13') RETURNING ISN"));
    // Allowed departments are kept in the goods row as "|key|" entries; Kefīrs is allowed in A3.
    izpildit("UPDATE N_KLPREC SET PRATLAUT_NOD = :T WHERE ISN = :K",
             {{"T", QString("|%1|").arg(n3)}, {"K", kefirs}});
    commit();
    paradit();
    Tn_klprecFiltrs* f = logs->n_klprecFiltrs;
    ASSERT_NE(f, nullptr);
    // the lists fill when the filter is first opened
    EXPECT_EQ(f->chkAtlautasNodalas->count(), 0);
    // The dialog fills its lists late, so the test asks for that now; the ticks below need the
    // list items to exist.
    f->ensureCreated();
    // The template's departments stand at the same position here as its name in the combo box, so
    // the two must be filled in step.
    f->NodaluSablonuDati = {QString("|%1||%2|").arg(n1).arg(n3)};
    f->cmbNodaluSabloni->clear();
    // The first item added to an empty combo box becomes the current one, so the button below
    // works on this template.
    f->cmbNodaluSabloni->addItem("Šablons");
    f->btIezimetNoSablonaClick();
    QStringList atzimetas;
    for (int i = 0; i < f->chkAtlautasNodalas->count(); ++i)
        if (f->chkAtlautasNodalas->item(i)->checkState() == Qt::Checked)
            atzimetas << f->chkAtlautasNodalas->item(i)->text().left(3);
    // Three characters are taken so that "A13" can be told from "A1 " and "A3 ".
    EXPECT_EQ(atzimetas, QStringList({"A1 ", "A3 "}));
    (void)n13;
    // the filter button rebuilds the tree with the groups that hold goods allowed in A1 or A3
    ui::ScriptedModal modal;
    modal.answers.push_back([](QDialog&) { return int(QDialog::Accepted); });
    logs->btFiltrsClick();
    // Of the groups just Piens holds goods allowed in the ticked departments: Kefīrs. The list
    // already shows it, although the test chose no group after the rebuild.
    EXPECT_EQ(logs->TreeView1->topLevelItemCount(), 1);
    EXPECT_EQ(ui::Tree::key(logs->TreeView1->topLevelItem(0)), piens);
    EXPECT_EQ(nosaukumi(), QStringList({"Kefīrs"}));
    // clearing keeps the threshold and the ticked user fields
    f->edAtlikums->setText("7");
    f->chkLietotajuLauki->item(2)->setCheckState(Qt::Checked);
    f->shNosaukums->setText("x");
    f->chkTikaiArAtlikumu->setChecked(true);
    // Empties the criteria, but the threshold 7 and the ticked user field stay, as the next lines
    // check.
    f->btDzestClick();
    EXPECT_EQ(f->edAtlikums->text(), "7");
    EXPECT_EQ(f->chkLietotajuLauki->item(2)->checkState(), Qt::Checked);
    EXPECT_FALSE(f->chkTikaiArAtlikumu->isChecked());
    EXPECT_TRUE(f->shNosaukums->text().isEmpty());
    for (int i = 0; i < f->chkAtlautasNodalas->count(); ++i)
        EXPECT_EQ(f->chkAtlautasNodalas->item(i)->checkState(), Qt::Unchecked);
    modal.answers.push_back([](QDialog&) { return int(QDialog::Accepted); });
    logs->btFiltrsClick();
    // With the criteria gone, the group 1, Maize and Piens are back on the top level.
    EXPECT_EQ(logs->TreeView1->topLevelItemCount(), 3);
    // a price box that holds no number stops the refresh with a message
    f->shCena->setText("12a");
    zinas.clear();
    logs->AtjaunotPrecuSarakstu();
    // The message names the database column and repeats the text as typed, so the user can find
    // the box.
    EXPECT_EQ(zinas.shown, QStringList{"Preču atlasē laukā \"PARDCENA1\" jābūt skaitlim, nevis \"12a\" !!!"});
}

// "1. grupa" picks through the extra-group tree, preset to the group chosen so far; closing it without
// a choice keeps that group, and the filter keeps only its goods.
TEST_F(PrecesLogs, FilterPicksTheFirstExtraGroup) {
    // The group's key has to be known before Kefīrs can be put into it.
    const int pg = int(db::insertReturning(
        c(), "INSERT INTO N_PAPILDGRUP1 (GNOS, ISPARENT) VALUES ('Akcija', 0) RETURNING ISN"));
    izpildit("UPDATE N_KLPREC SET ISPAPILDGRUP1 = :G WHERE ISN = :K", {{"G", pg}, {"K", kefirs}});
    commit();
    static ui::Form* koks = nullptr;
    koks = new ui::Form(nullptr, "PapildGrup1Aizstajejs");
    SetWindowOpener(
        [](Window w, QWidget*) -> QWidget* { return w == Window("n_PapildGrup1") ? koks : nullptr; });
    paradit();
    Tn_klprecFiltrs* f = logs->n_klprecFiltrs;
    ui::ScriptedModal modal;
    // Records which key the picker was preset with at each opening, read before the answer
    // overwrites the same property.
    QList<int> preseti;
    // Builds the answer for one opening. A key other than 0 is a choice; 0 stands for closing
    // without one and ends the dialog as rejected.
    const auto izvele = [&](int k) {
        return [&preseti, k](QDialog& d) {
            preseti << d.property(PickedKeyProperty).toInt();
            d.setProperty(PickedKeyProperty, k);
            return k ? int(QDialog::Accepted) : int(QDialog::Rejected);
        };
    };
    modal.answers = {izvele(pg), izvele(0)};
    f->btPapildgrupa1->click();
    f->btPapildgrupa1->click();
    // The first opening is preset to 1, used while no group has been chosen; the second to the
    // group picked before.
    EXPECT_EQ(preseti, QList<int>({1, pg}));
    EXPECT_EQ(f->shPapGrupa1->text(), "Akcija");
    // The second opening was closed without a choice, so the filter still holds the first one.
    EXPECT_EQ(f->filtrs().papildGrup1, pg);
    modal.answers.push_back([](QDialog&) { return int(QDialog::Accepted); });
    logs->btFiltrsClick();
    EXPECT_EQ(nosaukumi(), QStringList({"Kefīrs"}));
    delete koks;
}

// Deletes three marked goods, of which one is used on a document. What can be deleted goes
// together with its minimums; the one in use stays complete.
TEST_F(PrecesLogs, DeletingGoodsKeepsThoseInUse) {
    const int n = nodala("N");
    const int h = int(
        db::insertReturning(c(), "INSERT INTO O_PAVADZ (ISNODALA) VALUES (:N) RETURNING ISN", {{"N", n}}));
    // This document row is what stops the deletion of Baltmaize. Rupjmaize has none and can go.
    izpildit("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS) VALUES (:H, :P, 1)",
             {{"H", h}, {"P", baltmaize}});
    // Both goods get a minimum, so it can be seen that the deletion takes it along in one case and
    // leaves it in the other.
    for (int p : {rupjmaize, baltmaize})
        izpildit("INSERT INTO O_MINIMUMI (ISPRECE, ISNODALA, DAUDZUMS) VALUES (:P, :N, 3)",
                 {{"P", p}, {"N", n}});
    const int treša = prece("Trešā", maize, "999");
    commit();
    paradit();
    izvelGrupu(maize);
    db::DataSet& ds = logs->dati.SqlBrowN_KLPREC;
    ds.locate(u"GNOS", "Rupjmaize");
    // Marks go by row number, so the row is located first and its number taken from the data set.
    logs->grdN_KLPREC->markRow(ds.row());
    ds.locate(u"GNOS", "Baltmaize");
    logs->grdN_KLPREC->markRow(ds.row());
    ds.locate(u"GNOS", "Trešā");
    logs->grdN_KLPREC->markRow(ds.row());
    ds.locate(u"GNOS", "Rupjmaize");
    zinas.answers = {ui::Yes};
    logs->btDelPreciClick();
    // The question names the current goods item and mentions the marked ones. The refusal that
    // follows names the table that still refers to the goods, O_PRECE.
    EXPECT_EQ(zinas.shown.value(0), "Vai tiešām vēlaties dzēst šo ierakstu ? Rupjmaize (un iezīmētos) )?");
    EXPECT_TRUE(zinas.shown.value(1).contains("O_PRECE")) << zinas.shown.value(1).toStdString();
    const auto ir = [&](int k) {
        return db::scalar<int>(c(), "SELECT COUNT(*) FROM N_KLPREC WHERE ISN = :K", {{"K", k}});
    };
    // Rupjmaize is gone and stays gone although a later item was refused. Trešā is marked and not
    // in use, yet it remains: the run ends at the refusal.
    EXPECT_EQ(ir(rupjmaize), 0);
    EXPECT_EQ(ir(baltmaize), 1);
    EXPECT_EQ(ir(treša), 1);
    // the refused goods item keeps its minimums
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_MINIMUMI WHERE ISPRECE = :K", {{"K", rupjmaize}}),
              0);
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_MINIMUMI WHERE ISPRECE = :K", {{"K", baltmaize}}),
              1);
    // The log entry is read through AutoSavienojums(), the connection used for it. The note keeps
    // the article and name, "111|Rupjmaize", since the goods row itself can't be looked up any
    // more.
    EXPECT_EQ(db::scalar<QString>(db.dati.AutoSavienojums(),
                                  "SELECT PIEZIMES FROM O_OPERACIJAS WHERE TAUSTINS = 'D' AND ISPRECE = :K",
                                  {{"K", rupjmaize}}),
              "111|Rupjmaize");
}

} // namespace

namespace {

// Covers two options of the tree: showing only the part of a group name after "~", and leaving
// just the groups whose goods have stock.
TEST_F(PrecesLogs, TreeOptionsAndTheStockThreshold) {
    const int n = nodala("N");
    izpildit("UPDATE N_PRGRUP SET GNOS = 'Svaigi~Piens' WHERE ISN = :K", {{"K", piens}});
    izpildit("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (:P, :N, 'F', 2)",
             {{"P", kefirs}, {"N", n}});
    commit();
    paradit();
    // Looks the node up by its key at each call, so it doesn't depend on a node pointer kept from
    // before the option was switched.
    const auto teksts = [&] { return logs->TreeView1->findKey(piens)->text(0); };
    EXPECT_EQ(teksts(), "Svaigi~Piens");
    logs->PrecuGrupaExtractTilde->trigger();
    // With the option on, "Svaigi~Piens" is shown as "Piens". The stored name isn't changed, so
    // switching off brings the full text back.
    EXPECT_EQ(teksts(), "Piens");
    logs->PrecuGrupaExtractTilde->trigger();
    EXPECT_EQ(teksts(), "Svaigi~Piens");
    // stock above the threshold left at 0: only the groups holding goods with stock, with their parents
    logs->AtlasitasNodalas = QString("x,%1,").arg(n); // a damaged place in the registry's list
    logs->n_klprecFiltrs->chkTikaiArAtlikumu->setChecked(true);
    logs->n_klprecFiltrs->edAtlikums->setText(" 0 ");
    logs->ParbuvetGrupuKoku();
    // Kefīrs has a stock of 2, above the threshold 0, and that leaves Piens alone. The threshold
    // is typed with blanks around it, which must not get in the way.
    ASSERT_EQ(logs->TreeView1->topLevelItemCount(), 1);
    EXPECT_EQ(ui::Tree::key(logs->TreeView1->topLevelItem(0)), piens);
    // The entry "x" in the department list is skipped without a message.
    EXPECT_EQ(zinas.shown, QStringList());
}

} // namespace

namespace {

// Adds what the tests of the goods card share. The card is filled when one of its tabs is opened,
// and its data and price tabs work on the same record until it is saved or left.
class PrecesKartesLogs : public PrecesLogs {
protected:
    // Finds the edit box of a card field by its column name. For a column without such a box the
    // map gives null, so the name must be exact. The unit of measure isn't reached this way; tests
    // use the combo box MERVIENIBA.
    QLineEdit* lauks(const QString& kol) { return logs->KartesLauki.value(kol); }
    // Opens the price tab on one goods item. All goods get a unit first, because a save without
    // one is refused. The group and row are set before the tab is changed: the card is loaded for
    // the current row.
    void raditCenas(int grupa, const QString& prece) {
        izpildit("UPDATE N_KLPREC SET MERVIENIBA = 'gab'");
        commit();
        paradit();
        izvelGrupu(grupa);
        logs->dati.SqlBrowN_KLPREC.locate(u"GNOS", prece);
        logs->Lappuses->setCurrentWidget(logs->tabCenas);
    }
};

// Follows a typed price from the price tab over the data tab into the database, then checks that a
// box with no number holds the save back.
TEST_F(PrecesKartesLogs, EditedPriceIsSavedFromTheCard) {
    db.dati.LietotajaNodalas.clear();
    raditCenas(maize, "Baltmaize");
    ASSERT_TRUE(logs->KarteAtverta);
    EXPECT_EQ(lauks("PARDCENA1")->text(), "0.9");
    EXPECT_TRUE(logs->btSaveCenas->isEnabled());
    // switching to the other card tab keeps what was typed
    lauks("PARDCENA1")->setText("1,15");
    // Changing between the card's tabs must not load the record again, or the typed price would be
    // lost.
    logs->Lappuses->setCurrentWidget(logs->tabDati);
    EXPECT_EQ(lauks("PARDCENA1")->text(), "1,15");
    QTest::mouseClick(logs->btSaveDati, Qt::LeftButton);
    EXPECT_EQ(zinas.shown, QStringList());
    // Saving from the data tab stores a price typed on the price tab, and "1,15" with a comma is
    // read as 1.15.
    EXPECT_DOUBLE_EQ(
        db::scalar<double>(c(), "SELECT PARDCENA1 FROM N_KLPREC WHERE ISN = :K", {{"K", baltmaize}}), 1.15);
    // After a save the window goes back to the list, on the same goods item, and the card counts
    // as closed.
    EXPECT_EQ(logs->Lappuses->currentWidget(), logs->tabSaraksts);
    EXPECT_EQ(tekosais(), "Baltmaize");
    EXPECT_FALSE(logs->KarteAtverta);
    // a number box that holds no number stops the save with a message
    logs->Lappuses->setCurrentWidget(logs->tabCenas);
    lauks("PARDCENA2")->setText("1x");
    QTest::mouseClick(logs->btSaveCenas, Qt::LeftButton);
    EXPECT_EQ(zinas.shown,
              QStringList{"Laukā \"PARDCENA2\" jāievada skaitlis; \"1x\" nav pareizs skaitlis."});
    // The refused save leaves the card open, so the text can be corrected.
    EXPECT_TRUE(logs->KarteAtverta);
}

// Creates a goods item, copies it and tries one without a name, all through the window's buttons.
TEST_F(PrecesKartesLogs, NewAndCopiedGoodsFromTheWindow) {
    paradit();
    izvelGrupu(maize);
    ASSERT_TRUE(logs->btNewN_KLPREC->isEnabled());
    // An article prepared for the next new item. The card takes it over and empties the variable,
    // so it serves once.
    logs->NakamaisArtikuls = "901";
    QTest::mouseClick(logs->btNewN_KLPREC, Qt::LeftButton);
    EXPECT_EQ(logs->Lappuses->currentWidget(), logs->tabDati);
    EXPECT_EQ(lauks("ARTIKULS")->text(), "901");
    EXPECT_TRUE(logs->NakamaisArtikuls.isEmpty());
    lauks("GNOS")->setText("Saldmaize");
    // The unit is mandatory for the save; the window also remembers it in PedejaMervieniba, as
    // checked below.
    logs->MERVIENIBA->setCurrentText("gab");
    // the price tab keeps the new row
    logs->Lappuses->setCurrentWidget(logs->tabCenas);
    lauks("PARDCENA1")->setText("2.4");
    QTest::mouseClick(logs->btSaveCenas, Qt::LeftButton);
    EXPECT_EQ(zinas.shown, QStringList());
    // The new row must lie in Maize, the group selected when the button was pressed.
    const int jauna = db::scalar<int>(
        c(), "SELECT ISN FROM N_KLPREC WHERE GNOS = 'Saldmaize' AND ISPRGRUPA = :G", {{"G", maize}});
    ASSERT_GT(jauna, 0);
    EXPECT_EQ(tekosais(), "Saldmaize");
    EXPECT_EQ(logs->PedejaMervieniba, "gab");
    // a copy of the current item: everything but the first article
    QTest::mouseClick(logs->btKopetJaunam, Qt::LeftButton);
    EXPECT_EQ(lauks("GNOS")->text(), "Saldmaize");
    // The first article is left empty in the copy, unlike the name and the price.
    EXPECT_EQ(lauks("ARTIKULS")->text(), "");
    EXPECT_EQ(lauks("PARDCENA1")->text(), "2.4");
    lauks("GNOS")->setText("Saldmaize 2");
    QTest::mouseClick(logs->btSaveDati, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(db::scalar<double>(c(), "SELECT PARDCENA1 FROM N_KLPREC WHERE GNOS = 'Saldmaize 2'"),
                     2.4);
    // a new item without a name is refused and stays on the card
    QTest::mouseClick(logs->btNewN_KLPREC, Qt::LeftButton);
    QTest::mouseClick(logs->btSaveDati, Qt::LeftButton);
    EXPECT_EQ(zinas.shown.value(0), "Obligāti jāievada zovade nosaukums !!!");
    // The card stays open and still counts as new, so a corrected save would insert a row and not
    // update one.
    EXPECT_TRUE(logs->KarteAtverta && logs->Karte.jauna);
}

// Checks what opening the price tab hides and works out: prices the user may not see, purchase
// prices, the price without VAT and the end date.
TEST_F(PrecesKartesLogs, PreparationHidesForbiddenPricesAndPurchasePrices) {
    // Forbidden prices are "|number|" entries. Forbidding 3 and 12 must leave 1 and 10 visible,
    // which a search for bare digits would not guarantee for price 1.
    db.dati.AizliegtasCenas = "|3||12|";
    db.dati.NERIEPCENUIEZIM = true;
    // The goods row carries its own mark for hidden purchase prices; together with the user's
    // setting above it hides them. The tax of 21 and the price 12.1 give a round price without
    // VAT.
    izpildit("UPDATE N_KLPREC SET NERIEPCENUUSER = 'T', DERDIENAS = 3, NODOKLIS = 21, PARDCENA1 = 12.1 WHERE "
             "ISN = :K",
             {{"K", rupjmaize}});
    const int h = int(db::insertReturning(c(), "INSERT INTO O_PAVADZ (DAT_SANEM) VALUES (:D) RETURNING ISN",
                                          {{"D", QDate::currentDate()}}));
    izpildit("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA) VALUES (:H, :P, 1, 2)",
             {{"H", h}, {"P", rupjmaize}});
    commit();
    raditCenas(maize, "Rupjmaize");
    for (int n : {3, 12}) {
        EXPECT_TRUE(lauks(QString("PARDCENA%1").arg(n))->isHidden()) << n;
        EXPECT_TRUE(logs->btCenaNos[n]->isHidden()) << n;
    }
    EXPECT_FALSE(lauks("PARDCENA1")->isHidden());
    EXPECT_FALSE(lauks("PARDCENA10")->isHidden());
    // 12.1 / 1.21 = 10, shown with five decimals.
    EXPECT_EQ(logs->shPardBEZ[1]->text(), "10.00000");
    EXPECT_TRUE(logs->grpNewiepCenas->isHidden());
    // The goods item keeps for 3 days and today counts as the first, so the last day is today plus
    // 2.
    EXPECT_EQ(logs->dtDatumsLidz->date(), QDate::currentDate().addDays(2));
    ASSERT_EQ(logs->IepCenuSaraksts.count(), 1);
    // The receipt is still listed, but its price is replaced by a fixed mask.
    EXPECT_EQ(logs->IepCenuSaraksts.field(u"ShCenaArPVN").asString(), "XXXXX.XX");
    // another goods item for a user who may see them
    db.dati.NERIEPCENUIEZIM = false;
    // Goes to another row and back, with the card marked as closed, so that it is loaded again
    // under the changed setting. The goods row's own mark is still set, and now it hides nothing.
    logs->Lappuses->setCurrentWidget(logs->tabSaraksts);
    logs->dati.SqlBrowN_KLPREC.locate(u"GNOS", "Baltmaize");
    logs->KarteAtverta = false;
    logs->dati.SqlBrowN_KLPREC.locate(u"GNOS", "Rupjmaize");
    logs->Lappuses->setCurrentWidget(logs->tabCenas);
    EXPECT_FALSE(logs->grpNewiepCenas->isHidden());
    // The receipt's price of 2, no longer masked.
    EXPECT_EQ(logs->IepCenuSaraksts.field(u"ShCenaBezPVN").asString(), "2.00000");
}

} // namespace

namespace {

// Leaving a price box starts a chain: the price without VAT, the markup and, where a formula is
// kept, the new price. The test also tells apart what is stored at once from what waits for the
// save.
TEST_F(PrecesKartesLogs, LeavingPricesRecomputesAndStoresByFormula) {
    // Purchase price 8 and tax 21 are the basis of the figures below. Price 3 has a formula for
    // its new price, twice the price; price 4 has none.
    izpildit("UPDATE N_KLPREC SET NODOKLIS = 21, NEWIEPCENA = 8, CENA3ALGORITM = '<NET>', NEWCENA3ALGORITM = "
             "'<PCENA3>*2' WHERE ISN = :K",
             {{"K", kefirs}});
    // N_ISI2 holds the settings in a single row. It is added if missing, since an UPDATE on an
    // empty table changes nothing and the stored switches couldn't be read back.
    if (db::scalar<int>(c(), "SELECT COUNT(*) FROM N_ISI2") == 0)
        izpildit("INSERT INTO N_ISI2 (ISN) VALUES (1)");
    commit();
    raditCenas(piens, "Kefīrs");
    // the switches are stored at once, the markup ones exclude each other
    logs->PiecPec1JaunCenai->trigger();
    logs->ParrekinatJaunoCenu->trigger();
    // Both switches are read in one text, PIEC_1_JAUNCENA first and PARREK_JAUNCENA second.
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT PIEC_1_JAUNCENA || PARREK_JAUNCENA FROM N_ISI2"), "TT");
    logs->PiecPecNetCenai->trigger();
    EXPECT_FALSE(logs->PiecPec1JaunCenai->isChecked());
    // The two markup switches share one column: "T" stands for the first and "2" for the second,
    // so they can't both be on.
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT PIEC_1_JAUNCENA FROM N_ISI2"), "2");
    logs->PiecPec1JaunCenai->trigger();
    // leaving the rounded price without VAT untouched changes nothing
    const QString pirms = lauks("PARDCENA3")->text();
    logs->shPardBEZ[3]->setText("9.87654");
    // A text set by setText doesn't count as edited in a QLineEdit, so the exit has nothing to
    // work out. This keeps a rounded figure from changing the exact price by merely passing
    // through the box.
    logs->shPardBEZExit(3);
    EXPECT_EQ(lauks("PARDCENA3")->text(), pirms);
    // without VAT: the price with VAT and the markup follow, the typed text stays
    logs->shPardBEZ[3]->clear();
    // Real key strokes mark the box as edited, which setText would not do.
    QTest::keyClicks(logs->shPardBEZ[3], "10");
    logs->shPardBEZExit(3);
    // 10 * 1.21 = 12.1 with VAT, and against the purchase price of 8 the markup is (10 / 8 - 1) *
    // 100 = 25. The card changes, the database not yet.
    EXPECT_EQ(lauks("PARDCENA3")->text(), "12.1");
    EXPECT_EQ(lauks("PIECEN3")->text(), "25");
    EXPECT_EQ(logs->shPardBEZ[3]->text(), "10");
    EXPECT_EQ(db::scalar<double>(c(), "SELECT PARDCENA3 FROM N_KLPREC WHERE ISN = :K", {{"K", kefirs}}), 0);
    // with VAT: stored at once and the new price by its formula
    lauks("PARDCENA3")->setText("10");
    logs->PARDCENAExit(3);
    // shown in the sale prices' display format, not as 15 digits
    EXPECT_EQ(logs->shPardBEZ[3]->text(), "8.26446");
    EXPECT_EQ(db::scalar<double>(c(), "SELECT PARDCENA3 FROM N_KLPREC WHERE ISN = :K", {{"K", kefirs}}), 10);
    // The formula <PCENA3>*2 gives 10 * 2 = 20. It reads the price just typed, which has been
    // stored at this point.
    EXPECT_EQ(lauks("NEWCENA3")->text(), "20");
    // a price without a formula of its new price stores nothing at once
    lauks("PARDCENA4")->setText("7");
    logs->PARDCENAExit(4);
    EXPECT_EQ(db::scalar<double>(c(), "SELECT COALESCE(PARDCENA4, 0) FROM N_KLPREC WHERE ISN = :K",
                                 {{"K", kefirs}}),
              0);
    EXPECT_EQ(zinas.shown, QStringList());
}

} // namespace

namespace {

// With the switch on, leaving a new purchase price stores it, recalculates the prices by their
// formulas and reads the card again; with it off, nothing is stored.
TEST_F(PrecesKartesLogs, NewPurchasePriceRecalculatesWhenTheSwitchIsOn) {
    // <JIC> is the new purchase price and <NET> the price worked out from it. With 10 typed below,
    // NET is 10, price 1 is 10 * 2 = 20 and price 5 is 10 * 3 = 30. Prices 3 and 7 have no formula
    // and stay.
    izpildit("UPDATE N_KLPREC SET NODOKLIS = 21, NEWIEPCENA = 5, NETCENAALGORITM = '<JIC>', CENA1ALGORITM = "
             "'<NET>*2', CENA5ALGORITM = '<NET>*3', PARDCENA3 = 12.1, PARDCENA7 = 24.2 WHERE ISN = :K",
             {{"K", kefirs}});
    if (db::scalar<int>(c(), "SELECT COUNT(*) FROM N_ISI2") == 0)
        izpildit("INSERT INTO N_ISI2 (ISN) VALUES (1)");
    izpildit("UPDATE N_ISI2 SET RECALC_PIEC_1_2 = 'F'");
    commit();
    testlib::WindowDriver klerks;
    raditCenas(piens, "Kefīrs");
    testlib::Window w = klerks.on(logs);
    // switch off: leaving the price stores nothing
    w.type("NEWIEPCENA", "8");
    // The stored 5 is unchanged by the typed 8 while the switch is off.
    EXPECT_DOUBLE_EQ(
        db::scalar<double>(c(), "SELECT NEWIEPCENA FROM N_KLPREC WHERE ISN = :K", {{"K", kefirs}}), 5);
    ASSERT_FALSE(logs->ParrekinatNo1JaunasCenas->isChecked());
    logs->ParrekinatNo1JaunasCenas->trigger();
    // The switch is stored when the menu item is triggered, without a save of the card.
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT RECALC_PIEC_1_2 FROM N_ISI2"), "T");
    // an unsaved name is dropped by the reread
    w.type("GNOS", "Nesaglabats", false);
    w.type("NEWIEPCENA", "10");
    EXPECT_EQ(klerks.shown(), QStringList());
    // The price is already in the database although no save button was pressed.
    EXPECT_DOUBLE_EQ(
        db::scalar<double>(c(), "SELECT PARDCENA1 FROM N_KLPREC WHERE ISN = :K", {{"K", kefirs}}), 20);
    EXPECT_EQ(w.text("PARDCENA1"), "20");
    EXPECT_EQ(w.text("PARDCENA5"), "30");
    EXPECT_EQ(w.text("NET_CENA"), "10");
    // The recalculation ends with a fresh read of the row, so text typed elsewhere on the card and
    // not saved gives way to the stored name.
    EXPECT_EQ(w.text("GNOS"), "Kefīrs");
    // markups 3 and 7 over the NET price on the card, not stored
    EXPECT_EQ(w.text("PIECEN3"), "0");
    // Price 7 is 24.2 with VAT, 24.2 / 1.21 = 20, twice the NET price of 10, so 100 percent. Price
    // 3 comes to 12.1 / 1.21 = 10, the NET price itself, hence 0.
    EXPECT_EQ(w.text("PIECEN7"), "100");
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'MAINA NO N'"), 2);
    EXPECT_TRUE(logs->KarteAtverta);
}

// The receipts of a goods item are coloured by the supplier: a supplier with a colour gets it on
// the price, one without leaves the grid's own colour.
TEST_F(PrecesKartesLogs, ReceiptPricesInTheSuppliersColour) {
    // The stored 255 is expected as pure red, so the lowest byte of the number is the red part.
    const int sarkans = int(db::insertReturning(
        c(), "INSERT INTO N_KLIENT (GNOS, COLOR_IEP_C) VALUES ('Sarkanais', 255) RETURNING ISN", {}));
    const int parasts =
        int(db::insertReturning(c(), "INSERT INTO N_KLIENT (GNOS) VALUES ('Parastais') RETURNING ISN", {}));
    // The supplier with the colour has the later receipt, so it is expected in row 0.
    for (const auto& [klients, dat] :
         {std::pair{sarkans, QDate(2026, 12, 1)}, {parasts, QDate(2026, 11, 1)}}) {
        const int h = int(db::insertReturning(
            c(), "INSERT INTO O_PAVADZ (ISKLIENT, DAT_SANEM) VALUES (:K, :D) RETURNING ISN",
            {{"K", klients}, {"D", dat}}));
        izpildit("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, CENA, DAUDZUMS) VALUES (:H, :P, 2, 1)",
                 {{"H", h}, {"P", kefirs}});
    }
    commit();
    raditCenas(piens, "Kefīrs");
    QAbstractItemModel* m = logs->grdIepCenas->model();
    ASSERT_EQ(m->rowCount(), 2);
    int bez = -1, datums = -1;
    // Columns are found by their titles, so the checks don't depend on the column order.
    for (int k = 0; k < m->columnCount(); ++k) {
        if (m->headerData(k, Qt::Horizontal).toString() == "Cena bez PVN") bez = k;
        if (m->headerData(k, Qt::Horizontal).toString() == "Datums") datums = k;
    }
    const auto krasa = [&](int r, int k) { return m->data(m->index(r, k), Qt::ForegroundRole); };
    const QVariant v = krasa(0, bez); // the newest receipt first
    EXPECT_EQ(v.value<QColor>(), QColor(Qt::red));
    // Just the price carries the colour. An invalid value means that the model leaves the choice
    // to the view.
    EXPECT_FALSE(krasa(0, datums).isValid());
    EXPECT_FALSE(krasa(1, bez).isValid());
}

// Saving a changed price while there is stock opens a question, and accepting it writes a
// repricing act. The path runs from the card's save through the dialog to O_PARCPV and its rows in
// O_PARCPR.
TEST_F(PrecesKartesLogs, PriceSaveAsksToRepriceTheStock) {
    if (db::scalar<int>(c(), "SELECT COUNT(*) FROM N_ISI") == 0)
        izpildit("INSERT INTO N_ISI (ISN) VALUES (1)");
    // Turns on the setting under which the save asks about repricing.
    izpildit("UPDATE N_ISI SET ISIAUTPARC = 'T'");
    const int n = nodala("Veikals");
    izpildit("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (:P, :N, 'F', 6)",
             {{"P", baltmaize}, {"N", n}});
    commit();
    // The save fetches the goods row through this function. It is set globally for the process, so
    // it is taken out again right after the click, before the checks.
    rakstitaji::Preces().pecIsn = [](db::Connection&, int isn) {
        rakstitaji::RindasPrece r;
        r.ISN = isn;
        return r;
    };
    raditCenas(maize, "Baltmaize");
    lauks("PARDCENA1")->setText("1.1");
    ui::ScriptedModal modal;
    modal.answers.push_back([](QDialog& d) {
        // The dialog names the department that still holds stock. The test picks the kind of
        // repricing and presses the button that writes the act.
        auto* l = d.findChild<QLabel*>("shLabel1");
        EXPECT_EQ(l->text(), "Nodaļā Veikals palicis ");
        d.findChild<QComboBox*>("cmbParcenVeids")->setCurrentText("Cenu maiņa");
        d.findChild<QPushButton*>("btParcenot")->click();
        return int(QDialog::Accepted);
    });
    QTest::mouseClick(logs->btSaveCenas, Qt::LeftButton);
    rakstitaji::Preces().pecIsn = nullptr;
    EXPECT_EQ(zinas.shown, QStringList());
    EXPECT_EQ(modal.ran, QStringList{"ParcenJautajums"});
    // Read as kind, price number and quantity: price 1 is repriced for the whole stock of 6.
    EXPECT_EQ(
        db::scalar<QString>(c(),
                            "SELECT H.AKCIJAS_VEIDS || ':' || R.KADA_CENA || ':' || CAST(R.DAUDZUMS AS "
                            "INTEGER) FROM O_PARCPR R "
                            "JOIN O_PARCPV H ON H.ISN = R.ISPARCPV WHERE R.ISPRECE = :P AND H.ISNODALA = :N",
                            {{"P", baltmaize}, {"N", n}}),
        "Cenu maiņa:1:6");
    // The act's target price is the one typed on the card, 1.1, against the seeded 0.9.
    EXPECT_DOUBLE_EQ(db::scalar<double>(c(), "SELECT CENA_UZ FROM O_PARCPR"), 1.1);
}

} // namespace

namespace {

// The old and new prices are compared in cents; a save the checks refuse writes no act.
TEST_F(PrecesKartesLogs, PriceSaveWithoutAnActForCentsAlikeOrARefusedSave) {
    if (db::scalar<int>(c(), "SELECT COUNT(*) FROM N_ISI") == 0)
        izpildit("INSERT INTO N_ISI (ISN) VALUES (1)");
    izpildit("UPDATE N_ISI SET ISIAUTPARC = 'T'");
    izpildit("UPDATE N_KLPREC SET PARDCENA1 = 1.236 WHERE ISN = :P", {{"P", baltmaize}});
    izpildit("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (:P, :N, 'F', 6)",
             {{"P", baltmaize}, {"N", nodala("Veikals")}});
    commit();
    raditCenas(maize, "Baltmaize");
    // No answer is prepared, as no dialog is expected; its list of dialogs is checked at the end
    // for both saves.
    ui::ScriptedModal modal;
    lauks("PARDCENA1")->setText("1.238"); // both 1.24 in cents
    QTest::mouseClick(logs->btSaveCenas, Qt::LeftButton);
    // The exact price is stored even though no act is made for so small a change.
    EXPECT_DOUBLE_EQ(
        db::scalar<double>(c(), "SELECT PARDCENA1 FROM N_KLPREC WHERE ISN = :P", {{"P", baltmaize}}), 1.238);
    // refused for its unit: the card stays open, nothing asked, no act
    logs->Lappuses->setCurrentWidget(logs->tabCenas);
    lauks("PARDCENA1")->setText("2");
    logs->MERVIENIBA->setCurrentText("");
    QTest::mouseClick(logs->btSaveCenas, Qt::LeftButton);
    EXPECT_EQ(zinas.shown, QStringList{"Obligāti jāievada zovade mērvienība !!!"});
    EXPECT_TRUE(logs->KarteAtverta);
    EXPECT_EQ(modal.ran, QStringList());
    // Counted over the whole table after both saves, so neither of them wrote an act.
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PARCPR"), 0);
    EXPECT_DOUBLE_EQ(
        db::scalar<double>(c(), "SELECT PARDCENA1 FROM N_KLPREC WHERE ISN = :P", {{"P", baltmaize}}), 1.238);
}

// Price names from the settings become column titles, and the menu command recalculates the
// markups of a whole group.
TEST_F(PrecesKartesLogs, PriceNamesAndGroupMarkups) {
    if (db::scalar<int>(c(), "SELECT COUNT(*) FROM N_ISI") == 0)
        izpildit("INSERT INTO N_ISI (ISN) VALUES (1)");
    izpildit("UPDATE N_ISI SET ISICENA1NOS = 'Mazumtirdzniecība', ISICENA3NOS = 'Trešā'");
    commit();
    // Forbids price 13 alone. Prices 1 and 3 are separate entries and stay unaffected.
    db.dati.AizliegtasCenas = "|13|";
    paradit();
    EXPECT_EQ(virsraksts("PARDCENA1"), "Mazumtirdzniecība");
    // Hides the column by a field name in small letters, so the window compares without regard to
    // case, unlike the helper virsraksts(). The empty title means that the present one is kept.
    logs->RaditKolonnu("pardcena1", false, QString());
    EXPECT_FALSE(redzama("PARDCENA1"));
    EXPECT_EQ(virsraksts("PARDCENA1"), "Mazumtirdzniecība");
    izvelGrupu(maize);
    zinas.answers = {ui::Yes};
    // The command asks first, and the Yes above lets it run; the second message comes when it is
    // done.
    logs->Prriintpiecenojumuaipreugrupai1->trigger();
    EXPECT_EQ(zinas.shown, QStringList({"Vai tiešām vēlaties pārrēķināt piecenojumu šai preču grupai ?",
                                        "Piecenojumi pārrēķināti !!!"}));
    // The change is logged as one entry with the group's key, not one per goods item.
    EXPECT_EQ(
        db::scalar<int>(c(),
                        "SELECT COUNT(*) FROM O_OPERACIJAS WHERE PIEZIMES = 'Maina piecenojumu visai grupai' "
                        "AND ISN_BAZE = :G",
                        {{"G", maize}}),
        1);
}

} // namespace

namespace {

// Leaving an article box completes a check digit written as "?". For a new goods item the first
// article is also checked, for the digit and for a repeat; other cases are completed without a
// warning.
TEST_F(PrecesKartesLogs, LeavingTheFirstArticleCompletesAndWarnsForNewGoods) {
    const QString kontrolcipars = "Artikulam nav pareizi ievadīts kontrolcipars.\n Veicat pārrēķinu ar 12 "
                                  "zīmēm un 13. zīmē liekat '?' !!!";
    const QString atkartots = "Atkārtojās pirmais artikuls, Jums saglabāt neizdosies !!!";
    // Setting the text doesn't send editingFinished, so the signal is sent by hand. Messages are
    // cleared first, so the checks after each call see just its own.
    const auto atstat = [this](const QString& kol, const QString& teksts) {
        zinas.clear();
        lauks(kol)->setText(teksts);
        emit lauks(kol)->editingFinished();
        return lauks(kol)->text();
    };
    paradit();
    izvelGrupu(maize);
    QTest::mouseClick(logs->btNewN_KLPREC, Qt::LeftButton);
    ASSERT_TRUE(logs->KarteAtverta && logs->Karte.jauna);
    // EAN-13: digits of 590123412345 at odd places add up to 17, those at even places to 22. 17 +
    // 3 * 22 = 83, and 7 are needed to reach 90.
    EXPECT_EQ(atstat("ARTIKULS", "590123412345?"), "5901234123457");
    EXPECT_EQ(zinas.shown, QStringList());
    // The right last digit is 7, so 8 brings the warning. The text stays as typed.
    EXPECT_EQ(atstat("ARTIKULS", "5901234123458"), "5901234123458");
    EXPECT_EQ(zinas.shown, QStringList{kontrolcipars});
    // "111" is the article of Rupjmaize. It is warned about but left in the box; it is too short
    // for a check digit, so just the one message comes.
    EXPECT_EQ(atstat("ARTIKULS", "111"), "111");
    EXPECT_EQ(zinas.shown, QStringList{atkartots});
    // the second article is only completed
    EXPECT_EQ(atstat("ARTIKULS2", "590123412345?"), "5901234123457");
    EXPECT_EQ(atstat("ARTIKULS2", "5901234123458"), "5901234123458");
    EXPECT_EQ(zinas.shown, QStringList());
    // the completed article is what the save stores
    atstat("ARTIKULS", "400638133393?");
    lauks("GNOS")->setText("Graudu maize");
    logs->MERVIENIBA->setCurrentText("gab");
    zinas.clear();
    QTest::mouseClick(logs->btSaveDati, Qt::LeftButton);
    EXPECT_EQ(zinas.shown, QStringList());
    // For 400638133393 the sums are 20 and 23: 20 + 3 * 23 = 89, so the digit is 1. The save
    // stores the completed number and not the "?".
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT ARTIKULS FROM N_KLPREC WHERE GNOS = 'Graudu maize'"),
              "4006381333931");
    // editing an existing item: completed, never warned
    logs->dati.SqlBrowN_KLPREC.locate(u"GNOS", "Baltmaize");
    logs->Lappuses->setCurrentWidget(logs->tabDati);
    // The checks below hold for an existing item, so the test stops here if the card weren't in
    // that state.
    ASSERT_TRUE(logs->KarteAtverta && !logs->Karte.jauna);
    EXPECT_EQ(atstat("ARTIKULS", "5901234123458"), "5901234123458");
    EXPECT_EQ(atstat("ARTIKULS", "111"), "111");
    EXPECT_EQ(atstat("ARTIKULS", "590123412345?"), "5901234123457");
    EXPECT_EQ(zinas.shown, QStringList());
}

} // namespace

namespace {

// Mandatory boxes are painted in a colour of the user's settings, which is applied again on each
// showing.
TEST_F(PrecesKartesLogs, MandatoryFieldsTakeTheUsersColourAtEachShowing) {
    paradit();
    // without a colour of the user's own: money green
    EXPECT_EQ(lauks("GNOS")->palette().color(QPalette::Base), NaudasZala());
    // The article isn't mandatory and keeps the normal background.
    EXPECT_NE(lauks("ARTIKULS")->palette().color(QPalette::Base), NaudasZala());
    const QColor rozs(255, 200, 210);
    db.dati.ObligatoLaukuKrasa = rozs;
    // The colour is changed while the window is open; the hide and the new showing bring it in.
    logs->hide();
    paradit();
    EXPECT_EQ(lauks("GNOS")->palette().color(QPalette::Base), rozs);
    EXPECT_EQ(logs->MERVIENIBA->palette().color(QPalette::Base), rozs);
    // This combo box carries the colour in the Button role, the boxes above in Base, so a check of
    // Base would miss it here.
    EXPECT_EQ(logs->cmbGrupa->palette().color(QPalette::Button), rozs);
}

} // namespace

namespace {

// Opens the price data dialog from the button of price 3 and checks the way the values go in and
// out: prices and decimals from the card, the decimals and the no-discount flag back to it.
TEST_F(PrecesKartesLogs, PriceDataDialogFromThePriceButton) {
    izpildit(
        "UPDATE N_KLPREC SET NODOKLIS = 21, PARDCENA3 = 12.1, PIECEN3 = 25, NEWCENA3 = 15 WHERE ISN = :K",
        {{"K", kefirs}});
    const int n = nodala("Veikals");
    izpildit("UPDATE N_DEPART SET CENKODS = 3 WHERE ISN = :N", {{"N", n}});
    raditCenas(piens, "Kefīrs");
    // The dialog takes its number of decimals from this label, so 12.1 is expected as "12.10"
    // below.
    logs->shZimjuSkaits->setText("P_c_form: 0.00");
    ASSERT_TRUE(logs->btCenaNos[3]->isEnabled());
    ui::ScriptedModal modal;
    modal.answers.push_back([&](QDialog& d) {
        d.show();
        QApplication::processEvents();
        auto* cd = logs->CenasDati;
        EXPECT_EQ(cd->windowTitle(), "3. Cenas dati");
        EXPECT_EQ(cd->shPrece->text(), "Kefīrs");
        EXPECT_EQ(cd->shCena->text(), "12.10");
        // 12.1 / 1.21 = 10, in the same two decimals.
        EXPECT_EQ(cd->shCenaBezPvn->text(), "10.00");
        EXPECT_EQ(cd->shPiecen->text(), "25.00");
        EXPECT_EQ(cd->shJaunaCena->text(), "15.00");
        // the goods window recalculates by the stored formulas itself
        EXPECT_TRUE(cd->btParrekinatPecAlgoritma->isEnabled());
        EXPECT_FALSE(cd->chkNedotAtlaidi->isHidden());
        EXPECT_TRUE(cd->chkNedotAtlaidi->isEnabled());
        // fewer decimals down to none, then seven
        for (const char* sagaida : {"P_c_form: 0.0", "P_c_form: 0.", "P_c_form: 0.0000000"}) {
            cd->shZimjuSkaitsDblClick();
            EXPECT_EQ(cd->shZimjuSkaits->text(), sagaida);
        }
        // The prices are formatted again as soon as the decimals change, without opening the
        // dialog anew.
        EXPECT_EQ(cd->shCena->text(), "12.1000000");
        cd->chkNedotAtlaidi->setChecked(true);
        // OK is what carries the flag over to the card.
        QTest::mouseClick(cd->btOK, Qt::LeftButton);
        return d.result();
    });
    QTest::mouseClick(logs->btCenaNos[3], Qt::LeftButton);
    EXPECT_EQ(modal.ran, QStringList{"CenasDati"});
    EXPECT_EQ(logs->shZimjuSkaits->text(), "P_c_form: 0.0000000");
    // At this point the flag is on the card alone; the save that follows puts it into the goods
    // row.
    EXPECT_EQ(logs->Karte.t("PRCNEDOTATL3"), "T");
    QTest::mouseClick(logs->btSaveCenas, Qt::LeftButton);
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT PRCNEDOTATL3 FROM N_KLPREC WHERE ISN = :K", {{"K", kefirs}}),
              "T");

    // price-list mode: no flag; a user who may not see purchase prices sees no markup either
    db.dati.PARDCENASAR = true;
    db.dati.NERADITIEPCENU = true;
    logs->Lappuses->setCurrentWidget(logs->tabCenas);
    modal.answers.push_back([&](QDialog& d) {
        d.show();
        QApplication::processEvents();
        auto* cd = logs->CenasDati;
        EXPECT_TRUE(cd->chkNedotAtlaidi->isHidden());
        EXPECT_TRUE(cd->shPiecen->isHidden());
        EXPECT_EQ(cd->shCena->text(), "0.0000000"); // no price-list row
        QStringList redzamas;
        for (int i = 0; i < cd->grdIepirkums->columnCount(); ++i)
            if (cd->grdIepirkums->isColumnVisible(i)) redzamas << cd->grdIepirkums->columnField(i);
        // These are the receipt columns that remain for such a user: quantity, date, supplier and
        // document, but no price.
        EXPECT_EQ(redzamas, QStringList({"FLAG", "DAUDZUMS", "DAT_SANEM", "KLIENTS", "NR_PAVADZ", "NODALA"}));
        // The box is hidden in this mode, so unticking it must not reach the card when OK is
        // pressed. The card's "T" below confirms it.
        cd->chkNedotAtlaidi->setChecked(false);
        QTest::mouseClick(cd->btOK, Qt::LeftButton);
        return d.result();
    });
    QTest::mouseClick(logs->btCenaNos[3], Qt::LeftButton);
    EXPECT_EQ(logs->Karte.t("PRCNEDOTATL3"), "T");
    EXPECT_EQ(zinas.shown, QStringList());
}

// Recalculation from the dialog first stores the card, then calls the function set here, and on
// success reloads the card and the dialog. The test covers a declined, a completed, a refused and
// a forbidden run.
TEST_F(PrecesKartesLogs, PriceDataDialogRecalculatesThroughTheFormulaWindow) {
    raditCenas(piens, "Kefīrs");
    int izsaukts = 0;
    bool piekrit = false;
    // The function receives the goods key and returns whether prices were changed. It holds
    // references to local variables of this test and is set globally, so it has to be removed
    // before the test ends.
    IestatitPrecesParrekinu([&](QWidget*, qint64 prece) {
        ++izsaukts;
        if (!piekrit) return false;
        // Changes the stored row directly, so the card can show the 20 only after reading it
        // again.
        db::Query q(c(), "UPDATE N_KLPREC SET PARDCENA2 = 20 WHERE ISN = :K");
        q.setParam(u"K", prece);
        q.exec();
        return true;
    });
    lauks("GNOS")->setText("Kefīrs 2%");
    logs->shZimjuSkaits->setText("P_c_form: 0.000");
    ui::ScriptedModal modal;
    // One visit to the dialog: press recalculate, then close without OK. The recalculated prices
    // therefore don't depend on the OK button.
    const auto parrekinat = [&](QDialog& d) {
        d.show();
        QApplication::processEvents();
        EXPECT_TRUE(logs->CenasDati->btParrekinatPecAlgoritma->isEnabled());
        QTest::mouseClick(logs->CenasDati->btParrekinatPecAlgoritma, Qt::LeftButton);
        d.reject();
        return QDialog::Rejected;
    };
    // declined: no message, the card keeps what was typed, though it was stored first
    modal.answers.push_back(parrekinat);
    QTest::mouseClick(logs->btCenaNos[2], Qt::LeftButton);
    EXPECT_EQ(izsaukts, 1);
    EXPECT_EQ(zinas.shown, QStringList());
    EXPECT_EQ(lauks("GNOS")->text(), "Kefīrs 2%");
    // done: the card is reopened on the stored prices and the dialog refilled
    piekrit = true;
    // Typed before the recalculation and expected after it: the card is stored first, so reading
    // it again doesn't lose the change.
    lauks("NODOKLIS")->setText("0");
    modal.answers.push_back([&](QDialog& d) {
        parrekinat(d);
        // The open dialog shows the new price at once, in the three decimals set above.
        EXPECT_EQ(logs->CenasDati->shCena->text(), "20.000");
        return QDialog::Rejected;
    });
    QTest::mouseClick(logs->btCenaNos[2], Qt::LeftButton);
    EXPECT_EQ(zinas.shown, QStringList{"Cenas pārrēķinātas !!!"});
    EXPECT_TRUE(logs->KarteAtverta);
    EXPECT_EQ(lauks("PARDCENA2")->text(), "20");
    EXPECT_EQ(lauks("NODOKLIS")->text(), "0");
    // The name typed before the declined run was stored as well; it was never saved by a button.
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT GNOS FROM N_KLPREC WHERE ISN = :K", {{"K", kefirs}}),
              "Kefīrs 2%");
    // a card its checks refuse never reaches the recalculation
    lauks("GNOS")->clear();
    modal.answers.push_back(parrekinat);
    QTest::mouseClick(logs->btCenaNos[2], Qt::LeftButton);
    // The name is empty, so the card can't be stored and the function isn't called a third time.
    EXPECT_EQ(izsaukts, 2);
    // a user who may not save the card may not recalculate it either
    logs->TiesLabotZovade = false;
    modal.answers.push_back([&](QDialog& d) {
        d.show();
        QApplication::processEvents();
        EXPECT_FALSE(logs->CenasDati->btParrekinatPecAlgoritma->isEnabled());
        d.reject();
        return QDialog::Rejected;
    });
    QTest::mouseClick(logs->btCenaNos[2], Qt::LeftButton);
    // Must come before `izsaukts` and `piekrit` go out of scope, since the function refers to
    // them.
    IestatitPrecesParrekinu(nullptr);
}

// Leaving a markup box works out that price by its formula, from the typed markup of this price
// and the stored markups of the others.
TEST_F(PrecesKartesLogs, LeavingAMarkupPricesItByItsFormula) {
    // Markups enter the formula as factors: 50 percent is 1.5 and 0 percent is 1.
    izpildit("UPDATE N_KLPREC SET NEWIEPCENA = 10, PIECEN3 = 0, PARDCENA4 = 3, "
             "CENA2ALGORITM = '<JIC>*<PIEC_2>*<PIEC_3>' WHERE ISN = :K",
             {{"K", kefirs}});
    raditCenas(piens, "Kefīrs");
    // the typed markup of its own price, the stored one of another
    lauks("PIECEN3")->setText("100");
    lauks("PIECEN2")->setText("50");
    // 10 * 1.5 * 1 = 15. Markup 3 is typed as 100 on the card, but the stored 0 is used; the typed
    // one would give 10 * 1.5 * 2 = 30.
    logs->PIECENExit(2);
    EXPECT_EQ(lauks("PARDCENA2")->text(), "15");
    // no formula: the price stays
    lauks("PIECEN4")->setText("80");
    logs->PIECENExit(4);
    EXPECT_EQ(lauks("PARDCENA4")->text(), "3");
    // a formula that cannot be worked out is told, the price stays
    logs->Karte.set("CENA2ALGORITM", "<PCENAX>");
    lauks("PIECEN2")->setText("10");
    logs->PIECENExit(2);
    EXPECT_EQ(lauks("PARDCENA2")->text(), "15");
    // One message for the unknown name in the formula, and none for the price without a formula
    // before it.
    EXPECT_EQ(zinas.shown.size(), 1);
    // a new goods item reads nothing stored: only the typed markup counts
    QTest::mouseClick(logs->btNewN_KLPREC, Qt::LeftButton);
    // A new item has no stored purchase price, so <JIC> counts as 0: (0 + 2) * 1.5 = 3.
    logs->Karte.set("CENA1ALGORITM", "(<JIC>+2)*<PIEC_1>");
    lauks("PIECEN1")->setText("50");
    logs->PIECENExit(1);
    EXPECT_EQ(lauks("PARDCENA1")->text(), "3");
}

} // namespace

namespace {

// Enter moves on through the article boxes, and a command lists goods whose names begin like the
// one on the card.
TEST_F(PrecesKartesLogs, EnterGoesOnThroughTheArticlesAndSimilarNamesAreListed) {
    // "Kefīrs 1%" begins with the card's name and is to be listed; "Kafija" is not. Both are
    // committed inside raditCenas().
    prece("Kefīrs 1%", piens, "444");
    prece("Kafija", piens, "555");
    raditCenas(piens, "Kefīrs");
    logs->Lappuses->setCurrentWidget(logs->tabDati);
    logs->activateWindow();
    // A widget has the focus only in an active window, so without this wait the hasFocus() checks
    // below could fail.
    ASSERT_TRUE(QTest::qWaitForWindowActive(logs));
    lauks("ARTIKULS")->setFocus();
    QTest::keyClick(lauks("ARTIKULS"), Qt::Key_Return);
    EXPECT_TRUE(lauks("ARTIKULS2")->hasFocus());
    // The Enter of the number pad is a key code of its own and has to work like Return.
    QTest::keyClick(lauks("ARTIKULS2"), Qt::Key_Enter);
    EXPECT_TRUE(lauks("ARTIKULS3")->hasFocus());
    EXPECT_TRUE(logs->isVisible()); // Enter closed nothing
    // goods whose name begins with the card's, by name and article
    lauks("GNOS")->setFocus();
    logs->Nosaukumusaraksts1->trigger();
    // The command moves the focus from the name to the first article; the list stays up while that
    // box has it.
    EXPECT_TRUE(lauks("ARTIKULS")->hasFocus());
    ASSERT_TRUE(logs->lstLidzigas->isVisible());
    QStringList r;
    for (int i = 0; i < logs->lstLidzigas->count(); ++i)
        r << logs->lstLidzigas->item(i)->text();
    // Each line is the article, two blanks and the name. The card's own goods item is listed too.
    EXPECT_EQ(r, QStringList({"333  Kefīrs", "444  Kefīrs 1%"}));
    // leaving the article, or the tab, hides it
    lauks("ARTIKULS2")->setFocus();
    EXPECT_FALSE(logs->lstLidzigas->isVisible());
    logs->Nosaukumusaraksts1->trigger();
    logs->Lappuses->setCurrentWidget(logs->tabCenas);
    // Checks isHidden() and not isVisible(): on a tab that isn't showing, isVisible() is false in
    // any case and would prove nothing.
    EXPECT_TRUE(logs->lstLidzigas->isHidden());
}

} // namespace

namespace {

// Goes through the web tab: attributes shown, added, refused when empty, remembered, copied to
// marked goods and deleted, then the comment button and the tab's save.
TEST_F(PrecesKartesLogs, WebAttributesEditedAndCopiedToMarkedGoods) {
    if (db::scalar<int>(c(), "SELECT COUNT(*) FROM N_ISI2") == 0)
        izpildit("INSERT INTO N_ISI2 (ISN) VALUES (1)");
    // The attribute groups are kept as "name:key" entries between bars; here Krāsa has the key 1
    // and Izmērs 2.
    izpildit("UPDATE N_ISI2 SET WWW_ATRIBOPCIJAS_LIST = '|Krāsa:1|Izmērs:2|'");
    izpildit("UPDATE N_KLPREC SET MERVIENIBA = 'gab'");
    // Two goods share the attribute Izmērs with different values, so the value box has two
    // suggestions for it, M and XL.
    for (const auto& [prece, vertiba] : {std::pair{rupjmaize, "M"}, {baltmaize, "XL"}})
        izpildit(
            "INSERT INTO O_ATRIBUTI (ISPRECE, GRUPAS_ID, GNOS, VERTIBA, ATRIBUTS_OPCIJA, OBLIGATS) VALUES "
            "(:P, '2', 'Izmērs', :V, 0, 'T')",
            {{"P", prece}, {"V", QString::fromUtf8(vertiba)}});
    commit();
    testlib::WindowDriver klerks;
    testlib::useTestFont();
    paradit();
    izvelGrupu(maize);
    logs->dati.SqlBrowN_KLPREC.locate(u"GNOS", "Rupjmaize");
    TPrecesWebAtributi* a = logs->WebAtributi;
    testlib::Window w = klerks.on(logs);
    // before any row is remembered the copy says so
    testlib::choosePopup(logs->grdN_KLPREC, "Iezīmētajām precēm pievienot atmiņā ieliktos atribūtus/opcijas");
    EXPECT_EQ(klerks.shown(), QStringList{"Nav ielikta atmiņā neviens atribūts/opcija !!!"});
    klerks.clearShown();

    logs->Lappuses->setCurrentWidget(logs->Uzlimes->tabWeb);
    testlib::showAndSettle(logs);
    ASSERT_EQ(w.rows("grdAtributi"), 1);
    EXPECT_EQ(w.cell(0, "Grupa", "grdAtributi"), "Izmērs");
    EXPECT_EQ(w.cell(0, "Atrib/Opcija", "grdAtributi"), "Atrib.");
    EXPECT_EQ(w.text("cmbAtributGnos"), "Izmērs");
    EXPECT_EQ(w.text("cmbAtributVertiba"), "M");
    EXPECT_EQ(a->cmbAtributVertiba[0]->count(), 2); // the values known for the name: M and XL
    EXPECT_TRUE(a->chkAtributsObligats->isChecked());
    // The box shows the group as text; AtributuGrupasId takes the key out of it.
    EXPECT_EQ(AtributuGrupasId(w.text("cmbGrupasID")), "2");
    EXPECT_EQ(testlib::clippedTexts(logs->Uzlimes->tabWeb), QStringList());
    for (const char* k : {"Jauns", "Saglabāt", "Dzēst"})
        EXPECT_TRUE(testlib::enabledCommands(logs).contains(QString::fromUtf8(k))) << k;
    EXPECT_NE(logs->Uzlimes->btE_Koment->palette().color(QPalette::ButtonText),
              QColor(Qt::red)); // no comment

    // a new row of the other group: the group's name comes into the name box
    w.select("cmbGrupasID", AtributuGrupasTeksts({"Krāsa", "1"}));
    EXPECT_EQ(w.text("cmbAtributGnos"), "Krāsa");
    w.type("cmbAtributVertiba", "Zila");
    w.tick("Obligāts", false);
    w.press("btAddAtributs");
    EXPECT_EQ(klerks.shown(), QStringList());
    ASSERT_EQ(w.rows("grdAtributi"), 2);
    // The columns are joined into one text: group 1, name Krāsa, value Zila and "F" for not
    // mandatory.
    EXPECT_EQ(db::scalar<QString>(c(),
                                  "SELECT GRUPAS_ID || GNOS || VERTIBA || OBLIGATS FROM O_ATRIBUTI WHERE "
                                  "ISPRECE = :P AND GNOS = 'Krāsa'",
                                  {{"P", rupjmaize}}),
              "1KrāsaZilaF");
    // an empty value is refused with the focus on it
    w.type("cmbAtributVertiba", "");
    w.press("btSaveAtrib");
    // The refused save leaves the stored row as it is; the message is cleared so that later checks
    // start empty.
    EXPECT_EQ(klerks.shown(), QStringList{"Nav aizpildīta vērtība !!!"});
    klerks.clearShown();

    // both rows remembered, then copied to the two goods marked in the list
    w.clickRow(0, "grdAtributi");
    w.markRow(0, "grdAtributi").markRow(1, "grdAtributi");
    logs->Lappuses->setCurrentWidget(logs->tabSaraksts);
    testlib::choosePopup(logs->grdN_KLPREC, "Ielikt atmiņā atribūtus/opcijas");
    EXPECT_EQ(klerks.shown(), QStringList());
    // Added to Maize so that the same list has a goods item without attributes to copy to.
    const int kefirs2 = prece("Kefīrs 2", maize, "444");
    commit();
    logs->AtjaunotPrecuSarakstu();
    // Makes row 0 the current one before the two rows are marked. Row numbers are then looked up
    // by name, since the new goods item may have shifted them.
    w.clickRow(0, "grdN_KLPREC");
    const int balta = w.findRow("Baltmaize", "grdN_KLPREC"), otra = w.findRow("Kefīrs 2", "grdN_KLPREC");
    w.markRow(balta, "grdN_KLPREC").markRow(otra, "grdN_KLPREC");
    klerks.answer(ui::Yes);
    testlib::choosePopup(logs->grdN_KLPREC, "Iezīmētajām precēm pievienot atmiņā ieliktos atribūtus/opcijas");
    EXPECT_EQ(klerks.shown(), QStringList{"Vai tiešām vēlaties kopēt atribūtus/opcijas ?"});
    // Baltmaize had one attribute of its own and gets the two remembered ones as well: 1 + 2 = 3.
    // Its Izmērs isn't replaced.
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_ATRIBUTI WHERE ISPRECE = :P", {{"P", baltmaize}}),
              3);
    // Started with none, so exactly the two copies.
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_ATRIBUTI WHERE ISPRECE = :P", {{"P", kefirs2}}),
              2);
    // The source wasn't marked and keeps its two.
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_ATRIBUTI WHERE ISPRECE = :P", {{"P", rupjmaize}}),
              2);

    // the delete asks first
    logs->dati.SqlBrowN_KLPREC.locate(u"GNOS", "Rupjmaize");
    logs->Lappuses->setCurrentWidget(logs->Uzlimes->tabWeb);
    klerks.clearShown();
    klerks.answer(ui::Yes);
    w.clickRow(0, "grdAtributi");
    w.press("btDelAtributs");
    EXPECT_EQ(klerks.shown(), QStringList{"Vai tiešām vēlaties dzēst atribūtu/opciju ?"});
    EXPECT_EQ(w.rows("grdAtributi"), 1);
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_ATRIBUTI WHERE ISPRECE = :P", {{"P", rupjmaize}}),
              1);
    // No answer is left over, which shows that both prepared questions, the copy and the delete,
    // were really asked.
    EXPECT_EQ(klerks.pendingAnswers(), 0u);

    // a goods item with a web comment: the comment button red; the tab's save stores the row
    izpildit("UPDATE N_KLPREC SET WWW_COMENT = 'x' WHERE ISN = :K", {{"K", baltmaize}});
    commit();
    logs->Lappuses->setCurrentWidget(logs->tabSaraksts);
    w.clickRow(w.findRow("Baltmaize", "grdN_KLPREC"), "grdN_KLPREC");
    logs->Lappuses->setCurrentWidget(logs->Uzlimes->tabWeb);
    EXPECT_EQ(logs->Uzlimes->btE_Koment->palette().color(QPalette::ButtonText), QColor(Qt::red));
    w.tick("Uz WWW sūtīt arī ar 0 atlikumu", true);
    klerks.clearShown();
    w.press("btSaveWWW");
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(logs->Lappuses->currentWidget(), logs->tabSaraksts);
    // The tick made on the web tab reaches the goods row through the tab's own save button.
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT WWW_ARI0 FROM N_KLPREC WHERE ISN = :K", {{"K", baltmaize}}),
              "T");
    // a new goods item not saved yet takes no attributes
    logs->Lappuses->setCurrentWidget(logs->tabSaraksts);
    w.press("btNewN_KLPREC");
    logs->Lappuses->setCurrentWidget(logs->Uzlimes->tabWeb);
    // Attributes refer to the goods key, which a new item gets on saving. Until then the three
    // commands are expected to be off.
    EXPECT_TRUE(logs->Karte.jauna);
    const QStringList peleki = testlib::disabledCommands(logs);
    for (const char* k : {"Jauns", "Saglabāt", "Dzēst"})
        EXPECT_TRUE(peleki.contains(QString::fromUtf8(k))) << k;
}

} // namespace

namespace {

// The NEW and SALE marks' end dates: shown from the goods row, stored by the tab's save as dates
// without time; an empty picker keeps no date.
TEST_F(PrecesKartesLogs, WebNewAndSaleEndDates) {
    izpildit("UPDATE N_KLPREC SET MERVIENIBA = 'gab'");
    // The stored value has a time of 15:30, so it can be seen that the picker shows the date and
    // the save drops the time.
    izpildit("UPDATE N_KLPREC SET WEB_NEW = 'T', WEB_NEW_DATLIDZ = :D WHERE ISN = :K",
             {{"D", QDateTime(QDate(2026, 12, 24), QTime(15, 30))}, {"K", baltmaize}});
    commit();
    testlib::WindowDriver klerks;
    testlib::useTestFont();
    paradit();
    izvelGrupu(maize);
    testlib::Window w = klerks.on(logs);
    w.clickRow(w.findRow("Baltmaize", "grdN_KLPREC"), "grdN_KLPREC");
    logs->Lappuses->setCurrentWidget(logs->Uzlimes->tabWeb);
    testlib::showAndSettle(logs);
    // Both pickers use their minimum date to mean that no date is set, and show it as blank.
    QDateEdit* jauns = logs->WebAtributi->dtNewLidz;
    QDateEdit* izpard = logs->WebAtributi->dtSaleLidz;
    EXPECT_EQ(jauns->date(), QDate(2026, 12, 24));
    EXPECT_EQ(izpard->date(), izpard->minimumDate()); // none stored
    EXPECT_EQ(izpard->text().trimmed(), "");
    EXPECT_TRUE(logs->KartesPazimes.value("WEB_NEW")->isChecked());
    EXPECT_EQ(testlib::clippedTexts(logs->Uzlimes->tabWeb), QStringList());
    // the marks and dates widen the window no further than a small screen
    EXPECT_LE(logs->minimumSizeHint().width(), 1280);

    w.tick("SALE līdz (10.cena):", true);
    izpard->setDate(QDate(2027, 1, 15)); // pickers take their value directly
    w.press("btSaveWWW");
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(logs->Lappuses->currentWidget(), logs->tabSaraksts);
    // The column name is put into the statement text, as a parameter can stand for a value only.
    // Returning db::Value keeps NULL apart from a date.
    const auto datums = [&](const char* kol) {
        return db::scalar<db::Value>(c(), QStringLiteral("SELECT %1 FROM N_KLPREC WHERE ISN = :K").arg(kol),
                                     {{"K", baltmaize}});
    };
    EXPECT_EQ(datums("WEB_SALE").toString(), "T");
    EXPECT_EQ(datums("WEB_SALE_DATLIDZ").toDateTime(), QDateTime(QDate(2027, 1, 15), QTime(0, 0)));
    // This date wasn't touched, yet the save wrote it again at midnight in place of 15:30.
    EXPECT_EQ(datums("WEB_NEW_DATLIDZ").toDateTime(), QDateTime(QDate(2026, 12, 24), QTime(0, 0)));

    // the NEW date emptied: none stored; the other goods item shows its own (none)
    w.clickRow(w.findRow("Baltmaize", "grdN_KLPREC"), "grdN_KLPREC");
    logs->Lappuses->setCurrentWidget(logs->Uzlimes->tabWeb);
    EXPECT_EQ(izpard->date(), QDate(2027, 1, 15));
    // Setting the minimum date is how a date is taken out; the save turns it into NULL.
    jauns->setDate(jauns->minimumDate());
    w.press("btSaveWWW");
    EXPECT_TRUE(datums("WEB_NEW_DATLIDZ").isNull());
    w.clickRow(w.findRow("Rupjmaize", "grdN_KLPREC"), "grdN_KLPREC");
    logs->Lappuses->setCurrentWidget(logs->Uzlimes->tabWeb);
    // Another goods item must not keep the dates of the one shown before: Rupjmaize has neither.
    EXPECT_EQ(izpard->date(), izpard->minimumDate());
    EXPECT_EQ(jauns->date(), jauns->minimumDate());
}

} // namespace

namespace {

// Gathers smaller commands of the card and the list: the next article from a counter, the article
// list, dividing the box quantity, clearing linked records, default columns and paging.
TEST_F(PrecesKartesLogs, ArticlesBoxDivisionPagingAndDefaultColumns) {
    if (db::scalar<int>(c(), "SELECT COUNT(*) FROM N_ISI") == 0)
        izpildit("INSERT INTO N_ISI (ISN) VALUES (1)");
    // The first counter stands at 500; the empty second one means that no second article is given
    // out.
    izpildit("UPDATE N_ISI SET ISIARTIKUL_SAKUM = '500', ISIARTIKUL2_SAKUM = ''");
    izpildit("INSERT INTO N_LICENC (ISN, GNOS) VALUES (7, 'Alkohols')");
    izpildit("UPDATE N_KLPREC SET MERVIENIBA = 'gab', SKKASTE = 24");
    // Rupjmaize gets a second article, a licence and a deposit packaging, so the commands below
    // have something to leave alone or to clear.
    izpildit("UPDATE N_KLPREC SET ARTIKULS2 = 'B2', ISLICENC = 7, ISDEPOZITATARA = :D WHERE ISN = :K",
             {{"D", kefirs}, {"K", rupjmaize}});
    prece("Pirmā", maize, "5001");
    prece("Otrā", maize, "5002");
    commit();
    testlib::WindowDriver klerks;
    testlib::useTestFont();
    paradit();
    izvelGrupu(maize);
    logs->dati.SqlBrowN_KLPREC.locate(u"GNOS", "Rupjmaize");
    logs->Lappuses->setCurrentWidget(logs->tabDati);
    testlib::showAndSettle(logs);
    testlib::Window w = klerks.on(logs);
    // the card page's caption ends with the article and name
    EXPECT_EQ(logs->windowTitle(), "Preču grupa : Maize - 111 Rupjmaize");
    EXPECT_EQ(testlib::clippedTexts(logs->tabDati), QStringList());

    // only the first counter is set: the second article stays
    QLineEdit* artikuls = lauks("ARTIKULS");
    testlib::choosePopup(artikuls, "Dot pēdējo artikulu (1. un 2.)");
    EXPECT_EQ(w.text("ARTIKULS"), "500");
    EXPECT_EQ(w.text("ARTIKULS2"), "B2");
    // The counter moves on as soon as the number is given out, before the card is saved.
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT ISIARTIKUL_SAKUM FROM N_ISI"), "501");
    // the article list: goods whose article begins so, the highest first
    testlib::choosePopup(artikuls, "Artikulu saraksts");
    ASSERT_TRUE(logs->DBPrecuArtikuluSaraksts->isVisible());
    // Goods 5001 and 5002 begin with the 500 now in the box. Rupjmaize itself isn't listed, since
    // its stored article is still 111.
    ASSERT_EQ(logs->DBPrecuArtikuluSaraksts->count(), 2);
    EXPECT_TRUE(logs->DBPrecuArtikuluSaraksts->item(0)->text().startsWith("5002"));

    // the box quantity divided by what is typed beside it; 0 or what is no number leave it, and the
    // letters of a word the field does not take at all
    struct {
        // Text typed as the divisor, then the box quantity and the divisor text expected after
        // leaving the field. The rows build on each other, so their order matters.
        const char* dalitajs;
        const char* kaste;
        const char* paliek;
    } dalijumi[] = {{"12", "2", ""}, {"0", "2", "0"}, {"abc", "2", "0"}, {"1-2", "2", "1-2"}};
    for (const auto& d : dalijumi) {
        // 24 / 12 = 2, and the divisor box is emptied. The quantity isn't reset for the later
        // rows: the 2 must survive them, and the "0" left by the second row is what remains after
        // "abc".
        if (std::string(d.dalitajs) == "12") w.type("SKKASTE", "24");
        w.type("shDalitAr", d.dalitajs);
        EXPECT_EQ(w.text("SKKASTE"), d.kaste) << d.dalitajs;
        EXPECT_EQ(w.text("shDalitAr"), d.paliek) << d.dalitajs;
    }
    // what is no number is no divisor: the clerk is told so, the field named as its label names it
    EXPECT_EQ(klerks.shown(),
              QStringList{"Laukā \"Dalīt ar\" jāievada skaitlis; \"1-2\" nav pareizs skaitlis."});
    klerks.clearShown();
    // a user who may not change goods: neither command touches the card
    logs->TiesLabotZovade = false;
    w.type("shDalitAr", "2");
    // Without the right to edit, the quantity isn't divided to 1, and the article counter below
    // stays at 501.
    EXPECT_EQ(w.text("SKKASTE"), "2");
    testlib::choosePopup(artikuls, "Dot pēdējo artikulu (1. un 2.)");
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT ISIARTIKUL_SAKUM FROM N_ISI"), "501");
    logs->TiesLabotZovade = true;

    // the licence emptied, the deposit packaging back to the "none" row 1, stored with the card
    logs->Lappuses->setCurrentWidget(logs->Cilnes->tabPapildusGrupas);
    w.press("btDelLicence").press("btDelDepozitaTaru").press("btSavePapGrupas");
    // A NULL licence is read as -1, so the text shows it emptied; the packaging is 1. The article
    // 500 given out earlier is stored by the same save.
    EXPECT_EQ(
        db::scalar<QString>(c(),
                            "SELECT COALESCE(ISLICENC, -1) || ':' || ISDEPOZITATARA || ':' || ARTIKULS FROM "
                            "N_KLPREC WHERE ISN = :K",
                            {{"K", rupjmaize}}),
        "-1:1:500");

    // the list's default columns come back
    logs->Lappuses->setCurrentWidget(logs->tabSaraksts);
    EXPECT_EQ(logs->windowTitle(), "Preču grupa : Maize");
    const QString gnos = virsraksts("GNOS");
    // Renames a column by hand, so that restoring the defaults has something to undo.
    logs->grdN_KLPREC->setColumnTitle(1, "Citāds");
    testlib::choosePopup(logs->grdN_KLPREC, "Atjaunot noklusētās kolonnas");
    EXPECT_EQ(virsraksts("GNOS"), gnos);
    // paging up on the first page stays there
    EXPECT_EQ(logs->LapasNr, 1);
    w.press("btUp");
    EXPECT_EQ(logs->LapasNr, 1);
    EXPECT_EQ(klerks.shown(), QStringList());
}

} // namespace
