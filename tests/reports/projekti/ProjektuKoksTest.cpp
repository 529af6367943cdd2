/*
 * Checks the tree of projects, first the queries that walk it in the table and then the window
 * that shows and edits it. The window tests insert their projects before opening the window, since
 * it loads the tree from the database, and then press buttons or call the tree's handlers. What an
 * action did is mostly checked twice, in the tree's nodes and in the stored rows, because the two
 * could drift apart.
 */
#include "tests/reports/projekti/ProjektiFixture.h"

#include "Klasifikatori/klasifikators/ProjektsForm.h"
#include "platform/ui/Tree.h"
#include <QPushButton>

namespace {

// Walks the nodes depth first, each parent before its children, and indents by two spaces a level,
// so one list shows both order and depth.
QStringList kokaTeksti(const QTreeWidget* t) {
    QStringList r;
    // A named std::function captured by reference, because the lambda has to call itself.
    std::function<void(const QTreeWidgetItem*, int)> iet = [&](const QTreeWidgetItem* m, int d) {
        r << QString(d * 2, QLatin1Char(' ')) + m->text(0);
        for (int i = 0; i < m->childCount(); ++i)
            iet(m->child(i), d + 1);
    };
    for (int i = 0; i < t->topLevelItemCount(); ++i)
        iet(t->topLevelItem(i), 0);
    return r;
}

} // namespace

// The subtree walk: every depth, whole keys only, a left-out key takes its subtree with it, and a
// cycle of parents (written by another tool) ends the walk.
TEST_F(ProjektuTests, SubtreeKeyLists) {
    QList<qint64> virkne{projekts("L1")};
    for (int i = 2; i <= 12; ++i)
        virkne << projekts("L", virkne.last());
    const qint64 cits = projekts("Cits");
    EXPECT_EQ(ProjektaApakskoks(c(), virkne[0], {0}), virkne);
    // Leaving out the sixth key ends the chain there: the first five remain and the seven from it
    // down are gone.
    EXPECT_EQ(ProjektaApakskoks(c(), virkne[0], {virkne[5]}), virkne.mid(0, 5));
    // The starting key is the exception: leaving it out drops only itself, and its descendants
    // stay.
    EXPECT_EQ(ProjektaApakskoks(c(), virkne[0], {virkne[0]}), virkne.mid(1));
    EXPECT_EQ(ProjektaApakskoks(c(), cits, {}), QList<qint64>{cits});
    EXPECT_EQ(ProjektaSakne(c(), virkne[11]), virkne[0]);

    // 7000 is not in a list of 17000 and 27000
    saglabat("INSERT INTO N_PROJEKTS (ISN, GNOS, ISPARENT, ISAGENTS) VALUES (7000, 'Pieci', 0, 1)");
    // These keys contain one another as text. Were the lists compared as strings, 7000 would be
    // found inside 17000 and wrongly left out.
    saglabat("INSERT INTO N_PROJEKTS (ISN, GNOS, ISPARENT, ISAGENTS) VALUES (17000, 'Piecpadsmit', 7000, 1)");
    saglabat(
        "INSERT INTO N_PROJEKTS (ISN, GNOS, ISPARENT, ISAGENTS) VALUES (27000, 'Divdesmit pieci', 17000, 1)");
    EXPECT_EQ(ProjektaApakskoks(c(), 7000, {17000, 27000}), QList<qint64>{7000});
    // Neither 700 nor 170000 is a key of the tree, though the one is part of 7000 and the other
    // contains 17000, so nothing is left out.
    EXPECT_EQ(ProjektaApakskoks(c(), 7000, {700, 170000}), (QList<qint64>{7000, 17000, 27000}));

    // a cycle: 7000 under 27000
    saglabat("UPDATE N_PROJEKTS SET ISPARENT = 27000 WHERE ISN = 7000");
    // From 17000 the walk goes to 27000 and 7000 and stops on meeting 17000 again, so each key
    // appears once.
    EXPECT_EQ(ProjektaApakskoks(c(), 17000, {}), (QList<qint64>{17000, 27000, 7000}));
    // In the cycle each of the three keys lies under the others; the separate chain has no link to
    // them.
    EXPECT_TRUE(ProjektsZemSava(c(), 27000, 17000));
    EXPECT_FALSE(ProjektsZemSava(c(), virkne[3], 17000));
    // A cycle has no root, so the result is not checked, only that the call returns.
    ProjektaSakne(c(), 17000); // ends
}

// Loading: parents before children, children by name, the tenth level left out; the first node is
// selected and the commands follow the rights.
TEST_F(ProjektuTests, TreeLoadsNineLevelsInNameOrder) {
    const qint64 b = projekts("Būvniecība");
    projekts("Apkope");
    // Inserted before Asfalts, as Būvniecība was before Apkope, so the expected order can come
    // only from sorting by name.
    projekts("Zeme", b);
    projekts("Asfalts", b);
    qint64 v = b;
    for (int i = 2; i <= 10; ++i)
        v = projekts(qPrintable(QStringLiteral("Līmenis %1").arg(i)), v);
    TProjektuFinVadiba* w = GetProjektuFinVadiba(nullptr, z.dati);
    testlib::showAndSettle(w);
    const QStringList r = kokaTeksti(w->trProjekti);
    EXPECT_EQ(r.mid(0, 4), (QStringList{"Apkope", "Būvniecība", "  Asfalts", "  Līmenis 2"}));
    // The 4 are Apkope, Būvniecība, Asfalts and Zeme. Būvniecība is level 1 of the chain, so
    // levels 2 to 9 add 8 and Līmenis 10 falls outside.
    EXPECT_EQ(r.size(), 4 + 8) << r.join('\n').toStdString(); // levels 2..9 of the chain
    EXPECT_FALSE(r.join('|').contains("Līmenis 10"));
    EXPECT_EQ(w->trProjekti->currentItem()->text(0), "Apkope");
    EXPECT_EQ(testlib::disabledCommands(w), QStringList());
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
}

// The commands as each right allows them, with a tree and without one.
TEST_F(ProjektuTests, CommandsFollowTheRights) {
    // Of the four letters after the underscore, the second allows editing, the third new projects
    // and the fourth deleting. In the last case all rights are held, but without a current project
    // only btNew has anything to work on.
    struct Gadijums {
        const char* tiesibas;
        bool arKoku;
        QStringList atslegtas;
    } const gadijumi[] = {
        {"47_TTTT", true, {}},
        {"47_TTFF", true, {"btNew", "btNewSub", "btDelete"}},
        {"47_TFTF", true, {"btEdit", "btDelete"}},
        {"47_TFFT", true, {"btNew", "btNewSub", "btEdit"}},
        {"47_TFFF", true, {"btNew", "btNewSub", "btEdit", "btDelete"}},
        {"47_TTTT", false, {"btNewSub", "btEdit", "btDelete"}},
    };
    z.dati.LietotajaVards = QStringLiteral("ANNA"); // the administrator holds every right
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.tiesibas);
        saglabat("DELETE FROM N_PROJEKTS");
        if (g.arKoku) projekts("Viens");
        z.dati.LietotajaTiesibas = QString::fromLatin1(g.tiesibas);
        TProjektuFinVadiba* w = GetProjektuFinVadiba(nullptr, z.dati);
        testlib::showAndSettle(w);
        QStringList atslegtas;
        // btPrintProjekts is in no expected list, so it has to stay enabled in each case, even
        // with an empty tree. The names are gathered in this order, which the lists above must
        // follow.
        for (QPushButton* p : {w->btNew, w->btNewSub, w->btEdit, w->btDelete, w->btPrintProjekts})
            if (!p->isEnabled()) atslegtas << p->objectName();
        EXPECT_EQ(atslegtas, g.atslegtas);
        // The next round needs a window opened under its own rights and projects.
        delete w;
    }
}

// "Jauns" with the card closed unsaved keeps the stored name; "Jauns zem tekošā" under a key above
// 100000 stores that parent; renaming in place writes its log row.
TEST_F(ProjektuTests, NewProjectsAndRename) {
    saglabat("INSERT INTO N_PROJEKTS (ISN, GNOS, ISPARENT, ISAGENTS) VALUES (100005, 'Liels', 0, 1)");
    TProjektuFinVadiba* w = GetProjektuFinVadiba(nullptr, z.dati);
    testlib::showAndSettle(w);
    // Queued before the press, because the card opens while the press is still running. This step
    // changes nothing in the card, so the name checked below is the one stored before it opened.
    klerks.inDialog([](testlib::Window& d) { EXPECT_TRUE(dynamic_cast<Tn_projekts*>(d.widget())); });
    klerks.on(w).press("btNew");
    const qint64 jauns = w->TekosaisProjekts();
    EXPECT_EQ(w->trProjekti->currentItem()->text(0), "Jauns projekts");
    EXPECT_EQ(skaits(QStringLiteral("SELECT ISAGENTS FROM N_PROJEKTS WHERE ISN = %1").arg(jauns)), 1);

    w->trProjekti->setCurrentItem(w->trProjekti->findKey(100005));
    klerks.inDialog([](testlib::Window& d) {
        auto* k = dynamic_cast<Tn_projekts*>(d.widget());
        ASSERT_TRUE(k);
        k->edGNOS->setText("Apakšprojekts");
        // In Qt setText clears the modified flag and does not send textEdited, so both are done by
        // hand to make the change look typed.
        k->edGNOS->setModified(true);
        emit k->edGNOS->textEdited(k->edGNOS->text());
        k->btSave->click();
    });
    klerks.on(w).press("btNewSub");
    const qint64 zem = w->TekosaisProjekts();
    EXPECT_EQ(skaits(QStringLiteral("SELECT ISPARENT FROM N_PROJEKTS WHERE ISN = %1").arg(zem)), 100005);
    EXPECT_EQ(w->trProjekti->currentItem()->text(0), "Apakšprojekts");
    EXPECT_EQ(w->trProjekti->currentItem()->parent(), w->trProjekti->findKey(100005));

    // Reports a finished edit directly, without opening the editor in the tree; the handler must
    // store the name and write the log row.
    w->trProjekti->renamed(w->trProjekti->currentItem(), "Jumts");
    EXPECT_EQ(*ProjektaNosaukums(c(), zem), "Jumts");
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'J' AND BAZE = "
                                    "'N_PROJEKTS' AND ISN_BAZE = %1 AND PIEZIMES = 'Maina nosaukumu'")
                         .arg(zem)),
              1);
    // without the edit right the edit does not start
    w->DrikstLabot = false;
    // The right was withdrawn with the window already open, so this passes only if it is looked up
    // when the edit starts.
    EXPECT_FALSE(w->trProjekti->renameNode(w->trProjekti->currentItem()));
    EXPECT_EQ(klerks.shown().last(), "Jums projekta labošana nav atļauta !!!");
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

// Deleting: refused with subprojects before any question, and with attachments or as a client's
// standing project after it; a plain leaf goes once confirmed.
TEST_F(ProjektuTests, DeleteRefusedWhereDataDependsOnIt) {
    const qint64 a = projekts("A");
    projekts("A1", a);
    const qint64 b = projekts("B");
    const qint64 cc = projekts("C");
    const qint64 d = projekts("D");
    // No payment is added in this test: the attachment row alone must be enough to block the
    // deletion.
    saglabat(QStringLiteral("INSERT INTO O_PROJ_IZM (ISPROJEKTS, TABULA, ISTABULA, SUMMA_FLAG, SUMMAS_DALA) "
                            "VALUES (%1, 'O_APMAKS', 1, 0, 100)")
                 .arg(b));
    saglabat(QStringLiteral("UPDATE N_KLIENT SET ISPROJFIN_CONST = %1 WHERE ISN = %2").arg(cc).arg(klients));
    TProjektuFinVadiba* w = GetProjektuFinVadiba(nullptr, z.dati);
    testlib::showAndSettle(w);
    // Returns only the messages of this one deletion, questions included. The answer has to be
    // queued before the call.
    const auto dzest = [&](qint64 isn) {
        klerks.clearShown();
        w->trProjekti->setCurrentItem(w->trProjekti->findKey(isn));
        klerks.on(w).press("btDelete");
        return klerks.shown();
    };
    // No answer is queued here, since the refusal has to come before any question.
    EXPECT_EQ(dzest(a), QStringList{"Dzēst nedrīkst, dotajam projektam ir apakšprojekti !!!"});
    for (qint64 isn : {b, cc}) {
        klerks.answer(ui::Yes);
        // A local list that hides the fixture's z: first the question, then the refusal.
        const QStringList z = dzest(isn);
        ASSERT_EQ(z.size(), 2);
        EXPECT_TRUE(
            z[1].startsWith("Dzēšana netiks izdarīta, atrasti dati saistītajās tabulās (datu bāzēs) !!!"));
        EXPECT_TRUE(w->trProjekti->findKey(isn));
    }
    klerks.answer(ui::No);
    // After No the question is the only message, and the project stays in the tree.
    EXPECT_EQ(dzest(d), QStringList{"Vai tiešām vēlaties dzēst šo ierakstu ? D"});
    EXPECT_TRUE(w->trProjekti->findKey(d));
    klerks.answer(ui::Yes);
    dzest(d);
    EXPECT_FALSE(w->trProjekti->findKey(d));
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_PROJEKTS WHERE ISN = %1").arg(d)), 0);
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

// Dragging: onto itself and onto a descendant refused, onto a sibling's child asked and stored; without
// the new right every drop is refused.
TEST_F(ProjektuTests, DragRules) {
    const qint64 a = projekts("A");
    const qint64 a1 = projekts("A1", a);
    const qint64 a11 = projekts("A11", a1);
    const qint64 b = projekts("B");
    const qint64 b1 = projekts("B1", b);
    TProjektuFinVadiba* w = GetProjektuFinVadiba(nullptr, z.dati);
    testlib::showAndSettle(w);
    // Calls the drop handler directly with the dragged node and the target, so no mouse movement
    // is needed, and returns the messages of this drop.
    const auto vilkt = [&](qint64 no, qint64 uz) {
        klerks.clearShown();
        w->trProjektiEndDrag(w->trProjekti->findKey(no), w->trProjekti->findKey(uz), true);
        return klerks.shown();
    };
    EXPECT_EQ(vilkt(a, a), QStringList{"Pašu zem sevis pārvietot nedrīkst !!!"});
    // Storing this would put A under its own descendant and close a cycle of parents.
    EXPECT_EQ(vilkt(a, a11), QStringList{"Pārvietot zem sava apakšzara nedrīkst !!!"});
    klerks.answer(ui::Yes);
    EXPECT_EQ(vilkt(a1, b1), QStringList{"Vai tiešām vēlaties pārvietot A1 zem B1 ?"});
    EXPECT_EQ(skaits(QStringLiteral("SELECT ISPARENT FROM N_PROJEKTS WHERE ISN = %1").arg(a1)), b1);
    EXPECT_EQ(w->trProjekti->findKey(a1)->parent(), w->trProjekti->findKey(b1));
    w->DrikstJaunu = false;
    // B could go under A as far as the tree is concerned, so the refusal comes from the missing
    // right alone, and the stored parent stays 0.
    EXPECT_EQ(vilkt(b, a), QStringList{"Jums nav tiesības pārvietot projektus !!!"});
    EXPECT_EQ(skaits(QStringLiteral("SELECT ISPARENT FROM N_PROJEKTS WHERE ISN = %1").arg(b)), 0);
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

// The dates of the two periods are kept with the size; a key without them keeps the month.
TEST_F(ProjektuTests, SettingsKeptAtDestruction) {
    TProjektuFinVadiba* w = GetProjektuFinVadiba(nullptr, z.dati);
    // Nothing is saved yet, so the period starts on the first day of a month and ends on the first
    // day of the next, not on the last of the same month.
    EXPECT_EQ(w->DatumsNo->date().day(), 1);
    EXPECT_EQ(w->DatumsLidz->date(), w->DatumsNo->date().addMonths(1));
    // One date from each of the two periods, both unlike the defaults, so finding them again
    // proves that they were saved.
    w->DatumsNo->setDate(QDate(2023, 3, 1));
    w->PiesaisteDatumsLidz->setDate(QDate(2023, 4, 2));
    // The dates are written when the window is destroyed, so it must be gone before the next one
    // is opened to read them.
    delete w;
    w = GetProjektuFinVadiba(nullptr, z.dati);
    EXPECT_EQ(w->DatumsNo->date(), QDate(2023, 3, 1));
    EXPECT_EQ(w->PiesaisteDatumsLidz->date(), QDate(2023, 4, 2));
    EXPECT_EQ(w->PageControl1->currentWidget(), w->tsProjekti);
}
