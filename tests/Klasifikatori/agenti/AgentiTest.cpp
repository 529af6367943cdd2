/*
 * Tests the agent tree, the agent card it opens and the searches and pickers around them, against
 * a real database. The fixture supplies the connection, the recorded messages and a scripted modal
 * that stands in for the user: each queued answer works on one dialog, and a dialog with no answer
 * left closes unsaved. Tests insert rows, drive the windows through their handlers and read the
 * tables back. A rollbackRetaining before such a read drops uncommitted work, so what is found had
 * been committed by the window.
 */
#include "Klasifikatori/agenti/AgentiDati.h"
#include "Klasifikatori/agenti/AgentiSarForm.h"
#include "Klasifikatori/agenti/N_agentsEditForm.h"
#include "common/data/Accessors.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Modal.h"
#include "tests/testlib/BibliotekasVide.h"
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

class AgentiTest : public BibliotekasVide {
protected:
    // The registry goes to a file in this test's own temporary folder, so a window size stored by
    // one test cannot reach another.
    void SetUp() override {
        BibliotekasVide::SetUp();
        reg::setFile(mape.filePath("reg.ini"));
    }
    int agents(const QString& nos, int vecaks = 0, const QString& kods = {}) {
        return ievietot("INSERT INTO N_AGENTS (GNOS, ISPARENT, KODS) VALUES (:G, :P, :K)",
                        {{"G", nos}, {"P", vecaks}, {"K", kods}});
    }
    // The tree is not shown here, so its creation and activation are run by hand, in that order;
    // activation needs the created window.
    std::unique_ptr<TAgentiSar> atvertKoku() {
        auto w = std::make_unique<TAgentiSar>(nullptr, d);
        w->ensureCreated();
        struct Pieeja : TAgentiSar {
            using TAgentiSar::activated;
        };
        static_cast<Pieeja*>(w.get())->activated();
        return w;
    }
    // The column must be one the card edits in a QLineEdit, and the card must already have built
    // its fields.
    void teksts(Tn_agentsEdit& k, const char* kolonna, const QString& t) {
        static_cast<QLineEdit*>(k.Lauki.value(kolonna))->setText(t);
    }
    // Counts the log rows of N_AGENTS with one action code: J for a new agent, L for an edit, D
    // for a deletion.
    int logi(const QString& t) {
        return int(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = :T AND BAZE = 'N_AGENTS'",
                            {{"T", t}}));
    }
    QTemporaryDir mape;
    ui::ScriptedModal kartes;
};

TEST_F(AgentiTest, TreeDiffersFromDepartmentsOnlyWhereItShould) {
    const int a = agents("Anna", 0, "A1"), b = agents("Bruno", a), pats = agents("Pats");
    // An agent that is its own parent must still appear, as a top-level node, rather than drop out
    // of the tree.
    izpildit("UPDATE N_AGENTS SET ISPARENT = ISN WHERE ISN = :I", {{"I", pats}});
    commit();
    auto w = atvertKoku();
    EXPECT_EQ(w->TreeView1->topLevelItemCount(), 3); // Anna, Pats and the system row
    // a new agent whose card is closed unsaved leaves neither its row nor its node
    const double pirms = skaitlis("SELECT COUNT(*) FROM N_AGENTS");
    // The agent is selected again before each step, because the new agent is added under the
    // current node.
    w->IezimetMezgluPecISN(a);
    w->btJaunsZemTekosaClick();
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_AGENTS"), pirms);
    w->IezimetMezgluPecISN(a);
    EXPECT_EQ(w->TreeView1->currentItem()->childCount(), 1); // Bruno alone
    // the card saved keeps it
    kartes.ran.clear();
    kartes.answers.push_back([](QDialog& d) {
        auto& karte = static_cast<Tn_agentsEdit&>(d);
        karte.FormShow(); // shown, it reads the row "Jauns" made
        karte.SaglabatN_PRGRUPClick();
        return d.result();
    });
    w->IezimetMezgluPecISN(a);
    w->btJaunsZemTekosaClick();
    // After the saved card closes, the new agent's node is the current one, so TekosaISN gives its
    // key.
    const qint64 jauns = w->IzveletaisAgents = w->TekosaISN();
    EXPECT_EQ(kartes.ran, QStringList{"n_agentsEdit"});
    EXPECT_EQ(w->TreeView1->currentItem()->text(0), "Jauns aģents (Zem esošā)");
    c().shared().rollbackRetaining();
    EXPECT_EQ(skaitlis("SELECT ISPARENT FROM N_AGENTS WHERE ISN = :I", {{"I", jauns}}), a);
    EXPECT_EQ(logi("J") + logi("D"), 0); // the agent tree writes no log rows

    // Yes is ready for any question that comes up, so the two refusals below cannot be the result
    // of a declined confirmation.
    zinas.answers = {ui::Yes, ui::Yes};
    w->IezimetMezgluPecISN(a);
    w->btDzestClick();
    w->TreeView1EndDrag(w->TreeView1->currentItem(), w->TreeView1->currentItem());
    EXPECT_EQ(zinas.shown, QStringList({"Dzēst nedrīkst, dotajam aģentam ir apakšaģenti !!!",
                                        "Pašu zem sevis pārvietot nedrīkst !!!"}));
    w->IezimetMezgluPecISN(b);
    w->btDzestClick();
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_AGENTS WHERE ISN = :I", {{"I", b}}), 0);
    EXPECT_EQ(logi("D"), 0);

    // search by name first, then by code
    const int kods = agents("Cits", 0, "Anna");
    (void)kods;
    EXPECT_EQ(MekletAgentu(c(), "Anna"), a);
    EXPECT_EQ(MekletAgentu(c(), "A1"), a);
    zinas.shown.clear();
    w->IezimetMezgluPecISN(pats);
    w->Meklet("nav tāda");
    EXPECT_EQ(zinas.shown, QStringList{"Nav atrasts !!!"});
    EXPECT_EQ(w->TekosaISN(), pats);
    w->Meklet("A1");
    EXPECT_EQ(w->TekosaISN(), a);

    // "Meklēt" asks the shared search dialog for the text
    w->IezimetMezgluPecISN(pats);
    kartes.answers.push_back([](QDialog& dlg) {
        dlg.findChild<QLineEdit*>("shMeklet")->setText("A1");
        dlg.findChild<QPushButton*>("btMeklet")->click();
        return dlg.result();
    });
    ASSERT_TRUE(w->btMeklet->isEnabled());
    w->btMeklet->click();
    EXPECT_EQ(kartes.ran.back(), "FindN_KLIENT");
    EXPECT_EQ(w->TekosaISN(), a);
}

TEST_F(AgentiTest, SizeIsKeptInTheRegistry) {
    {
        // The window is destroyed at the end of this block, and the size must have been stored by
        // then.
        auto w = atvertKoku();
        w->resize(333, 444);
    }
    reg::RegKey k;
    ASSERT_TRUE(k.openKey(reg::root() + "\\AgentiKlasif", false));
    EXPECT_EQ(k.readInteger("Width"), 333);
    // Only the constructor runs here, so it alone has to restore the stored size.
    TAgentiSar otrs(nullptr, d);
    EXPECT_EQ(otrs.size(), QSize(333, 444));
}

TEST_F(AgentiTest, CardNewAndEditedAgentsWithTheirLogRows) {
    const int m =
        ievietot("INSERT INTO N_MASINA (GNOS, VALSTS_NR, VADITAJS) VALUES (' Auto ', 'AB-1', 'Jānis')");
    agents("Bloķēts");
    // Without a WHERE this blocks every agent present so far. Only X and Y, added afterwards, stay
    // unblocked, and the job they share must be offered once, without "Šoferis".
    izpildit("UPDATE N_AGENTS SET AMATS = 'Šoferis', BLOKETS = 'T'");
    izpildit("INSERT INTO N_AGENTS (GNOS, AMATS) VALUES ('X', 'Pārdevējs')");
    izpildit("INSERT INTO N_AGENTS (GNOS, AMATS, BLOKETS) VALUES ('Y', 'Pārdevējs', 'F')");
    commit();
    Tn_agentsEdit k(nullptr, d);
    k.AgentaISN = 0;
    k.FormShow();
    EXPECT_EQ(k.STRADA_NO->date(), QDate::currentDate());
    EXPECT_EQ(k.ISMASINA->findData(m), k.ISMASINA->findText("Auto AB-1 Jānis"));
    QStringList amati;
    for (int i = 0; i < k.AMATS->count(); ++i)
        amati << k.AMATS->itemText(i);
    EXPECT_EQ(amati, QStringList{"Pārdevējs"});

    k.SaglabatN_PRGRUPClick();
    EXPECT_EQ(zinas.shown, QStringList{"Nav ievadīts aģenta nosaukums !!!"});
    EXPECT_EQ(k.AgentaISN, 0);
    // Only an empty name is refused; a single blank counts as entered and is stored as it is.
    teksts(k, "GNOS", " ");
    k.SaglabatN_PRGRUPClick();
    const qint64 jauns = k.AgentaISN;
    EXPECT_GT(jauns, 0);
    c().shared().rollbackRetaining();
    // No vehicle was picked, yet ISMASINA is stored as 1. A NULL in any of the three columns would
    // make the whole joined text NULL.
    EXPECT_EQ(db::scalar<QString>(
                  c(), "SELECT GNOS || '/' || ISMASINA || '/' || IEVKODS FROM N_AGENTS WHERE ISN = :I",
                  {{"I", jauns}}),
              " /1/ADMIN");
    EXPECT_EQ(logi("J"), 1);

    // an edit keeps the creation stamp and logs the changed column before the update
    izpildit("UPDATE N_AGENTS SET IEVKODS = 'CITS' WHERE ISN = :I", {{"I", jauns}});
    commit();
    k.FormShow();
    teksts(k, "GNOS", "Ilze");
    k.SaglabatN_PRGRUPClick();
    c().shared().rollbackRetaining();
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT GNOS || IEVKODS FROM N_AGENTS WHERE ISN = :I", {{"I", jauns}}),
              "IlzeCITS");
    EXPECT_TRUE(
        db::scalar<QString>(c(), "SELECT PIEZIMES2 FROM O_OPERACIJAS WHERE TAUSTINS = 'L'").contains("GNOS"));
}

TEST_F(AgentiTest, AvailableDepartmentsByTheKeyEachItemCarries) {
    const int d1 = ievietot("INSERT INTO N_DEPART (GNOS) VALUES ('Rīga')");
    // Two departments share a name, so the choice can be told apart only by the key held in
    // Qt::UserRole.
    const int d2 = ievietot("INSERT INTO N_DEPART (GNOS) VALUES ('Rīga')");
    const int d3 = ievietot("INSERT INTO N_DEPART (GNOS) VALUES ('Cēsis')");
    ievietot("INSERT INTO N_DEPART (GNOS, FLAG_3D) VALUES ('Vieta', 'T')");
    commit();
    EXPECT_EQ(PieejamoNodaluAtslegas("7,12"), QList<qint64>{7}); // the last key has no comma
    Tn_agentsEdit k(nullptr, d);
    k.FormShow();
    // The text has no closing comma, so only d3 counts as chosen and "Cēsis" opens ticked. Ticking
    // d2 then yields both keys, each ended by a comma.
    k.Rinda().insert("ALTAUTASNODALAS", QString("%1,%2").arg(d3).arg(d2));
    kartes.answers.push_back([&](QDialog& dlg) {
        auto& d = dynamic_cast<TNodaluAtlasePieAgenta&>(dlg);
        QStringList redzamas;
        for (int i = 0; i < d.chkAtlasNodalas->count(); ++i) {
            QListWidgetItem* it = d.chkAtlasNodalas->item(i);
            redzamas << it->text() + (it->checkState() == Qt::Checked ? "+" : "");
            // tick the second "Rīga" only
            if (it->data(Qt::UserRole).toLongLong() == d2) it->setCheckState(Qt::Checked);
        }
        EXPECT_EQ(redzamas.filter("Vieta"), QStringList());
        EXPECT_TRUE(redzamas.contains("Cēsis+"));
        d.AizvertClick();
        return d.result();
    });
    k.btPieejamasNodalasClick();
    EXPECT_EQ(k.Rinda().value("ALTAUTASNODALAS").toString(), QString("%1,%2,").arg(d3).arg(d2));
    (void)d1;
    // closed otherwise, the list stays
    k.btPieejamasNodalasClick();
    EXPECT_EQ(k.Rinda().value("ALTAUTASNODALAS").toString(), QString("%1,%2,").arg(d3).arg(d2));
}

// The agent picker stands on the key its caller presets through PickKey.
TEST_F(AgentiTest, PickKeyOpensOnThePresetAgent) {
    // Berta sits under Anna, so the preset key has to be found below the top level.
    const int a = agents("Anna"), b = agents("Berta", a);
    commit();
    // Being static, the pointer can be used by the opener lambda, which captures nothing.
    static TAgentiSar* koks = nullptr;
    TAgentiSar w(nullptr, d);
    koks = &w;
    SetWindowOpener([](Window l, QWidget*) -> QWidget* { return l == Window("AgentiSar") ? koks : nullptr; });
    kartes.answers = {[&](QDialog& d) {
        d.setModal(true);
        // The preset is checked once the window is shown; the double click then chooses the
        // current node and closes the picker with its key.
        d.show();
        EXPECT_EQ(w.TekosaISN(), b);
        emit w.TreeView1->itemDoubleClicked(w.TreeView1->currentItem(), 0);
        return d.result();
    }};
    EXPECT_EQ(PickKey(Window("AgentiSar"), nullptr, b), b);
    EXPECT_EQ(w.IzveletaisAgents, b);
    SetWindowOpener(nullptr);
}

// An agent stored without a start date shows the field empty, not day zero, and saving keeps it empty.
TEST_F(AgentiTest, AgentWithoutStartDateStaysWithout) {
    const qint64 a = ievietot("INSERT INTO N_AGENTS (GNOS) VALUES ('Bez datuma')");
    commit();
    Tn_agentsEdit k(nullptr, d);
    k.AgentaISN = a;
    k.FormShow();
    // The field may show blanks for a missing date, so the text is trimmed before it is compared.
    EXPECT_EQ(k.STRADA_NO->text().trimmed(), QString());
    EXPECT_FALSE(k.STRADA_NO->text().contains(QStringLiteral("1899")));
    k.SaglabatN_PRGRUPClick();
    EXPECT_EQ(zinas.shown, QStringList());
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM N_AGENTS WHERE ISN = :A AND STRADA_NO IS NULL",
                              {{"A", a}}),
              1);
}
