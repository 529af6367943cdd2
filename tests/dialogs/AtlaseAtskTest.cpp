/*
 * Exercises the selection dialog of reports against a small database that is filled anew for each
 * test. A test sets the user's limits in db.dati, creates the dialog, loads a page with
 * LapaParadita and marks tree nodes or grid rows. PielietotAtlases, or a more direct call, then
 * turns the marks into SQL conditions and descriptive texts, which are what the tests mostly
 * compare. The expected ids and names all come from the rows inserted in SetUp, so changing a row
 * there can break several tests at once.
 */
#include "common/data/Atlase.h"
#include "common/logi/AtlasesSaraksti.h"
#include "common/logi/Izskats.h"
#include "dialogs/AtlaseAtskForm.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Modal.h"
#include "platform/ui/RadioGroup.h"
#include "tests/testlib/CitsLietotajs.h"
#include "tests/testlib/ZovadeDb.h"
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTreeWidget>
#include <QWidget>
#include <gtest/gtest.h>

// Departments with a 3D place, goods groups with one barred for ANNA, clients of whom ANNA sees
// some, client groups three deep, agents, vehicles and goods.
class AtlaseAtskTest : public ::testing::Test {
protected:
    void SetUp() override {
        db::Connection& c = db.conn();
        // The deletes, the inserts and ANNA's own row share one scope, committed once after the
        // last of them.
        db::SaveScope save(c);
        // only the rows below in the lists the dialog shows
        for (const char* s : {
                 "DELETE FROM N_KL_STRV",
                 "DELETE FROM N_KLPREC",
                 "DELETE FROM N_KLIENT",
                 "DELETE FROM N_DEPART",
                 "DELETE FROM N_PRGRUP",
                 "DELETE FROM N_AGENTS",
                 "DELETE FROM N_KLGRUP",
                 "DELETE FROM O_USERS",
                 "DELETE FROM N_PAPILDGRUP2",
                 "INSERT INTO N_DEPART (ISN, ISPARENT, GNOS) VALUES (1, 0, 'Centrs')",
                 "INSERT INTO N_DEPART (ISN, ISPARENT, GNOS) VALUES (2, 1, 'Noliktava')",
                 "INSERT INTO N_DEPART (ISN, ISPARENT, GNOS) VALUES (5, 1, 'Kase')",
                 "INSERT INTO N_DEPART (ISN, ISPARENT, GNOS, FLAG_3D) VALUES (3, 2, 'Plaukts A1', 'T')",
                 "INSERT INTO N_DEPART (ISN, ISPARENT, GNOS) VALUES (4, 0, 'Veikals')",
                 "INSERT INTO N_PRGRUP (ISN, ISPARENT, GNOS) VALUES (10, 0, 'Dzērieni')",
                 "INSERT INTO N_PRGRUP (ISN, ISPARENT, GNOS) VALUES (11, 10, 'Sulas')",
                 "INSERT INTO N_PRGRUP (ISN, ISPARENT, GNOS) VALUES (12, 0, 'Alkohols')",
                 "INSERT INTO N_PRGRUP (ISN, ISPARENT, GNOS) VALUES (13, 12, 'Vīni')",
                 "INSERT INTO N_PAPILDGRUP2 (ISN, GNOS) VALUES (1, 'Bio')",
                 "INSERT INTO N_PAPILDGRUP2 (ISN, GNOS) VALUES (2, 'Vietējie')",
                 "INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, ISPRGRUPA, ISPAPILDGRUP2) VALUES (100, 'Ābolu "
                 "sula', "
                 "'A-100', 11, 1)",
                 "INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, ISPRGRUPA, ISPAPILDGRUP2) VALUES (101, 'Ūdens', "
                 "'U-7', 10, 2)",
                 "INSERT INTO N_KLIENT (ISN, GNOS, REGNR, PVNKODS, E_KLIENTS, ATLAUTIELIETOTAJI) VALUES (40, "
                 "'Alfa', '4000', 'LV4000', 'T', 'ANNA,')",
                 "INSERT INTO N_KLIENT (ISN, GNOS, REGNR, PVNKODS, E_KLIENTS, ATLAUTIELIETOTAJI) VALUES (41, "
                 "'Beta', '4100', 'LV4100', 'F', 'JANIS,ANNA,')",
                 "INSERT INTO N_KLIENT (ISN, GNOS, REGNR, PVNKODS, E_KLIENTS) VALUES (42, 'Cits', '4200', "
                 "'LV9999', 'T')",
                 "INSERT INTO N_KLIENT (ISN, GNOS, REGNR, PVNKODS, ATLAUTIELIETOTAJI) VALUES (43, 'Delta', "
                 "'4300', 'LV4300', 'ANNAMARIJA,')",
                 "INSERT INTO N_KLGRUP (ISN, ISPARENT, GNOS) VALUES (20, 0, 'A grupa')",
                 "INSERT INTO N_KLGRUP (ISN, ISPARENT, GNOS) VALUES (21, 20, 'B grupa')",
                 "INSERT INTO N_KLGRUP (ISN, ISPARENT, GNOS) VALUES (22, 21, 'C grupa')",
                 "INSERT INTO N_KLGRUP (ISN, ISPARENT, GNOS) VALUES (23, 0, 'D grupa')",
                 "INSERT INTO N_AGENTS (ISN, ISPARENT, GNOS) VALUES (30, 0, 'Aģents 1')",
                 "INSERT INTO N_AGENTS (ISN, ISPARENT, GNOS) VALUES (31, 30, 'Aģents 2')",
             }) {
            db::Query q(c, QString::fromUtf8(s));
            q.exec();
        }
        // Bars goods group 12 (Alkohols) for ANNA. Group 13 below it is not in the list, which the
        // goods group test relies on.
        testlib::lietotajaRinda(c, QStringLiteral("ANNA"), {{"PRGRUPAS", "|12|"}});
        save.commit();
        // Must match the name in ATLAUTIELIETOTAJI. Client 43 lists only ANNAMARIJA, so a search
        // for the bare letters ANNA would wrongly let it in.
        db.dati.LietotajaVards = QStringLiteral("ANNA");
    }
    // The dialog has no parent, so the fixture owns it. It is deleted here, while db is still
    // alive, because it was built on db's connection; in tests that never call dialogs() the
    // pointer is null and the delete does nothing.
    void TearDown() override { delete atlase; }

    // A fresh dialog, as its accessor would make it.
    TAtlaseAtsk& dialogs() {
        // Tests change db.dati before calling this, because the user data is handed to the
        // constructor here. Call it once per test: a second call would overwrite the pointer that
        // TearDown deletes.
        atlase = new TAtlaseAtsk(nullptr, db.conn(), db.dati.LietotajaDati());
        atlase->IestatitLietotajaNodalas();
        return *atlase;
    }
    // Names come in tab order, not in the order the pages were shown. Hidden tabs still count in
    // count(), hence the visibility check.
    static QStringList redzamasLapas(const TAtlaseAtsk& a) {
        QStringList r;
        for (int i = 0; i < a.Lappuses->count(); ++i)
            if (a.Lappuses->isTabVisible(i)) r << a.Lappuses->widget(i)->objectName();
        return r;
    }
    // Goes two levels deep, indenting children by two spaces. A third-level node, such as Plaukts
    // A1 under Noliktava, would not appear in the list, so its presence has to be checked through
    // mezgls.
    static QStringList kokaTeksti(const QTreeWidget* t) {
        QStringList r;
        for (int i = 0; i < t->topLevelItemCount(); ++i) {
            QTreeWidgetItem* m = t->topLevelItem(i);
            r << m->text(0);
            for (int j = 0; j < m->childCount(); ++j)
                r << QStringLiteral("  ") + m->child(j)->text(0);
        }
        return r;
    }
    // Finds a node by its ISN, so tests need not know where sorting by name has put it.
    static QTreeWidgetItem* mezgls(QTreeWidget* t, qint64 isn) {
        return KokaMezgls(t, KokaMezglaIndekss(t, isn));
    }

    testlib::ZovadeDb db;
    TAtlaseAtsk* atlase = nullptr;
};

TEST_F(AtlaseAtskTest, LapasUnLietotajaNodalas) {
    // Only Centrs and Veikals belong to the user. dialogs() presets the conditions from this list,
    // so they are restricted before any page is opened.
    db.dati.LietotajaNodalas = QStringLiteral("1,4");
    TAtlaseAtsk& a = dialogs();
    EXPECT_EQ(redzamasLapas(a), (QStringList{"LppKartosana", "VeikaluTikli"}));
    EXPECT_EQ(a.NodalaWhere.text(), QStringLiteral("ISNODALA IN (1, 4)"));
    EXPECT_EQ(a.NodalaApmaksWhere.text(), QStringLiteral("O_APMAKS.ISNODALA IN (1, 4)"));
    EXPECT_EQ(a.KartosanasIndekss(), 0);

    a.RaditLapu(a.KlientuPapGrupas);
    // VeikaluTikli disappears, but KlientuPapGrupas, requested before this call, is still expected
    // afterwards, and so is LppKartosana.
    a.PaslepptVisasLapas();
    a.RaditLapu(a.Nodalas);
    EXPECT_EQ(redzamasLapas(a), (QStringList{"LppKartosana", "Nodalas", "KlientuPapGrupas"}));

    // the user's tree holds only his departments; marking one narrows the conditions to it until
    // the next accessor call presets the user's list again
    a.LapaParadita(a.Nodalas);
    EXPECT_EQ(kokaTeksti(a.treeNodalas), (QStringList{"Centrs", "Veikals"}));
    mezgls(a.treeNodalas, 4)->setSelected(true);
    // Set here to show that presetting the departments again leaves the chosen sort order alone.
    a.Kartosana->setItemIndex(3);
    a.PielietotAtlases();
    // One id gives "=", several give "IN (...)".
    EXPECT_EQ(a.NodalaWhere.text(), QStringLiteral("ISNODALA = 4"));
    EXPECT_EQ(a.NodaluTeksts, QStringLiteral("Veikals"));
    EXPECT_EQ(a.NodaluSkaits, 1);
    a.IestatitLietotajaNodalas();
    EXPECT_EQ(a.NodalaWhere.text(), QStringLiteral("ISNODALA IN (1, 4)"));
    EXPECT_EQ(a.KartosanasIndekss(), 3);

    // cleared, the empty department selection falls back to the user's list
    a.AtcelVisasAtlasesClick();
    a.PielietotAtlases();
    EXPECT_EQ(a.NodalaUzWhere.text(), QStringLiteral("ISNODALAUZ IN (1, 4)"));
    // The text describes marks only, so it is empty although the condition still limits
    // departments to 1 and 4.
    EXPECT_TRUE(a.NodaluTeksts.isEmpty());
}

TEST_F(AtlaseAtskTest, NodaluKoks3DUnPakartotas) {
    TAtlaseAtsk& a = dialogs();
    a.RaditLapu(a.Nodalas);
    a.LapaParadita(a.Nodalas);
    EXPECT_EQ(kokaTeksti(a.treeNodalas), (QStringList{"Centrs", "  Kase", "  Noliktava", "Veikals"}));
    // NoUpdate makes Centrs current without selecting it. IezimetPakartotos then marks only what
    // lies under it, so id 1 stays out of the condition.
    a.treeNodalas->setCurrentItem(mezgls(a.treeNodalas, 1), 0, QItemSelectionModel::NoUpdate);
    a.IezimetPakartotos(a.treeNodalas);
    a.NodaluWhere();
    // Ids follow the tree, not their numeric order: Kase (5) sorts before Noliktava (2).
    EXPECT_EQ(a.NodalaWhere.text(), QStringLiteral("ISNODALA IN (5, 2)"));
    EXPECT_EQ(a.NodaluIsn, (std::vector<qint64>{5, 2}));

    a.chkNeradit3D->click(); // 3D places shown; every mark is gone
    ASSERT_NE(mezgls(a.treeNodalas, 3), nullptr);
    EXPECT_TRUE(a.treeNodalas->selectedItems().isEmpty());

    a.shNodalas->setText(QStringLiteral("Vei"));
    // Marks add up across searches: this one marks Veikals, the next adds Centrs, and both end up
    // in the condition.
    a.MekletKoka(a.treeNodalas, a.shNodalas->text());
    a.MekletKoka(a.treeNodalas, QString()); // an empty box marks the first node
    a.NodaluWhere();
    EXPECT_EQ(a.NodaluTeksts, QStringLiteral("Centrs,Veikals"));
    EXPECT_EQ(a.NodalaWhere.text(), QStringLiteral("ISNODALA IN (1, 4)"));
}

// A user who sees only his clients: the list, the e-clients, reverse, search, and conditions that
// never let a hidden client in.
TEST_F(AtlaseAtskTest, KlientiLietotajamArIerobezojumu) {
    // Has to be set before dialogs(), which passes the user data on.
    db.dati.TIKAILIETOTAJAKL = true;
    TAtlaseAtsk& a = dialogs();
    a.RaditLapu(a.Klienti);
    a.LapaParadita(a.Klienti);
    a.qKlienti.fetchAll();
    ASSERT_EQ(a.qKlienti.count(), 3); // Alfa, Beta, Cits (no list); not ANNAMARIJA's Delta

    a.btE_KlientiClick();
    // Alfa and Cits have E_KLIENTS 'T', Beta has 'F'.
    EXPECT_EQ(a.grdKlienti->markedKeys(), (std::vector<qint64>{40, 42}));
    // Row 1 is Beta. Reversing the marks turns {40, 42} into {41} and must leave the current row
    // where it was.
    a.qKlienti.setRow(1);
    a.MakeReverss(a.grdKlienti);
    EXPECT_EQ(a.grdKlienti->markedKeys(), (std::vector<qint64>{41}));
    EXPECT_EQ(a.qKlienti.row(), 1);

    EXPECT_TRUE(a.MekletKlientu(QStringLiteral("lv99"))); // by VAT code, case ignored
    EXPECT_EQ(a.qKlienti.field(u"GNOS").asString(), QStringLiteral("Cits"));
    EXPECT_FALSE(a.MekletKlientu(QStringLiteral("Zeta")));
    // A failed search leaves the current row on the last client found.
    EXPECT_EQ(a.qKlienti.field(u"GNOS").asString(), QStringLiteral("Cits"));

    // With all three visible clients marked, the condition still lists their ids. Dropping it as
    // "everything" would let Delta (43) into the report.
    a.grdKlienti->markAll();
    a.PielietotAtlases();
    EXPECT_EQ(a.KlientsWhere.text(), QStringLiteral("ISKLIENT IN (40, 41, 42)"));
    a.grdKlienti->clearMarks();
    a.grdKlienti->markRow(0);
    a.grdKlienti->markRow(1);
    a.PielietotAtlases();
    EXPECT_EQ(a.KlientsIsnWhere.text(), QStringLiteral("N_KLIENT.ISN IN (40, 41)"));
    // the condition as a report runs it: Delta stays out
    db::Query q(db.conn(), QStringLiteral("SELECT COUNT(*) FROM N_KLIENT WHERE ") +
                               a.KlientsIsnWhere.sql(db::ColumnList::ofTables(db.conn(), {"N_KLIENT"})));
    // The condition's text goes into the query first; its values are bound afterwards, before
    // open().
    a.KlientsIsnWhere.bind(q);
    q.open();
    EXPECT_EQ(q.field(0).asInt(), 2);
}

// Marking a goods group narrows the list of extra groups to those used by goods of that group. The
// mark-all action is picked by position, actions().at(1), so a change in the order of the tree's
// actions affects this test.
TEST_F(AtlaseAtskTest, PrecuGrupasAizliegtasUnSasaurinasana) {
    TAtlaseAtsk& a = dialogs();
    a.PaslepptVisasLapas();
    a.RaditLapu(a.PrecuGrupas);
    a.LapaParadita(a.PrecuGrupas);
    // the barred group is left out; its subgroup stands at the top
    EXPECT_EQ(kokaTeksti(a.treePrecuGrupas), (QStringList{"Dzērieni", "  Sulas", "Vīni"}));
    // the first node is marked and the extra groups narrowed to its goods
    a.qPapildGrup2.fetchAll();
    // Group 10 holds only Ūdens, whose extra group is 2 (Vietējie). Ābolu sula sits in subgroup 11
    // and does not count, so one row is left.
    ASSERT_EQ(a.qPapildGrup2.count(), 1);
    EXPECT_EQ(a.qPapildGrup2.field(u"GNOS").asString(), QStringLiteral("Vietējie"));
    a.treePrecuGrupas->clearSelection();
    // Now group 11 alone: its one item, Ābolu sula, has extra group 1 (Bio).
    mezgls(a.treePrecuGrupas, 11)->setSelected(true);
    a.qPapildGrup2.fetchAll();
    ASSERT_EQ(a.qPapildGrup2.count(), 1);
    EXPECT_EQ(a.qPapildGrup2.field(u"GNOS").asString(), QStringLiteral("Bio"));
    a.grdPapildGrup2->markRow(0);
    a.PielietotAtlases();
    EXPECT_EQ(a.PrGrupaWhere.text(), QStringLiteral("ISPRGRUPA = 11"));
    EXPECT_EQ(a.PapGrupa2Where.text(), QString()); // the one row of the list: all marked
    EXPECT_EQ(a.PapGrupu2Teksts, QStringLiteral("Atlasīti visi"));

    // mark all leaves the narrowed lists as they were
    a.treePrecuGrupas->actions().at(1)->trigger();
    a.qPapildGrup2.fetchAll();
    EXPECT_EQ(a.qPapildGrup2.count(), 1);

    // The button clears the page in view, so the goods group page has to be current first.
    a.Lappuses->setCurrentWidget(a.PrecuGrupas);
    a.btAtceltLppAtlasiClick();
    EXPECT_TRUE(a.treePrecuGrupas->selectedItems().isEmpty());
    a.PielietotAtlases();
    EXPECT_TRUE(a.PrGrupaWhere.isEmpty());
}

TEST_F(AtlaseAtskTest, KlientuApaksgrupasUnPreces) {
    TAtlaseAtsk& a = dialogs();
    a.RaditLapu(a.KlientuGrupas);
    a.RaditLapu(a.Zovade);
    a.LapaParadita(a.KlientuGrupas);
    // Marks descendants at every depth, but not the starting group: 21 lies under 20 and 22 under
    // 21.
    a.IezimetKlGrupuApaksgrupas(20);
    EXPECT_EQ(a.grdKlGrupas->markedKeys(), (std::vector<qint64>{21, 22}));
    {
        // a parent loop (C under D, D under C) ends and marks both
        db::SaveScope save(db.conn());
        // Group 22 gets parent 23 and group 23 gets parent 22. The walk from 22 reaches 23 and
        // then 22 again, so it has to stop at a group already visited; mark 21 remains from the
        // call above.
        db::Query q(db.conn(), QStringLiteral("UPDATE N_KLGRUP SET ISPARENT = IIF(ISN = 22, 23, 22) "
                                              "WHERE ISN IN (22, 23)"));
        q.exec();
        save.commit();
        a.IezimetKlGrupuApaksgrupas(22);
        EXPECT_EQ(a.grdKlGrupas->markedKeys(), (std::vector<qint64>{21, 22, 23}));
        // Takes the mark off 23 again, so that the condition checked at the end holds just 21 and
        // 22. markRow works by row number, hence the locate.
        ASSERT_TRUE(a.qKlGrupas.locate(u"ISN", db::Value(qint64(23))));
        a.grdKlGrupas->markRow(a.qKlGrupas.row(), false);
        db::SaveScope atpakal(db.conn());
        db::Query r(db.conn(), QStringLiteral("UPDATE N_KLGRUP SET ISPARENT = 21 WHERE ISN = 22"));
        r.exec();
        db::Query r2(db.conn(), QStringLiteral("UPDATE N_KLGRUP SET ISPARENT = 0 WHERE ISN = 23"));
        r2.exec();
        atpakal.commit();
    }

    a.LapaParadita(a.Zovade);
    EXPECT_TRUE(a.MekletPreciPecArtikula(QStringLiteral("U-7")));
    EXPECT_EQ(a.qZovade.field(u"ISN").asInt64(), 101);
    EXPECT_FALSE(a.MekletPreciPecArtikula(QStringLiteral("NAV")));
    // The failed search for NAV did not move the row, so this still marks Ūdens (101).
    a.grdZovade->markRow(a.qZovade.row());
    a.PielietotAtlases();
    EXPECT_EQ(a.KlGrupaWhere.text(), QStringLiteral("ISKLGRUPA IN (21, 22)"));
    EXPECT_EQ(a.KlGrupuTeksts, QStringLiteral("B grupa,C grupa"));
    EXPECT_EQ(a.PreceWhere.text(), QStringLiteral("ISPRECE = 101"));
    EXPECT_EQ(a.PrecuTeksts, QStringLiteral("Ūdens"));
}

// The scripted modal run through two accessors: the same instance, its marks shared.
TEST_F(AtlaseAtskTest, DivasPiekluvesVienaInstance) {
    // The accessors return one dialog per owner here, while RaditAtlaseAtsk2 gives a separate one.
    // The fixture's own pointer stays null, so TearDown deletes nothing.
    QWidget ipasnieks;
    TAtlaseAtsk* a = RaditAtlaseAtsk(&ipasnieks, db.conn(), db.dati.LietotajaDati());
    EXPECT_EQ(GetAtlaseAtsk(&ipasnieks, db.conn(), db.dati.LietotajaDati()), a);
    EXPECT_NE(RaditAtlaseAtsk2(&ipasnieks, db.conn(), db.dati.LietotajaDati()), a);
    a->PaslepptVisasLapas();
    a->RaditLapu(a->Agenti);
    ui::ScriptedModal modal;
    // Runs in place of the user once showModal is called, so it must be queued before that. The
    // cast holds because this dialog is the only one the test runs.
    modal.answers.push_back([](QDialog& d) {
        auto& dlg = static_cast<TAtlaseAtsk&>(d);
        dlg.Lappuses->setCurrentWidget(dlg.Agenti);
        dlg.IezimetVisus(dlg.treeAgenti);
        dlg.btClose->click();
        return dlg.result();
    });
    a->showModal();
    EXPECT_EQ(modal.ran, QStringList{"AtlaseAtsk"});
    // The script left the Agenti page open; after closing, the dialog is back on its first page.
    EXPECT_EQ(a->Lappuses->currentWidget(), a->LppKartosana);
    TAtlaseAtsk* b = RaditAtlaseAtsk(&ipasnieks, db.conn(), db.dati.LietotajaDati());
    ASSERT_EQ(b, a);
    // The test never calls PielietotAtlases itself: the marks made in the modal run must reach the
    // conditions through closing the dialog and asking for it again.
    EXPECT_EQ(b->AgentsPavoutWhere.text(), QStringLiteral("O_PAVOUT.ISAGENTS IN (30, 31)"));
    EXPECT_EQ(b->AgentuTeksts, QStringLiteral("Aģents 1,Aģents 2"));
}

TEST_F(AtlaseAtskTest, KontekstaMeklesana) {
    TAtlaseAtsk& a = dialogs();
    a.LapaParadita(a.Klienti);
    a.LapaParadita(a.Zovade);
    // one hit: the button stays enabled, and pressing it moves to the same client and disables it
    a.shKlientKontekst->setText(QStringLiteral("elt"));
    // "elt" occurs only inside "Delta", so the search has to match in the middle of a name.
    a.MekletKlientuKonteksta();
    EXPECT_TRUE(a.spTurpinMeklKlienti->isEnabled());
    EXPECT_EQ(a.qKlienti.field(u"GNOS").asString(), QStringLiteral("Delta"));
    // Moves away from Delta, so that finding it again is the button's doing.
    a.qKlienti.first();
    a.spTurpinMeklKlientiClick();
    EXPECT_EQ(a.qKlienti.field(u"GNOS").asString(), QStringLiteral("Delta"));
    EXPECT_FALSE(a.spTurpinMeklKlienti->isEnabled());
    a.shKlientKontekst->setText(QStringLiteral("nav tāda"));
    // The button is already disabled at this point; a search without a hit must not enable it.
    a.MekletKlientuKonteksta();
    EXPECT_FALSE(a.spTurpinMeklKlienti->isEnabled());

    // an empty goods box matches every goods item; nothing found keeps the button as it was
    a.shZovadeKonteksts->clear();
    a.MekletPrecesKonteksta();
    EXPECT_TRUE(a.spTurpinMekl->isEnabled());
    a.shZovadeKonteksts->setText(QStringLiteral("nav tāda"));
    a.MekletPrecesKonteksta();
    EXPECT_TRUE(a.spTurpinMekl->isEnabled());
    // A failed search by article number does disable the button, unlike the failed text search
    // just above.
    a.MekletPreciPecArtikula(QStringLiteral("NAV"));
    EXPECT_FALSE(a.spTurpinMekl->isEnabled());
}

// Selecting by code sets the conditions at once, with no page opened and no PielietotAtlases call.
TEST_F(AtlaseAtskTest, IzvelePecKoda) {
    TAtlaseAtsk& a = dialogs();
    a.IzveletiesKlientu(41);
    EXPECT_EQ(a.KlientsWhere.text(), QStringLiteral("ISKLIENT = 41"));
    EXPECT_EQ(a.KlientuTeksts, QStringLiteral("Beta"));
    a.IzveletiesPreci(100);
    EXPECT_EQ(a.PreceIsnWhere.text(), QStringLiteral("N_KLPREC.ISN = 100"));
    a.IzveletiesVisasNodalas();
    EXPECT_EQ(a.NodaluSkaits, 4); // the 3D place stays out of the tree
    // Even with every department in the tree marked, the ids are listed, in tree order: Centrs,
    // Kase, Noliktava, Veikals.
    EXPECT_EQ(a.NodalaWhere.text(), QStringLiteral("ISNODALA IN (1, 5, 2, 4)"));
}

// 99 % of the designed size; every resize keeps the dialog within the main window's width and,
// when work windows are not maximised, below it.
TEST_F(AtlaseAtskTest, IzmersZemGalvenaLoga) {
    {
        TAtlaseAtsk a(nullptr, db.conn(), db.dati.LietotajaDati());
        EXPECT_EQ(a.size(), QSize(998, 722));
        // Shown before resizing, because Qt holds back resize events for a hidden widget until it
        // is shown.
        a.show();
        a.resize(900, 600);
        EXPECT_EQ(a.maximumWidth(), QWIDGETSIZE_MAX); // no main window: nothing to fit under
    }
    ui::Form galvenais(nullptr, QStringLiteral("MainForm"));
    // The lower edge lies at 0 + 120 and the width is 1200; both numbers return in the checks at
    // the end.
    galvenais.setGeometry(0, 0, 1200, 120);
    UzstaditLoguIzskatu({12, true});
    // The window settings outlive this test, so the guard puts the defaults back however the test
    // ends.
    const auto atpakal = qScopeGuard([] { UzstaditLoguIzskatu({}); });
    TAtlaseAtsk a(nullptr, db.conn(), db.dati.LietotajaDati());
    // Starts at y = 30, overlapping the main window, so that the resize has to push it down to
    // 120.
    a.move(10, 30);
    a.show();
    a.resize(1000, 500);
    EXPECT_EQ(a.maximumWidth(), 1200);
    EXPECT_EQ(a.pos().y(), 120);
}
