/*
 * Drives the goods card window Tn_klprec and its tab part TPrecesKartesCilnes against a test
 * database, with dialogs and message boxes answered by scripts. The fixture seeds one group with
 * two goods, shows the window and selects the group; a test then goes to a goods row, switches to
 * a tab, works the controls and compares the grid, the recorded messages and the stored rows.
 * Dialog handlers and message answers are queued before the click that needs them, because the
 * click runs the dialog to its end. Data passes between a picker and the card through dynamic
 * properties on the dialog.
 */
#include "Klasifikatori/preces/PrecesKartesCilnes.h"
#include "Klasifikatori/preces/CenasDatiForm.h"
#include "Klasifikatori/preces/PrecesForm.h"
#include "Klasifikatori/preces/SortimentaRezgisForm.h"
#include "Klasifikatori/preces/SortimentaVide.h"
#include "common/data/Accessors.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Tree.h"
#include "tests/testlib/ZovadeDb.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Stand-ins for the windows the card picks through: each a small form.
ui::Form* kartesAizstajejs(Window w) {
    // The map is static, so a form made for one test is handed out again in the next. The
    // reference f points into the map, which is why assigning to it also stores the new form.
    static std::map<Window, ui::Form*> formas;
    ui::Form*& f = formas[w];
    if (!f) f = new ui::Form(nullptr, QStringLiteral("Aizstajejs%1").arg(w));
    return f;
}
// The second argument, a widget, is ignored: the forms are shared between callers and have no
// parent.
QWidget* kartesAtvertajs(Window w, QWidget*) {
    return kartesAizstajejs(w);
}

// Fixture with a fresh database, settings file and window for each test. The window is deleted in
// TearDown, while the members it was built on still exist.
class PrecesKartesCilnesTest : public ::testing::Test {
protected:
    // The order matters: the settings file and the window opener are in place before the window is
    // built, and the group exists before the goods, since prece() writes its key into their rows.
    void SetUp() override {
        // Settings go to a file in the temporary directory, so what one test remembers does not
        // reach the next.
        reg::setFile(mape.filePath("reg.ini"));
        SetWindowOpener(kartesAtvertajs);
        grupa = int(db::insertReturning(c(), "INSERT INTO N_PRGRUP (GNOS) VALUES ('Maize') RETURNING ISN"));
        pirma = prece("Baltmaize", "111");
        otra = prece("Rupjmaize", "222");
        // Commits the seeded rows before the window is created, while the connection's transaction
        // stays usable for the test's later statements.
        c().shared().commitRetaining();
        logs = new Tn_klprec(nullptr, db.dati);
        logs->show();
        QApplication::processEvents();
        // Selecting the group's node puts its two goods in the list, which uzPreci() and the
        // previous/next record commands then move through.
        logs->TreeView1->setCurrentItem(logs->TreeView1->findKey(grupa));
        k = logs->Cilnes;
    }
    // The window goes first, while the opener is still installed. k is a part of the window and is
    // not deleted here.
    void TearDown() override {
        delete logs;
        SetWindowOpener(nullptr);
    }
    db::Connection& c() { return db.conn(); }
    // Adds a goods row to the fixture's group and returns its key. No price is given, so a price
    // field of the card starts out empty.
    int prece(const QString& gnos, const QString& art) {
        return int(
            db::insertReturning(c(),
                                "INSERT INTO N_KLPREC (GNOS, ISPRGRUPA, ARTIKULS, MERVIENIBA, NODOKLIS) "
                                "VALUES (:G, :R, :A, 'gab', 21) RETURNING ISN",
                                {{"G", gnos}, {"R", grupa}, {"A", art}}));
    }
    // Appends the RETURNING clause itself, so sql must be a single INSERT without one. Returns the
    // new row's key.
    int ievietot(const QString& sql, const db::Params& p = {}) {
        return int(db::insertReturning(c(), sql + " RETURNING ISN", p));
    }
    // Reads one integer of whatever kind; the tests use it for stored keys and amounts as well as
    // for counts.
    int skaits(const QString& sql, const db::Params& p = {}) { return db::scalar<int>(c(), sql, p); }
    // Moves the goods list to the row with this key. Tests that need the card follow it with
    // cilne(), after which KarteAtverta is expected to be true.
    void uzPreci(int p) { logs->dati.SqlBrowN_KLPREC.locate(u"ISN", p); }
    // Pending events are processed so that work the tab change has queued is done before the test
    // looks at the controls.
    void cilne(QWidget* t) {
        logs->Lappuses->setCurrentWidget(t);
        QApplication::processEvents();
    }

    // Members are destroyed in reverse order, so the scripts and the database go before the
    // directory that holds the settings file.
    QTemporaryDir mape;
    testlib::ZovadeDb db;
    // answers holds the replies for coming questions; shown collects the texts in order, questions
    // included.
    ui::ScriptedMessages zinas;
    // Each dialog that is run takes the next handler from answers, and its name is added to ran. A
    // handler plays the user: it sets properties or controls and returns the dialog's result.
    ui::ScriptedModal modal;
    Tn_klprec* logs = nullptr;
    TPrecesKartesCilnes* k = nullptr;
    int grupa = 0, pirma = 0, otra = 0;
};

TEST_F(PrecesKartesCilnesTest, SpecialPricesForAClientAndDepartmentsDeleteAndPaste) {
    const int klients = ievietot("INSERT INTO N_KLIENT (GNOS) VALUES ('Pircējs')");
    const int n1 = ievietot("INSERT INTO N_DEPART (GNOS) VALUES ('Alfa')");
    const int n2 = ievietot("INSERT INTO N_DEPART (GNOS) VALUES ('Beta')");
    // Keys are kept as a list with a comma after each one. This department is the one the picker
    // is expected to have preset further down.
    logs->AtlasitasNodalas = QString::number(n2) + ",";
    uzPreci(pirma);
    cilne(k->tabSpecCenas);
    EXPECT_EQ(k->dtSpecCenaLIDZ->date(), QDate(2030, 12, 31));

    // nothing chosen yet: nothing added, nothing said
    k->shCena->setText("1,5");
    k->btPievienot->click();
    EXPECT_TRUE(zinas.shown.isEmpty());

    modal.answers.push_back([&](QDialog& d) {
        // Key 0 stands for no client chosen yet.
        EXPECT_EQ(d.property(PickedKeyProperty).toInt(), 0);
        d.setProperty(PickedKeyProperty, klients);
        return int(QDialog::Accepted);
    });
    k->btKlients->click();
    EXPECT_EQ(k->shKlientNos->text(), "Pircējs");
    k->btPievienot->click();
    EXPECT_EQ(k->grdSpecCenas->rowCount(), 1);
    // the client is cleared after an add
    k->btPievienot->click();
    // The same click was silent before a picker had been used; now that a client has been picked
    // and cleared, it reports the missing choice.
    EXPECT_EQ(zinas.shown.value(0), "Nav izvēlēts klients/nodaļa !!!");

    // the department check list is preset with the window's stock department
    modal.answers.push_back([&](QDialog& d) {
        EXPECT_EQ(d.property(PickedKeyProperty).toLongLong(), n2);
        // Several picked keys come back as one comma-separated list ending in 0. The closing 0
        // names no department and must not produce a row.
        d.setProperty(PickedKeysProperty, QString("%1,%2,0").arg(n1).arg(n2));
        return int(QDialog::Accepted);
    });
    k->btSpecNodala->click();
    // Two departments were picked, but the field shows the name of the first.
    EXPECT_EQ(k->shKlientNos->text(), "Alfa");
    // The second radio button turns the entered value into a discount, stored with FLAG 2 in
    // ATLAIDE. The text "1,5" typed before the client was added is still in the field and is read
    // as 1.5.
    k->rdCenaAtlaide[1]->setChecked(true);
    k->btPievienot->click();
    k->btPievienot->click(); // the departments stay chosen
    // Two clicks with two departments give 2 x 2 = 4 rows; adding the same department twice is not
    // refused. KLIENTNODALAFLAG 2 marks a department row, 1 a client row.
    EXPECT_EQ(
        skaits("SELECT COUNT(*) FROM O_SPECCENAS WHERE ISPRECE = :P AND KLIENTNODALAFLAG = 2 AND FLAG = 2 "
               "AND ATLAIDE = 1.5",
               {{"P", pirma}}),
        4);
    // One client row plus the four department rows.
    EXPECT_EQ(k->grdSpecCenas->rowCount(), 5);
    k->grdSpecCenas->selectRow(0);
    k->btDelSpecCenu->click();
    EXPECT_EQ(k->grdSpecCenas->rowCount(), 4);

    // paste onto the marked goods
    cilne(logs->tabSaraksts);
    uzPreci(pirma);
    // Takes the special prices of the current goods into memory; the paste below then writes them
    // to the goods the list has moved to.
    k->Ieliktatmispecilscenas1->trigger();
    uzPreci(otra);
    // Cleared so that positions count from the paste: 0 is the question answered with Yes, 1 is
    // the report that the prices were copied.
    zinas.clear();
    zinas.answers.push_back(ui::Yes);
    k->PievienotAtminasSpecCenas->trigger();
    EXPECT_EQ(zinas.shown.value(1), "Cenas pārkopētas");
    // Four rows were left on the first goods but three are expected here, so the paste is not a
    // row-for-row copy.
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_SPECCENAS WHERE ISPRECE = :P", {{"P", otra}}), 3);
}

// The special prices' edit letter also deletes them; their new and delete letters without it do not.
TEST_F(PrecesKartesCilnesTest, SpecialPricesDeleteFollowsTheirEditLetter) {
    const int klients = ievietot("INSERT INTO N_KLIENT (GNOS) VALUES ('Pircējs')");
    ievietot("INSERT INTO O_SPECCENAS (ISPRECE, ISKLIENT, KLIENTNODALAFLAG, FLAG, CENA_1) VALUES (:P, :K, 1, "
             "1, 3)",
             {{"P", pirma}, {"K", klients}});
    c().shared().commitRetaining();
    // Leaves the default ADMIN user, who has every right, so that the rights strings below take
    // effect.
    db.dati.LietotajaVards = "JANIS";
    const struct {
        const char* tiesibas;
        // Expected state of both the add and the delete button under these rights.
        bool var;
    } gadijumi[] = {{"00_TFFF57_TFTT", false}, {"00_TFFF57_TTFF", true}};
    // The refusing rights come first and the granting ones last, because the deletion after the
    // loop needs the window left with the buttons enabled.
    for (const auto& g : gadijumi) {
        db.dati.LietotajaTiesibas = QString::fromLatin1(g.tiesibas);
        // the rights are read as the window is shown
        logs->hide();
        logs->show();
        QApplication::processEvents();
        uzPreci(pirma);
        cilne(k->tabSpecCenas);
        EXPECT_EQ(k->btDelSpecCenu->isEnabled(), g.var) << g.tiesibas;
        EXPECT_EQ(k->btPievienot->isEnabled(), g.var) << g.tiesibas;
    }
    ASSERT_EQ(k->grdSpecCenas->rowCount(), 1);
    k->grdSpecCenas->selectRow(0);
    k->btDelSpecCenu->click();
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_SPECCENAS WHERE ISPRECE = :P", {{"P", pirma}}), 0);
}

// Covers record stepping, the colouring switch, the menu items open to ADMIN, and the pickers for
// certificate and extra groups with the card closed and open.
TEST_F(PrecesKartesCilnesTest, SmallCommandsAndDisabledItems) {
    db::DataSet& ds = logs->dati.SqlBrowN_KLPREC;
    ds.first();
    // Stepping stops at both ends instead of wrapping: with two goods, back from row 0 stays at 0
    // and forward from row 1 stays at 1.
    k->Iepriekjaisieraksts1->trigger();
    EXPECT_EQ(ds.row(), 0);
    k->Nkoaisieraksts1->trigger();
    EXPECT_EQ(ds.row(), 1);
    k->Nkoaisieraksts1->trigger();
    EXPECT_EQ(ds.row(), 1);
    k->Iepriekjaisieraksts1->trigger();
    EXPECT_EQ(ds.row(), 0);

    // the colouring switch is stored for everybody
    logs->IekrasotZemMinimuma->trigger();
    EXPECT_EQ(skaits("SELECT FIRST 1 IEKRASOTLIMITU FROM N_ISI2"),
              logs->IekrasotZemMinimuma->isChecked() ? 1 : 0);
    // Triggered a second time so that both stored values, 1 and 0, are checked whichever state the
    // switch started in.
    logs->IekrasotZemMinimuma->trigger();
    EXPECT_EQ(skaits("SELECT FIRST 1 IEKRASOTLIMITU FROM N_ISI2"),
              logs->IekrasotZemMinimuma->isChecked() ? 1 : 0);

    for (QAction* a : k->Atskaites)
        EXPECT_TRUE(a->isEnabled());
    EXPECT_TRUE(k->SpecCenuImports->isEnabled()); // ADMIN has every right

    // certificate and extra group only while the card is edited
    const int sert = ievietot("INSERT INTO N_SERTIF (GNOS) VALUES ('S-1')");
    const int pg = ievietot("INSERT INTO N_PAPILDGRUP1 (GNOS) VALUES ('Pirmā')");
    logs->KarteAtverta = false;
    // Called directly instead of clicked, so the result does not depend on the button being
    // enabled. With the card closed it must return before running a dialog.
    k->btSertifikatsClick();
    EXPECT_EQ(modal.ran.size(), 0);
    // the extra-group tree opens, but its choice is dropped
    modal.answers.push_back([&](QDialog& d) {
        d.setProperty(PickedKeyProperty, pg);
        return int(QDialog::Accepted);
    });
    k->btPapildgrupa1->click();
    EXPECT_EQ(modal.ran.size(), 1);
    EXPECT_TRUE(k->shPapGrupa1->text().isEmpty());
    // Forgets the dialog run while the card was closed.
    modal.ran.clear();
    uzPreci(pirma);
    cilne(k->tabPapildusGrupas);
    ASSERT_TRUE(logs->KarteAtverta);
    modal.answers.push_back([&](QDialog& d) {
        // The property tells the picker which list to show, here the certificates.
        EXPECT_EQ(d.property("IzveletaisVeids").toString(), "N_SERTIF");
        d.setProperty(PickedKeyProperty, sert);
        return int(QDialog::Accepted);
    });
    k->btSertifikats->click();
    EXPECT_EQ(k->shSertifikats->text(), "S-1");
    modal.answers.push_back([&](QDialog& d) {
        // The tree is opened with the key the card currently holds.
        EXPECT_EQ(d.property(PickedKeyProperty).toInt(), logs->Karte.v("ISPAPILDGRUP1").toInt());
        d.setProperty(PickedKeyProperty, pg);
        return int(QDialog::Accepted);
    });
    k->btPapildgrupa1->click();
    EXPECT_EQ(k->shPapGrupa1->text(), "Pirmā");
    k->btDelPrklient->click();
    k->btSavePapGrupas->click();
    EXPECT_EQ(skaits("SELECT ISSERTIF1 FROM N_KLPREC WHERE ISN = :P", {{"P", pirma}}), sert);
    EXPECT_EQ(skaits("SELECT ISPAPILDGRUP1 FROM N_KLPREC WHERE ISN = :P", {{"P", pirma}}), pg);
    // Clearing the field stores key 1, not null or 0.
    EXPECT_EQ(skaits("SELECT ISPRKLIENT FROM N_KLPREC WHERE ISN = :P", {{"P", pirma}}), 1);
    // a certificate list closed without a choice keeps the key
    uzPreci(pirma);
    cilne(k->tabPapildusGrupas);
    modal.answers.push_back([](QDialog&) { return int(QDialog::Rejected); });
    k->btSertifikats->click();
    // Checked in the card's own row, since a rejected dialog must leave the key that was loaded
    // from the database.
    EXPECT_EQ(logs->Karte.v("ISSERTIF1").toInt(), sert);
    modal.answers.push_back([](QDialog&) { return int(QDialog::Rejected); });
    k->btPapildgrupa1->click();
    EXPECT_EQ(logs->Karte.v("ISPAPILDGRUP1").toInt(), pg);
}

TEST_F(PrecesKartesCilnesTest, MarkupInformationItemOpensItsWindow) {
    uzPreci(pirma);
    // Closes the window as soon as it is run; the test needs its name in ran and nothing more.
    modal.answers.push_back([](QDialog&) { return int(QDialog::Rejected); });
    k->Piecenojumainformcija1->trigger();
    EXPECT_EQ(modal.ran, QStringList{"PiecenojumaInfo"});
}

TEST_F(PrecesKartesCilnesTest, AssortmentGridItemOpensItsWindow) {
    k->Sortimentareis1->trigger();
    // The getter has to return the very window the command opened, since a newly made one would
    // not be visible yet.
    EXPECT_TRUE(GetSortimentaRezgis(logs, db.dati)->isVisible());
}

TEST_F(PrecesKartesCilnesTest, AssortmentWorkbenchItemOpensItsWindow) {
    k->Sortimentavide1->trigger();
    EXPECT_TRUE(GetSortimentaVide(logs, db.dati)->isVisible());
}

TEST_F(PrecesKartesCilnesTest, DecliningRecalculationKeepsTheCardsEdits) {
    uzPreci(pirma);
    cilne(logs->tabCenas);
    ASSERT_TRUE(logs->KarteAtverta);
    QLineEdit* cena = logs->KartesLauki.value("PARDCENA1");
    cena->setText("9,99");
    int reizes = 0;
    // Replaces the recalculation with a stub. Returning false means it was declined, so the card
    // must neither reload nor report anything, and the unsaved "9,99" stays.
    k->ParrekinatTekosoPreci = [&] {
        ++reizes;
        return false;
    };
    k->btParrekinatPecAlgoritma->click();
    EXPECT_EQ(reizes, 1);
    EXPECT_EQ(cena->text(), "9,99");
    EXPECT_TRUE(zinas.shown.isEmpty());
    // With true the button reports success and reopens the card from the database. The seeded
    // goods have no PARDCENA1, so the typed price gives way to an empty field.
    k->ParrekinatTekosoPreci = [] { return true; };
    k->btParrekinatPecAlgoritma->click();
    EXPECT_EQ(zinas.shown, QStringList{"Cenas pārrēķinātas !!!"});
    EXPECT_EQ(cena->text(), ""); // reopened from the stored row
}

TEST_F(PrecesKartesCilnesTest, MinimumsTabRemembersTheCheckedDepartmentsAndWalksWithEnter) {
    const int a = ievietot("INSERT INTO N_DEPART (GNOS) VALUES ('Alfa')");
    const int b = ievietot("INSERT INTO N_DEPART (GNOS) VALUES ('Beta')");
    {
        reg::RegKey r;
        ASSERT_TRUE(r.openKey("Software\\Tolvern\\Kalnavo\\N_KLPRECAtlasNodalas", true));
        // The remembered choice has a comma after each key, for example "4,5,". It must be written
        // before the tab is opened, which reads it.
        r.writeString("Saraksts", QString("%1,%2,").arg(a).arg(b));
    }
    uzPreci(pirma);
    cilne(k->tabMinimumi);
    EXPECT_EQ(k->AtlasitasMinimumuNodalas(), QString("%1,%2,").arg(a).arg(b));
    ASSERT_EQ(k->grdMinimumi->rowCount(), 2);
    // shown, not stored: a row is stored once a value is typed into it
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_MINIMUMI WHERE ISPRECE = :P", {{"P", pirma}}), 0);
    // Row 0 is Alfa and column 1 its DAUDZUMS. Typing there stores one row, while Beta stays on
    // display without a row of its own.
    k->grdMinimumi->item(0, 1)->setText("5");
    EXPECT_EQ(skaits("SELECT CAST(DAUDZUMS AS INTEGER) FROM O_MINIMUMI WHERE ISPRECE = :P AND ISNODALA = :N",
                     {{"P", pirma}, {"N", a}}),
              5);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_MINIMUMI WHERE ISPRECE = :P", {{"P", pirma}}), 1);
    // Starts from the last of the two rows, where Return has to jump back to row 0, column 1.
    k->grdMinimumi->setCurrentCell(1, 2);
    QTest::keyClick(k->grdMinimumi, Qt::Key_Return);
    EXPECT_EQ(k->grdMinimumi->currentRow(), 0);
    EXPECT_EQ(k->grdMinimumi->currentColumn(), 1);
    // unchecking one and leaving the tab remembers the choice
    for (int i = 0; i < k->chkAtlasNodalas->count(); ++i)
        if (k->chkAtlasNodalas->item(i)->data(Qt::UserRole).toInt() == b)
            k->chkAtlasNodalas->item(i)->setCheckState(Qt::Unchecked);
    // Unchecking a department removes its row from the grid at once; the remembered list is
    // checked after the tab has been left.
    EXPECT_EQ(k->grdMinimumi->rowCount(), 1);
    cilne(logs->tabSaraksts);
    reg::RegKey r;
    ASSERT_TRUE(r.openKey("Software\\Tolvern\\Kalnavo\\N_KLPRECAtlasNodalas", false));
    EXPECT_EQ(r.readString("Saraksts"), QString("%1,").arg(a));
}

TEST_F(PrecesKartesCilnesTest, AllowedDepartmentsAreStoredWithTheCard) {
    const int a = ievietot("INSERT INTO N_DEPART (GNOS, TIPS) VALUES ('Alfa', 'VEIKALS')");
    // A department with FLAG_3D set must not be offered in the list.
    ievietot("INSERT INTO N_DEPART (GNOS, FLAG_3D) VALUES ('Plaukts', 'T')");
    uzPreci(pirma);
    cilne(k->tabNodalas);
    // Stays -1 if the department is not listed, which the assertion after the loop turns into a
    // failure before item() is used.
    int alfa = -1;
    for (int i = 0; i < k->chkAtlautasNodalas->count(); ++i) {
        EXPECT_FALSE(k->chkAtlautasNodalas->item(i)->text().startsWith("Plaukts"));
        if (k->chkAtlautasNodalas->item(i)->data(Qt::UserRole).toInt() == a) alfa = i;
    }
    ASSERT_GE(alfa, 0);
    k->chkAtlautasNodalas->item(alfa)->setCheckState(Qt::Checked);
    // One type is expected because Alfa is the one inserted department that has TIPS filled in.
    ASSERT_EQ(k->chkTipi->count(), 1);
    k->chkTipi->item(0)->setCheckState(Qt::Checked);
    k->btSaveNodalas->click();
    // Stored keys are enclosed in bars on both sides, so key 7 gives "|7|". The types use the same
    // form.
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT PRATLAUT_NOD FROM N_KLPREC WHERE ISN = :P", {{"P", pirma}}),
              QString("|%1|").arg(a));
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT AIZL_TIPS_3D FROM N_KLPREC WHERE ISN = :P", {{"P", pirma}}),
              "|VEIKALS|");
    // Saving also leaves the card and goes back to the list.
    EXPECT_EQ(logs->Lappuses->currentWidget(), logs->tabSaraksts);
    // a template without a name is refused
    k->cmbNodaluSabloni->setCurrentText("");
    k->btSaglabatSablona->click();
    EXPECT_EQ(zinas.shown.value(0), "Nav ievadīts šablona nosaukums !!!");
}

TEST_F(PrecesKartesCilnesTest, AssortmentTabShowsTheKindsAndSavesTheChecks) {
    const int r = ievietot("INSERT INTO N_DEPART (GNOS, SORTIMENTS) VALUES ('Rīga', 'T')");
    const int o = ievietot("INSERT INTO N_DEPART (GNOS, SORTIMENTS) VALUES ('Ogre', 'T')");
    // ISPRGRUPA_PRECE holds a group's key when FLAG is 1 and a goods key when FLAG is 2. This row
    // gives kind A to the whole group in department Rīga.
    ievietot("INSERT INTO O_SORTIMENTS (FLAG, ISPRGRUPA_PRECE, VEIDS, ISNODALA) VALUES (1, :G, 'A', :N)",
             {{"G", grupa}, {"N", r}});
    uzPreci(pirma);
    cilne(k->tabSortiments);
    EXPECT_EQ(k->chkSortim[0]->text(), "A");
    // The tooltip names the departments where the goods' group has this kind.
    EXPECT_EQ(k->chkSortim[0]->toolTip(), "Rīga");
    EXPECT_TRUE(k->chkSortim[0]->isEnabled());
    EXPECT_EQ(k->chkSortim[1]->text(), "I");
    // Visibility is asked relative to the window, so the answer is about the check box and the
    // parents between them.
    EXPECT_FALSE(k->chkSortim[3]->isVisibleTo(logs));
    // Kind A needs no department choice: saving takes Rīga from the group's row. Kind P gets its
    // department from its own check list, where Ogre is ticked below.
    k->chkSortim[0]->setChecked(true);
    k->chkSortim[2]->setChecked(true); // P
    for (int i = 0; i < k->chkSortimNodalasP->count(); ++i)
        if (k->chkSortimNodalasP->item(i)->data(Qt::UserRole).toInt() == o)
            k->chkSortimNodalasP->item(i)->setCheckState(Qt::Checked);
    k->SORTIM_KOMENT->setPlainText("Tikai vasarā");
    k->btSaveSortiments->click();
    EXPECT_EQ(
        skaits(
            "SELECT COUNT(*) FROM O_SORTIMENTS WHERE FLAG = 2 AND ISPRGRUPA_PRECE = :P AND VEIDS = 'A' AND "
            "ISNODALA = :N",
            {{"P", pirma}, {"N", r}}),
        1);
    EXPECT_EQ(
        skaits(
            "SELECT COUNT(*) FROM O_SORTIMENTS WHERE FLAG = 2 AND ISPRGRUPA_PRECE = :P AND VEIDS = 'P' AND "
            "ISNODALA = :N",
            {{"P", pirma}, {"N", o}}),
        1);
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT SORTIM_KOMENT FROM N_KLPREC WHERE ISN = :P", {{"P", pirma}}),
              "Tikai vasarā");
}

TEST_F(PrecesKartesCilnesTest, AMovedItemsKindsFollowIntoTheNewGroupsDepartments) {
    const int jauna = ievietot("INSERT INTO N_PRGRUP (GNOS) VALUES ('Jaunā')");
    const int r = ievietot("INSERT INTO N_DEPART (GNOS, SORTIMENTS) VALUES ('Rīga', 'T')");
    const int o = ievietot("INSERT INTO N_DEPART (GNOS, SORTIMENTS) VALUES ('Ogre', 'T')");
    ievietot("INSERT INTO O_SORTIMENTS (FLAG, ISPRGRUPA_PRECE, VEIDS, ISNODALA) VALUES (1, :G, 'A', :N)",
             {{"G", grupa}, {"N", r}});
    // The old group has kind A in Rīga and the new one has it in Ogre, so the department of the
    // goods' row shows which group it was taken from.
    ievietot("INSERT INTO O_SORTIMENTS (FLAG, ISPRGRUPA_PRECE, VEIDS, ISNODALA) VALUES (1, :G, 'A', :N)",
             {{"G", jauna}, {"N", o}});
    ievietot("INSERT INTO O_SORTIMENTS (FLAG, ISPRGRUPA_PRECE, VEIDS, ISNODALA) VALUES (2, :P, 'A', :N)",
             {{"P", pirma}, {"N", r}});
    uzPreci(pirma);
    cilne(logs->tabDati);
    ASSERT_TRUE(logs->KarteAtverta);
    // Changes the choice on the card alone; the group and the kinds are written when the card is
    // saved.
    logs->cmbGrupa->setCurrentIndex(logs->cmbGrupa->findData(qint64(jauna)));
    logs->btSaveDati->click();
    EXPECT_EQ(skaits("SELECT ISPRGRUPA FROM N_KLPREC WHERE ISN = :P", {{"P", pirma}}), jauna);
    // Kind A was kept through the move, now with Ogre. The check covers the new row and says
    // nothing about the earlier one for Rīga.
    EXPECT_EQ(
        skaits(
            "SELECT COUNT(*) FROM O_SORTIMENTS WHERE FLAG = 2 AND ISPRGRUPA_PRECE = :P AND VEIDS = 'A' AND "
            "ISNODALA = :N",
            {{"P", pirma}, {"N", o}}),
        1);
}

// "Cenas dati" of a special-price row opens the price data of its price number for its department;
// a row without a price number only says what is missing.
TEST_F(PrecesKartesCilnesTest, PriceDataOfASpecialPriceRow) {
    const int nodala = ievietot("INSERT INTO N_DEPART (GNOS) VALUES ('Alfa')");
    // A discount row, with CENAS_NR left empty.
    const int bezCenas =
        ievietot("INSERT INTO O_SPECCENAS (ISPRECE, ISKLIENT, KLIENTNODALAFLAG, FLAG, ATLAIDE) "
                 "VALUES (:P, :N, 2, 2, 5)",
                 {{"P", pirma}, {"N", nodala}});
    const int arCenu =
        ievietot("INSERT INTO O_SPECCENAS (ISPRECE, ISKLIENT, KLIENTNODALAFLAG, FLAG, CENAS_NR) "
                 "VALUES (:P, :N, 2, 3, 3)",
                 {{"P", pirma}, {"N", nodala}});
    c().shared().commitRetaining();
    uzPreci(pirma);
    cilne(k->tabSpecCenas);
    // Finds the grid row of a special price by its key, as SpecCenuAtslegas lists the keys in the
    // order of the grid's rows. An unknown key gives the size of the list, one past the last row.
    const auto rinda = [&](int atslega) {
        const auto& a = k->SpecCenuAtslegas;
        return int(std::find(a.begin(), a.end(), atslega) - a.begin());
    };
    ASSERT_EQ(k->grdSpecCenas->rowCount(), 2);
    k->grdSpecCenas->setCurrentCell(rinda(bezCenas), 0);
    k->btCenasDati->click();
    EXPECT_EQ(zinas.shown, QStringList{"Sākumā jāpievieno klents/nodaļa ar cenu sarakstam !!!"});

    // Counts the openings. The expectations inside the handler are checked only if it runs, so
    // without the count a window that never opened would go unnoticed.
    int atverts = 0;
    modal.answers.push_back([&](QDialog&) {
        ++atverts;
        // Read while the dialog is running: price number 3 comes from the row's CENAS_NR, the
        // department from its ISKLIENT and the goods from its ISPRECE.
        EXPECT_EQ(logs->CenasDati->CenasNr, 3);
        EXPECT_EQ(logs->CenasDati->NodalasIsn, nodala);
        EXPECT_EQ(logs->CenasDati->ZovadeIsn, pirma);
        return int(QDialog::Rejected);
    });
    k->grdSpecCenas->setCurrentCell(rinda(arCenu), 0);
    k->btCenasDati->click();
    EXPECT_EQ(atverts, 1);
}

} // namespace

namespace {

// The web display groups chosen from the card's extra-groups tab are stored with the card's save.
TEST_F(PrecesKartesCilnesTest, WebGroupsFromTheCardAreSavedWithIt) {
    // A web display group is an ordinary row of the goods group table.
    const int web = ievietot("INSERT INTO N_PRGRUP (GNOS) VALUES ('Akcijas')");
    uzPreci(pirma);
    cilne(logs->tabDati);
    ASSERT_TRUE(logs->KarteAtverta);
    modal.answers.push_back([&](QDialog& d) {
        d.show(); // shown, it lists the groups
        QApplication::processEvents();
        // The list is found by its object name, as the handler knows the window only as a QDialog.
        auto* l = d.findChild<QListWidget*>("clbGrupas");
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->data(Qt::UserRole).toInt() == web) l->item(i)->setCheckState(Qt::Checked);
        d.close();
        return int(QDialog::Accepted);
    });
    // Clicked while the data tab is in front, so the choice has to be held by the open card until
    // the data tab's save button writes it.
    k->tabPapildusGrupas->findChild<QPushButton*>("btWWWGrupas")->click();
    logs->btSaveDati->click();
    // The chosen groups are stored as keys between bars, for example "|9|" for a single group with
    // key 9.
    EXPECT_EQ(
        db::scalarValue(c(), "SELECT ISPRGRUPAVEL FROM N_KLPREC WHERE ISN = :P", {{"P", pirma}}).toString(),
        QStringLiteral("|%1|").arg(web));
}

} // namespace
