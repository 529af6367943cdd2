/*
 * Tests the tree window of the first extra goods group, its card and its use as a picker. A test
 * inserts groups and commits them, then opens the window by creating and activating it as the
 * program would. Buttons, searches and drags act on the tree, while scripted answers stand in for
 * message boxes and modal cards. Results are checked both in the tree and in the database, often
 * after a rollback that removes anything uncommitted. Registry settings go to a temporary file,
 * and the global window opener is reset after each test.
 */
#include "Klasifikatori/papildgrupas/PapildGrup1Form.h"
#include "common/data/Accessors.h"
#include "common/data/Atlase.h"
#include "common/logi/AtlasesSaraksti.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Modal.h"
#include "tests/testlib/BibliotekasVide.h"
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

class PapildGrup1Test : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        // Sends the registry to a file in this test's own temporary folder, so a window size saved
        // by one test cannot reach another.
        reg::setFile(mape.filePath("reg.ini"));
    }
    void TearDown() override {
        // The opener is global and would otherwise stay set for the tests that follow.
        SetWindowOpener(nullptr);
        BibliotekasVide::TearDown();
    }
    // Parent 0 puts the group on the first level of the tree.
    int grupa(const QString& nos, int vecaks = 0, const QString& kods = {}) {
        return ievietot("INSERT INTO N_PAPILDGRUP1 (GNOS, ISPARENT, KODS) VALUES (:G, :P, :K)",
                        {{"G", nos}, {"P", vecaks}, {"K", kods}});
    }
    std::unique_ptr<Tn_PapildGrup1> atvert() {
        auto w = std::make_unique<Tn_PapildGrup1>(nullptr, d, "7");
        aktivizet(w.get());
        return w;
    }
    static void aktivizet(Tn_PapildGrup1* w) {
        struct Pieeja : Tn_PapildGrup1 {
            using Tn_PapildGrup1::activated;
        };
        // The window has to be created before it is activated. Calling this again on a living
        // window only repeats the activation, which is how the tests make changed rights take
        // effect.
        w->ensureCreated();
        static_cast<Pieeja*>(w)->activated();
    }
    // Goes from the key to the index and from there to the tree item. A key that is not in the
    // tree gives null, which the delete check relies on.
    QTreeWidgetItem* mezgls(Tn_PapildGrup1& w, qint64 isn) {
        return KokaMezgls(w.TreeView1, KokaMezglaIndekss(w.TreeView1, isn));
    }
    QString nosaukums(qint64 isn) {
        return db::scalar<QString>(c(), "SELECT GNOS FROM N_PAPILDGRUP1 WHERE ISN = :I", {{"I", isn}});
    }
    QTemporaryDir mape;
    // Answers are used up in order, one for each modal window, and ran keeps the names of the
    // windows that were opened.
    ui::ScriptedModal kartes;
};

TEST_F(PapildGrup1Test, TreeAddsEditsSearchesAndDeletesGroups) {
    const int a = grupa("Alfa", 0, "K1"), b = grupa("Beta", a), pats = grupa("Pats");
    // The row's key is known only after the insert, so it is made its own parent in a second step.
    izpildit("UPDATE N_PAPILDGRUP1 SET ISPARENT = ISN WHERE ISN = :I", {{"I", pats}});
    commit();
    auto w = atvert();
    EXPECT_EQ(w->objectName(), "n_PapildGrup1");
    EXPECT_EQ(w->windowTitle(), "Preču papildgrupa 1");
    // a self-parented row is set to the first level at creation
    EXPECT_EQ(skaitlis("SELECT ISPARENT FROM N_PAPILDGRUP1 WHERE ISN = :I", {{"I", pats}}), 0);
    EXPECT_EQ(w->TreeView1->topLevelItemCount(), 3); // Alfa, Pats and the system row

    // the card renames a new group; the tree shows the stored name afterwards
    kartes.answers = {[&](QDialog&) {
        // Stands in for the card: it changes the stored name behind the tree's back, so Gamma can
        // appear in the tree only if the row is read again after the card closes.
        izpildit("UPDATE N_PAPILDGRUP1 SET GNOS = 'Gamma' WHERE ISN = :I", {{"I", w->TekosaISN()}});
        return int(QDialog::Accepted);
    }};
    w->btNew->click();
    const qint64 jauns = w->TekosaISN();
    EXPECT_EQ(kartes.ran, QStringList{"n_papildgrup1Edit"});
    EXPECT_EQ(w->TreeView1->currentItem()->text(0), "Gamma");
    // The new group comes after the three first-level rows counted above.
    EXPECT_EQ(w->TreeView1->indexOfTopLevelItem(w->TreeView1->currentItem()), 3);
    w->IezimetMezgluPecISN(a);
    w->btJaunsZemTekosa->click();
    const qint64 zem = w->TekosaISN();
    // Nothing renames this second group, so it keeps the default name it was inserted with.
    EXPECT_EQ(w->TreeView1->currentItem()->text(0), "Jauna papildus grupa (Zem esošās)");
    EXPECT_EQ(w->TreeView1->currentItem()->parent(), mezgls(*w, a));
    c().shared().rollbackRetaining();
    EXPECT_EQ(nosaukums(jauns), "Gamma");
    EXPECT_EQ(skaitlis("SELECT ISPARENT FROM N_PAPILDGRUP1 WHERE ISN = :I", {{"I", zem}}), a);
    // Adding groups with either button writes no row for this table to the operations log.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE BAZE = 'N_PAPILDGRUP1'"), 0);

    // search: by name, else by code, else the message
    const struct {
        QString teksts;
        qint64 atrasts;
    } meklesana[] = {{"Beta", b}, {"K1", a}, {"Nekas", 0}};
    for (const auto& m : meklesana) {
        SCOPED_TRACE(m.teksts.toStdString());
        // Each search starts from Pats, so a hit has to move the selection and a miss has to leave
        // it there.
        w->IezimetMezgluPecISN(pats);
        zinas.shown.clear();
        w->Meklet(m.teksts);
        EXPECT_EQ(w->TekosaISN(), m.atrasts ? m.atrasts : pats);
        EXPECT_EQ(zinas.shown, m.atrasts ? QStringList() : QStringList{"Nav atrasts !!!"});
    }

    // refusals: group 1's card, a group with sub-groups, a move under its own sub-group
    zinas.shown.clear();
    // Key 1 is the system row, for which both the edit and the delete are refused before any card
    // opens.
    w->IezimetMezgluPecISN(1);
    w->btEdit->click();
    w->btDzest->click();
    w->IezimetMezgluPecISN(a);
    w->btDzest->click();
    // The first item is the one dragged, the second the target. Beta lies under Alfa, so this move
    // would close a loop in the tree.
    w->TreeView1EndDrag(mezgls(*w, a), mezgls(*w, b));
    EXPECT_EQ(zinas.shown, QStringList({"Tas ir sistēmas parametrs, labot nevar !!!",
                                        "Tas ir sistēmas parametrs, dzēst nevar !!!",
                                        "Dzēst nedrīkst, dotajai grupai ir apakšgrupas !!!",
                                        "Pārvietot zem sava apakšzara nedrīkst !!!"}));

    // a move kept at once and shown as the target's last child; then the delete
    zinas.answers = {ui::Yes, ui::Yes};
    w->TreeView1EndDrag(mezgls(*w, b), mezgls(*w, pats));
    EXPECT_EQ(mezgls(*w, b)->parent(), mezgls(*w, pats));
    w->IezimetMezgluPecISN(b);
    w->btDzest->click();
    c().shared().rollbackRetaining();
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_PAPILDGRUP1 WHERE ISN = :I", {{"I", b}}), 0);
    EXPECT_EQ(mezgls(*w, b), nullptr);
}

// A group that goods name stays: the database refuses and the window says why.
TEST_F(PapildGrup1Test, GroupOfGoodsIsNotDeleted) {
    const int a = grupa("Alfa");
    // Makes a goods item refer to the group, which is what blocks the delete.
    izpildit("UPDATE N_KLPREC SET ISPAPILDGRUP1 = :A WHERE ISN = :P", {{"A", a}, {"P", prece()}});
    commit();
    auto w = atvert();
    w->IezimetMezgluPecISN(a);
    zinas.answers = {ui::Yes};
    w->btDzest->click();
    // The first message is the confirmation, the second the refusal. The test stops here if the
    // count differs, because the next line reads the second one.
    ASSERT_EQ(zinas.shown.size(), 2);
    EXPECT_TRUE(zinas.shown[1].startsWith(
        "Dzēšana netiks izdarīta, atrasti dati saistītajās tabulās (datu bāzēs) !!!\n"));
    EXPECT_NE(mezgls(*w, a), nullptr);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_PAPILDGRUP1 WHERE ISN = :I", {{"I", a}}), 1);
}

TEST_F(PapildGrup1Test, RightsOfTheCodeSetTheButtonsAndTheMove) {
    const int a = grupa("Alfa"), b = grupa("Beta");
    commit();
    d.LietotajaVards = "ANNA";
    // the window's code "7" is the tail of the first two-character code ending in it; the writes ask
    // the extra groups' own right "49" too, so a command is offered only where both let it
    d.LietotajaTiesibas = "00_TTTT37_TTFT47_FFFF";
    auto w = atvert();
    // Code 37 alone would allow the edit and the delete, but there is no entry for 49 yet, so all
    // four buttons stay off.
    for (QPushButton* b : {w->btEdit, w->btNew, w->btJaunsZemTekosa, w->btDzest})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    // Each entry is a two-character code, an underscore and four letters. In 37_TTFT only the
    // third is F, and it turns off just the two buttons for new groups.
    d.LietotajaTiesibas = "00_TTTT37_TTFT47_FFFF49_TTTT";
    aktivizet(w.get());
    EXPECT_TRUE(w->btEdit->isEnabled());
    EXPECT_FALSE(w->btNew->isEnabled());
    EXPECT_FALSE(w->btJaunsZemTekosa->isEnabled());
    EXPECT_TRUE(w->btDzest->isEnabled());
    // The move is refused although the edit button is on, so the right to edit is not enough for
    // it.
    w->TreeView1EndDrag(mezgls(*w, a), mezgls(*w, b));
    EXPECT_EQ(zinas.shown, QStringList{"Jums nav tiesības pārvietot papildus grupas !!!"});
    EXPECT_EQ(skaitlis("SELECT ISPARENT FROM N_PAPILDGRUP1 WHERE ISN = :I", {{"I", a}}), 0);
    // another code given by the opener is read at the next activation
    w->TiesibuKods = "49";
    // Now the window's code and the extra groups' own right are the same entry. Its second and
    // fourth letters are F, which turns off edit and delete and leaves new on.
    d.LietotajaTiesibas = "49_TFTF";
    aktivizet(w.get());
    EXPECT_FALSE(w->btEdit->isEnabled());
    EXPECT_TRUE(w->btNew->isEnabled());
    EXPECT_FALSE(w->btDzest->isEnabled());
    d.LietotajaVards = "ADMIN";
}

// Through PickKey: the preset group is selected (none for 0) and Enter or a double click hands the
// chosen key back; opened from the menu, a double click only closes the window.
TEST_F(PapildGrup1Test, PickerHandsTheChosenKeyBack) {
    const int a = grupa("Alfa"), b = grupa("Beta", a);
    commit();
    // PickKey opens a window by its name through this function, and any other name gives null. It
    // has to return the very window that w points to, because the scripted answers act on w.
    SetWindowOpener([](Window l, QWidget* o) -> QWidget* {
        return l == Window("n_PapildGrup1") ? Getn_PapildGrup1(o, ProgrammasLogi().Dati()) : nullptr;
    });
    auto* w = static_cast<Tn_PapildGrup1*>(Getn_PapildGrup1(nullptr, d));
    EXPECT_EQ(w->TiesibuKods, "7");
    // Starts at -1, so a later 0 means that nothing was selected and not that the answer never
    // ran.
    qint64 stavejaUz = -1;
    // Builds the answer for one run. The choice is copied into the inner function because that one
    // is called after this call has ended, while w and stavejaUz are reached by reference.
    const auto enter = [&](qint64 izvele) {
        return [&, izvele](QDialog& dlg) {
            dlg.setModal(true);
            dlg.show(); // as exec() does
            // Read before the choice is made, so it holds the group the preset selected at
            // showing.
            stavejaUz = w->TekosaISN();
            w->IezimetMezgluPecISN(izvele);
            QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            // The key press goes to the tree itself, where Enter means choosing the group.
            QCoreApplication::sendEvent(w->TreeView1, &e);
            return dlg.result();
        };
    };
    kartes.answers = {enter(a), enter(b)};
    EXPECT_EQ(PickKey(Window("n_PapildGrup1"), nullptr, b), a);
    EXPECT_EQ(stavejaUz, b);
    EXPECT_EQ(PickKey(Window("n_PapildGrup1"), nullptr, 0), b);
    EXPECT_EQ(stavejaUz, 0);
    // closing without a choice gives 0
    EXPECT_EQ(PickKey(Window("n_PapildGrup1"), nullptr, a), 0);

    w->setProperty(PickedKeyProperty, 0);
    w->showNonModal();
    w->IezimetMezgluPecISN(a);
    // The signal is sent directly, so no mouse position has to be worked out for the double click.
    emit w->TreeView1->itemDoubleClicked(w->TreeView1->currentItem(), 0);
    EXPECT_FALSE(w->isVisible());
    delete w;
}

TEST_F(PapildGrup1Test, CardRefusesAnEmptyNameAndLogsItsSave) {
    const int a = grupa("Alfa", 0, "K1");
    commit();
    auto w = atvert();
    Tn_papildgrup1Edit* k = w->n_papildgrup1Edit;
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->windowTitle(), "1. Papildgrupas labošana");
    // The card loads the row named here when FormShow runs, so the key comes first.
    k->IerakstaISN = a;
    k->FormShow();
    // Lauki finds an editor by the name of its database column.
    auto* nos = static_cast<QLineEdit*>(k->Lauki.value("GNOS"));
    auto* kods = static_cast<QLineEdit*>(k->Lauki.value("KODS"));
    EXPECT_EQ(nos->objectName(), "edGNOS");
    EXPECT_EQ(kods->text(), "K1");
    nos->clear();
    k->findChild<QPushButton*>("btSave")->click();
    EXPECT_EQ(zinas.shown, QStringList{"Nav ievadīts nosaukums !!!"});
    nos->setText("Alfa 2");
    // Ten characters too many for the code. The save still goes through and keeps the first 50.
    kods->setText(QString(60, 'x'));
    k->findChild<QPushButton*>("btSave")->click();
    c().shared().rollbackRetaining();
    EXPECT_EQ(nosaukums(a), "Alfa 2");
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT KODS FROM N_PAPILDGRUP1 WHERE ISN = :I", {{"I", a}}),
              QString(50, 'x'));
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT EDITKODS FROM N_PAPILDGRUP1 WHERE ISN = :I", {{"I", a}}),
              "ADMIN");
    // The log row for a change names the changed column in its second note.
    EXPECT_TRUE(db::scalar<QString>(c(),
                                    "SELECT PIEZIMES2 FROM O_OPERACIJAS WHERE TAUSTINS = 'L' AND "
                                    "BAZE = 'N_PAPILDGRUP1' AND ISN_BAZE = :I",
                                    {{"I", a}})
                    .contains("GNOS"));
}

// The window's size is kept under Papildgrup1Klasif.
TEST_F(PapildGrup1Test, SizeIsKept) {
    {
        // The inner block destroys the first window before the second is built, so the size can
        // pass between them only through the registry.
        auto w = atvert();
        w->resize(345, 456);
    }
    auto w = atvert();
    EXPECT_EQ(w->size(), QSize(345, 456));
    reg::RegKey k;
    ASSERT_TRUE(k.openKey(reg::root() + "\\Papildgrup1Klasif", false));
    EXPECT_EQ(k.readInteger("Width"), 345);
}
