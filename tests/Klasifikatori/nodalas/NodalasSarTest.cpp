/*
 * Drives the department tree window through its handlers and compares the tree, the table and the
 * log in O_OPERACIJAS. Cards run through kartes and questions are answered from zinas, so nothing
 * waits for a user. Rows are committed before the window opens; where a test then calls
 * rollbackRetaining before reading, only what the window itself has committed is left to see.
 * Rights are changed through d and reach an open window at its next activation.
 */
#include "Klasifikatori/nodalas/N_departEditForm.h"
#include "Klasifikatori/nodalas/NodalasSarForm.h"
#include "common/data/Accessors.h"
#include "platform/ui/Modal.h"
#include "tests/testlib/BibliotekasVide.h"
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>

// The department tree on a fresh database: a window of its own per test, cards answered by script.
class NodalasSarTest : public BibliotekasVide {
protected:
    int dep(const QString& nos, int vecaks = 0, const QString& flag3d = "F") {
        return ievietot("INSERT INTO N_DEPART (GNOS, ISPARENT, FLAG_3D) VALUES (:G, :P, :F)",
                        {{"G", nos}, {"P", vecaks}, {"F", flag3d}});
    }
    // Creates and activates the window as the first showing does.
    void atvert() {
        w = std::make_unique<TNodalasSar>(nullptr, d);
        w->ensureCreated();
        aktivizet();
    }
    // The derived struct adds no data; its using declaration only makes activated callable from
    // the test.
    void aktivizet() {
        struct Pieeja : TNodalasSar {
            using TNodalasSar::activated;
        };
        static_cast<Pieeja*>(w.get())->activated();
    }
    // Lists the tree depth first with two blanks per level, so a row's place shows in its text:
    // Beta under Alfa reads as "  Beta".
    QStringList koks() const {
        QStringList r;
        std::function<void(QTreeWidgetItem*, const QString&)> iet = [&](QTreeWidgetItem* m,
                                                                        const QString& p) {
            r << p + m->text(0);
            for (int i = 0; i < m->childCount(); ++i)
                iet(m->child(i), p + "  ");
        };
        for (int i = 0; i < w->TreeView1->topLevelItemCount(); ++i)
            iet(w->TreeView1->topLevelItem(i), "");
        return r;
    }
    // Also makes the found row current, which the tests rely on, as handlers such as btDzestClick
    // work on the current row. The key is compared because another row may be current when the
    // wanted one is not in the tree; the result is then null.
    QTreeWidgetItem* mezgls(qint64 isn) {
        w->IezimetMezgluPecISN(isn);
        QTreeWidgetItem* m = w->TreeView1->currentItem();
        return m && m->data(0, Qt::UserRole).toLongLong() == isn ? m : nullptr;
    }
    // Counts one department's log rows of one kind: J for a new row, D for a deleted one.
    int logi(const QString& t, int isn) {
        return int(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = :T AND BAZE = 'N_DEPART' AND "
                            "ISN_BAZE = :I",
                            {{"T", t}, {"I", isn}}));
    }
    // Changes only the user data in d; call aktivizet afterwards if the window is already open.
    void lietotajs(const QString& tiesibas, const QString& nodalas = {}) {
        d.LietotajaVards = "ANNA";
        d.LietotajaTiesibas = tiesibas;
        d.LietotajaNodalas = nodalas;
    }
    // The window was built on d, so it goes before the base class tears down.
    void TearDown() override {
        w.reset();
        BibliotekasVide::TearDown();
    }
    std::unique_ptr<TNodalasSar> w;
    ui::ScriptedModal kartes;
};

TEST_F(NodalasSarTest, LoadsByParentWithSelfParentsRepairedAndPlacesOnRequest) {
    const int a = dep("Alfa"), b = dep("Beta", a), vieta = dep("Vieta 1", b, "T");
    const int pats = dep("Pats");
    izpildit("UPDATE N_DEPART SET ISPARENT = ISN WHERE ISN = :I", {{"I", pats}});
    commit();
    atvert();
    // Nav noteikts is not inserted here; it comes with the fresh database. Vieta 1 carries FLAG_3D
    // and stays out until chkAri3D is ticked.
    EXPECT_EQ(koks(), QStringList({"Alfa", "  Beta", "Nav noteikts", "Pats"}));
    // the repair is kept, not left for the next save of another window
    c().shared().rollbackRetaining();
    EXPECT_EQ(skaitlis("SELECT ISPARENT FROM N_DEPART WHERE ISN = :I", {{"I", pats}}), 0);
    EXPECT_EQ(mezgls(vieta), nullptr);
    // setChecked does not emit clicked, so the handler is called by hand.
    w->chkAri3D->setChecked(true);
    w->chkAri3DClick();
    EXPECT_NE(mezgls(vieta), nullptr);
    EXPECT_EQ(mezgls(vieta)->parent(), mezgls(b));
}

TEST_F(NodalasSarTest, UserDepartmentsAndTransferModeDecideTheRows) {
    const int a = dep("Alfa"), b = dep("Beta", a), c2 = dep("Cits");
    (void)b;
    commit();
    // The allowed departments are keys, each followed by a comma. Beta is not among them, so it
    // stays hidden although its parent Alfa is shown.
    lietotajs("03_TTTT", QString::number(a) + "," + QString::number(c2) + ",");
    atvert();
    EXPECT_EQ(koks(), QStringList({"Alfa", "Cits"}));
    // transfer mode for a user who may transfer to every department shows them all
    d.PARV_VISAS_NOD = true;
    w->ParvietosanasRezims = true;
    aktivizet();
    EXPECT_TRUE(w->IeladetaisRezims);
    EXPECT_TRUE(koks().contains("  Beta")) << koks().join("|").toStdString();
    w->ParvietosanasRezims = false;
    aktivizet();
    EXPECT_FALSE(koks().contains("  Beta"));
}

TEST_F(NodalasSarTest, NewRowsGetTheirOwnKeysLogRowsAndTheCard) {
    // Moves the keys well past 10, so that a 10 found below could only be the placeholder.
    izpildit("SET GENERATOR N_DEPARTGEN TO 500");
    const int a = dep("Alfa");
    commit();
    atvert();
    w->btNewClick();
    const qint64 jauns = w->TekosaISN();
    EXPECT_EQ(jauns, a + 1);
    EXPECT_EQ(kartes.ran, QStringList{"n_departEdit"});
    // CreateN_departEdit hands back the card the window has just used, still holding the key it
    // was given.
    EXPECT_EQ(CreateN_departEdit(nullptr, d)->NodalasISN, jauns);
    c().shared().rollbackRetaining(); // kept by the new row's own save
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_DEPART WHERE ISN = :I AND GNOS = 'Jauna nodaļa' AND "
                       "IEVKODS = 'ADMIN' AND ISPARENT = 0",
                       {{"I", jauns}}),
              1);
    EXPECT_EQ(logi("J", int(jauns)), 1);

    mezgls(a);
    w->btJaunsZemTekosaClick();
    const qint64 zem = w->TekosaISN();
    EXPECT_NE(zem, 10); // never the placeholder key
    // Taken before mezgls(a) moves the selection away from the new row.
    QTreeWidgetItem* vecaks = w->TreeView1->currentItem()->parent();
    EXPECT_EQ(vecaks, mezgls(a));
    EXPECT_EQ(skaitlis("SELECT ISPARENT FROM N_DEPART WHERE ISN = :I", {{"I", zem}}), a);
    EXPECT_EQ(logi("J", int(zem)), 1);
    // The new first-level row stands last: it is appended, not sorted in by name.
    EXPECT_EQ(koks(), QStringList({"Alfa", "  Jauna nodaļa (Zem esošās)", "Nav noteikts", "Jauna nodaļa"}));
}

TEST_F(NodalasSarTest, DeleteRefusalsInOrder) {
    const int a = dep("Alfa"), b = dep("Beta", a), atsauce = dep("Atsauce");
    (void)b;
    // The trigger refuses the delete of Atsauce alone, as for a row still in use elsewhere. The
    // exception it names is committed first.
    izpildit("CREATE EXCEPTION ZV_DEP_ATSAUCE 'Rinda ir izmantota'");
    commit();
    izpildit(QString("CREATE TRIGGER ZV_DEP_BD FOR N_DEPART BEFORE DELETE AS BEGIN IF (OLD.ISN = %1) THEN "
                     "EXCEPTION ZV_DEP_ATSAUCE; END")
                 .arg(atsauce));
    commit();
    atvert();
    // The first three cases answer yes, so only the window's own checks can keep the row; in the
    // last the user's no keeps it.
    struct {
        qint64 isn;
        ui::Btn atbilde;
        QString zina;
    } gadijumi[] = {
        {1, ui::Yes, "Tas ir sistēmas parametrs, dzēst nevar !!!"},
        {a, ui::Yes, "Dzēst nedrīkst, dotajai nodaļai ir pakārtotās nodaļas !!!"},
        {atsauce, ui::Yes, "Dzēšana netiks izdarīta, atrasti dati saistītajās tabulās (datu bāzēs) !!!"},
        {b, ui::No, "Vai tiešām vēlaties dzēst šo ierakstu ? Beta"},
    };
    for (const auto& g : gadijumi) {
        zinas.shown.clear();
        zinas.answers = {g.atbilde};
        ASSERT_NE(mezgls(g.isn), nullptr);
        w->btDzestClick();
        EXPECT_TRUE(zinas.shown.last().startsWith(g.zina)) << zinas.shown.join('|').toStdString();
        EXPECT_NE(mezgls(g.isn), nullptr) << g.isn;
        EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_DEPART WHERE ISN = :I", {{"I", g.isn}}), 1);
    }
    // The list is emptied for each case, so this speaks of the last one: after a no, nothing
    // follows the question.
    EXPECT_TRUE(zinas.shown.size() == 1);
    EXPECT_EQ(logi("D", atsauce), 0);
    zinas.shown.clear();
    zinas.answers = {ui::Yes};
    mezgls(atsauce);
    w->btDzestClick();
    // The database's own text must reach the user within the refusal.
    EXPECT_TRUE(zinas.shown.last().contains("Rinda ir izmantota"));

    zinas.answers = {ui::Yes};
    mezgls(b);
    w->btDzestClick();
    EXPECT_EQ(mezgls(b), nullptr);
    c().shared().rollbackRetaining();
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_DEPART WHERE ISN = :I", {{"I", b}}), 0);
    EXPECT_EQ(logi("D", b), 1);
}

TEST_F(NodalasSarTest, DragRefusalsAndMove) {
    const int a = dep("Alfa"), b = dep("Beta", a), c3 = dep("Ceta", b), x = dep("Xena");
    commit();
    atvert();
    // Yes is ready for each message, so only the refusals themselves can stop these moves.
    zinas.answers = {ui::Yes, ui::Yes, ui::Yes};
    w->TreeView1EndDrag(mezgls(a), mezgls(a));
    w->TreeView1EndDrag(mezgls(a), mezgls(c3)); // two levels down
    EXPECT_EQ(zinas.shown, QStringList({"Pašu zem sevis pārvietot nedrīkst !!!",
                                        "Pārvietot zem sava apakšzara nedrīkst !!!"}));
    zinas.shown.clear();
    zinas.answers = {ui::No};
    w->TreeView1EndDrag(mezgls(x), mezgls(b));
    EXPECT_EQ(skaitlis("SELECT ISPARENT FROM N_DEPART WHERE ISN = :I", {{"I", x}}), 0);
    zinas.answers = {ui::Yes};
    w->TreeView1EndDrag(mezgls(x), mezgls(b));
    EXPECT_EQ(zinas.shown.last(), "Vai tiešām vēlaties pārvietot Xena zem Beta ?");
    c().shared().rollbackRetaining();
    EXPECT_EQ(skaitlis("SELECT ISPARENT FROM N_DEPART WHERE ISN = :I", {{"I", x}}), b);
    EXPECT_EQ(koks(), QStringList({"Alfa", "  Beta", "    Ceta", "    Xena", "Nav noteikts"}));

    // to the top level, kept at once
    zinas.answers = {ui::Yes};
    mezgls(c3);
    w->Prvietotdotogrupuuzpirmolmeni1Click();
    EXPECT_EQ(zinas.shown.last(), "Pārvietošana notikusi");
    c().shared().rollbackRetaining();
    EXPECT_EQ(skaitlis("SELECT ISPARENT FROM N_DEPART WHERE ISN = :I", {{"I", c3}}), 0);
    // Ceta now stands ahead of Alfa: a row moved to the first level goes to the front, not into
    // name order.
    EXPECT_EQ(koks().first(), "Ceta");

    // without the new right, even a cancelled drag is refused
    lietotajs("03_TTFT");
    aktivizet();
    zinas.shown.clear();
    w->TreeView1EndDrag(mezgls(x), nullptr);
    EXPECT_EQ(zinas.shown, QStringList{"Jums nav tiesības pārvietot nodaļas !!!"});
    // The third letter after the underscore is the new right; F there greys both new buttons and
    // forbids moving, while edit and delete stay.
    EXPECT_FALSE(w->btNew->isEnabled());
    EXPECT_FALSE(w->btJaunsZemTekosa->isEnabled());
    EXPECT_TRUE(w->btEdit->isEnabled());
    EXPECT_TRUE(w->btDzest->isEnabled());
}

TEST_F(NodalasSarTest, DropLandsOnLabelOrIndentationOnly) {
    const int a = dep("Alfa"), b = dep("Beta", a);
    commit();
    atvert();
    // Row rectangles are known only after layout, so the window is sized, shown and expanded
    // before any is read.
    w->resize(400, 300);
    w->show();
    w->TreeView1->expandAll();
    QTreeWidgetItem* beta = mezgls(b);
    // The rectangle starts after the indentation and runs to the column's edge, not to the end of
    // the text; so left + 3 is on the label and right - 2 beyond it.
    const QRect r = w->TreeView1->visualItemRect(beta);
    const int y = r.center().y();
    EXPECT_EQ(KokaVilksanasMerkis(w->TreeView1, {r.left() + 3, y}), beta);
    EXPECT_EQ(KokaVilksanasMerkis(w->TreeView1, {1, y}), beta);                // the indentation of its row
    EXPECT_EQ(KokaVilksanasMerkis(w->TreeView1, {r.left() - 3, y}), nullptr);  // expand button
    EXPECT_EQ(KokaVilksanasMerkis(w->TreeView1, {r.right() - 2, y}), nullptr); // right of the label
    EXPECT_EQ(KokaVilksanasMerkis(w->TreeView1, {r.left() + 3, r.bottom() + 40}), nullptr);
}

TEST_F(NodalasSarTest, PickingByEnterOrDoubleClickAndClosingKeepsThePreset) {
    const int a = dep("Alfa"), b = dep("Beta", a);
    commit();
    // Built without atvert, because the preset must be in place before the first activation.
    w = std::make_unique<TNodalasSar>(nullptr, d);
    w->IzveletaNodala = b;
    w->show();
    aktivizet();
    EXPECT_EQ(w->TekosaISN(), b);
    mezgls(a);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(w->TreeView1, &enter);
    EXPECT_EQ(w->IzveletaNodala, a);
    EXPECT_FALSE(w->isVisible());
    w->show();
    mezgls(b);
    emit w->TreeView1->itemDoubleClicked(w->TreeView1->currentItem(), 0);
    EXPECT_EQ(w->IzveletaNodala, b);
    w->show();
    mezgls(a);
    // Alfa is current, yet closing by the button leaves the earlier choice, Beta, untouched.
    w->btClose->click();
    EXPECT_EQ(w->IzveletaNodala, b);
}

// A caller's PickKey opens the tree on its preset department, each run anew; Enter hands it back.
TEST_F(NodalasSarTest, PickKeyStandsOnThePresetAndReturnsTheChoice) {
    const int a = dep("Alfa"), b = dep("Beta", a);
    dep("Gamma");
    commit();
    w = std::make_unique<TNodalasSar>(nullptr, d);
    // The opener lambda captures nothing, so it reaches the window through a static pointer.
    static TNodalasSar* koks = nullptr;
    koks = w.get();
    SetWindowOpener(
        [](Window l, QWidget*) -> QWidget* { return l == Window("NodalasSar") ? koks : nullptr; });
    qint64 stavejaUz = 0;
    // Plays the part of exec(): it notes the row the tree stands on before Enter closes the
    // window, then returns the dialog's result.
    const auto izvele = [&](QDialog& d) {
        d.setModal(true);
        d.show(); // as exec() does
        stavejaUz = w->TekosaISN();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(w->TreeView1, &enter);
        return d.result();
    };
    // One answer for each PickKey call; the same window runs twice and must take up the new preset
    // the second time.
    kartes.answers = {izvele, izvele};
    EXPECT_EQ(PickKey(Window("NodalasSar"), nullptr, b), b);
    EXPECT_EQ(stavejaUz, b);
    EXPECT_EQ(PickKey(Window("NodalasSar"), nullptr, a), a);
    EXPECT_EQ(stavejaUz, a);
    // The opener is removed before teardown destroys the window its pointer leads to.
    SetWindowOpener(nullptr);
}
