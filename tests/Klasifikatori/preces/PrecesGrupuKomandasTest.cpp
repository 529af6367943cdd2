/*
 * Drives the goods form Tn_klprec and its group commands against a test database, checking both
 * what the user sees and what is stored. The fixture builds one group with a subgroup and two
 * goods, opens the form on that group and hands its command object to the tests. A test queues
 * answers in zinas, triggers an action or fills a field, then compares the messages shown, the
 * controls and the rows read back by SQL. Rights are switched through flags on the form, and a
 * dialog is answered by a scripted function. Order matters throughout: answers must be queued
 * before the trigger, and a card must be opened before its fields are read or set.
 */
#include "Klasifikatori/preces/PrecesGrupuKomandas.h"
#include "Klasifikatori/preces/MemoryZovadeForm.h"
#include "Klasifikatori/preces/PrecesForm.h"
#include "Klasifikatori/preces/PrecesKartesCilnes.h"
#include "Klasifikatori/preces/PrecesKomplekti.h"
#include "common/data/Accessors.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Tree.h"
#include "tests/testlib/BibliotekasVide.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Shared starting state: grupa at the top level, apaks beneath it, and the goods pirma and otra
// both in grupa. Tests rely on the values given here, such as markup 5 and price 2, when they
// check that something stayed unchanged or was calculated.
class PrecesGrupuKomandasTest : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        // Points the settings at a file in the test's own temporary directory. It has to come
        // before the form is constructed, so that the form works with this file from the start.
        reg::setFile(mape.filePath("reg.ini"));
        grupa = ievietot("INSERT INTO N_PRGRUP (GNOS, ISPARENT) VALUES ('Maize', 0)");
        apaks = ievietot("INSERT INTO N_PRGRUP (GNOS, ISPARENT) VALUES ('Rupjā', :G)", {{"G", grupa}});
        pirma = maize("Baltmaize", "111");
        otra = maize("Rupjmaize", "222");
        commit();
        logs = new Tn_klprec(nullptr, d);
        logs->show();
        QApplication::processEvents();
        // The form must stand on grupa, because the copy commands and the goods grid work on the
        // group selected in the tree.
        uzGrupu(grupa);
        k = logs->GrupuKomandas;
    }
    void TearDown() override {
        // The form was built on the database handed to it as d, so it goes before the base class
        // tears its environment down.
        delete logs;
        BibliotekasVide::TearDown();
    }
    // Adds one item to grupa and returns its key. The article has to differ between items, since
    // the kit test finds an item by article alone.
    int maize(const QString& gnos, const QString& art) {
        return ievietot("INSERT INTO N_KLPREC (GNOS, ISPRGRUPA, ARTIKULS, MERVIENIBA, NODOKLIS, PIECEN1, "
                        "PARDCENA1) VALUES (:G, :R, :A, 'gab', 21, 5, 2)",
                        {{"G", gnos}, {"R", grupa}, {"A", art}});
    }
    void uzGrupu(int g) {
        // Selects by key, not by position, because moving a group or refilling the tree changes
        // the positions.
        logs->TreeView1->setCurrentItem(logs->TreeView1->findKey(g));
        QApplication::processEvents();
    }
    void karte(int p, QWidget* t) {
        // Goes through the list tab first so that the later switch is a real tab change even when
        // t is already showing; a tab widget signals nothing when its current tab is set again.
        // This is how a test reopens a card to read stored values back.
        logs->Lappuses->setCurrentWidget(logs->tabSaraksts);
        logs->dati.SqlBrowN_KLPREC.locate(u"ISN", p);
        logs->Lappuses->setCurrentWidget(t);
        QApplication::processEvents();
    }
    // The parameter k hides the member k here. A name that is not in KartesLauki gives a null
    // pointer, so a misspelt field name crashes the test at its first use.
    QLineEdit* lauks(const QString& k) { return logs->KartesLauki.value(k); }

    QTemporaryDir mape;
    ui::ScriptedModal modal;
    Tn_klprec* logs = nullptr;
    // Belongs to the form and is only borrowed here, so it must not be used after logs is deleted.
    TPrecesGrupuKomandas* k = nullptr;
    int grupa = 0, apaks = 0, pirma = 0, otra = 0;
};

TEST_F(PrecesGrupuKomandasTest, CopiesReadTheCardAndTheStoredPricesAndNeedTheRight) {
    karte(pirma, logs->tabCenas);
    ASSERT_TRUE(logs->KarteAtverta);
    lauks("PIECEN1")->setText("25");
    lauks("PIECEN2")->clear();
    // This 99 must not reach the other goods: the minimum price copy reads stored prices, so the
    // sum checked below is 2 + 2 = 4. The markup copy does the opposite and takes the unsaved 25
    // from the card.
    lauks("PARDCENA1")->setText("99"); // edited, not saved
    zinas.answers = {ui::Yes, ui::Yes};
    k->Koptpiecenojumavismprecemaipreugrupai1->trigger();
    k->KopeUzMinimaloCenu[0]->trigger();
    // value(0) gives an empty string when nothing was shown, so a missing message fails the
    // comparison instead of reading past the end of the list.
    EXPECT_EQ(zinas.shown.value(0),
              "Vai tiešām vēlaties kopēt pārējām precēm šajā preču grupā piecenojuma procentu ?");
    EXPECT_EQ(skaitlis("SELECT PIECEN1 FROM N_KLPREC WHERE ISN = :K", {{"K", otra}}), 25);
    // The open item is left out of the copy: its stored markup is still 5, although its card shows
    // 25.
    EXPECT_EQ(skaitlis("SELECT PIECEN1 FROM N_KLPREC WHERE ISN = :K", {{"K", pirma}}), 5);
    EXPECT_EQ(skaitlis("SELECT SUM(MINCENA) FROM N_KLPREC WHERE ISPRGRUPA = :G", {{"G", grupa}}), 4);

    // No writes nothing; without the right the message and nothing written
    zinas.clear();
    zinas.answers = {ui::No};
    lauks("PIECEN1")->setText("40");
    k->Koptpiecenojumavismprecemaipreugrupai1->trigger();
    logs->TiesLabotZovade = false;
    zinas.answers = {ui::Yes};
    k->Koptpiecenojumavismprecemaipreugrupai1->trigger();
    EXPECT_EQ(zinas.shown.last(), "Jums nav tiesību labot zovade !!!");
    EXPECT_EQ(skaitlis("SELECT PIECEN1 FROM N_KLPREC WHERE ISN = :K", {{"K", otra}}), 25);

    // extra groups: one not chosen stops with the message, before the question
    zinas.clear();
    logs->TiesLabotZovade = true;
    logs->Karte.set("ISPAPILDGRUP2", 0);
    k->Kopt13papilduspreugrupuvisaipreugrupai1->trigger();
    // Comparing the whole list proves that the question never appeared; checking only the last
    // message would not.
    EXPECT_EQ(zinas.shown,
              QStringList{"Nav aizpildīta kāda no 1-3 papildgrupām, piešķiršana nenotiks (izvēlaties "
                          "Nav noteikts) !!!"});
}

TEST_F(PrecesGrupuKomandasTest, MoveToTheTopKeepsItsRight) {
    // The move acts on the selected group, so the subgroup is selected first.
    uzGrupu(apaks);
    logs->TiesJaunaGrupa = false;
    k->Prvietotdotogrupuuzpirmolmeni1->trigger();
    EXPECT_EQ(zinas.shown.value(0), "Jums nav tiesības pārvietot preču grupas !!!");
    logs->TiesJaunaGrupa = true;
    zinas.answers = {ui::Yes};
    k->Prvietotdotogrupuuzpirmolmeni1->trigger();
    // Index 1, because the refusal from the first attempt is still at index 0; the messages were
    // not cleared between the two.
    EXPECT_EQ(zinas.titles.value(1), "Grupas pārvietošana");
    EXPECT_EQ(zinas.shown.last(), "Pārvietošana notikusi");
    EXPECT_EQ(skaitlis("SELECT ISPARENT FROM N_PRGRUP WHERE ISN = :G", {{"G", apaks}}), 0);
    // After the move the group is the first top-level node and stays selected, so the user does
    // not lose sight of it.
    EXPECT_EQ(ui::Tree::key(logs->TreeView1->topLevelItem(0)), apaks);
    EXPECT_EQ(logs->TreeView1->currentItem(), logs->TreeView1->topLevelItem(0));
    // committed: another connection's view after the shared transaction ends
    c().shared().rollbackRetaining();
    EXPECT_EQ(skaitlis("SELECT ISPARENT FROM N_PRGRUP WHERE ISN = :G", {{"G", apaks}}), 0);
}

TEST_F(PrecesGrupuKomandasTest, GroupDeleteRulesAndColours) {
    EXPECT_EQ(logs->TreeView1->findKey(1)->foreground(0).color(),
              logs->TreeView1->palette().color(QPalette::Disabled, QPalette::Text));
    // Clears the earlier messages, selects the group and queues a single Yes, so every check that
    // follows sees the messages of one deletion only.
    const auto dzest = [&](int g) {
        zinas.clear();
        uzGrupu(g);
        zinas.answers = {ui::Yes};
        logs->btDelGrupuClick();
    };
    dzest(1);
    // The system group and a group with subgroups are refused before the question is asked, so
    // exactly one message is expected in both cases. Goods in the group are found only after the
    // user has answered Yes, which is why that case below shows the question first and the refusal
    // second.
    EXPECT_EQ(zinas.shown, QStringList{"Tas ir sistēmas parametrs, labot nevar !!!"});
    dzest(grupa);
    EXPECT_EQ(zinas.shown, QStringList{"Dzēst nedrīkst, dotajai grupai ir apakšgrupas !!!"});
    ievietot("INSERT INTO N_KLPREC (GNOS, ISPRGRUPA) VALUES ('Lieto', :G)", {{"G", apaks}});
    dzest(apaks);
    EXPECT_EQ(zinas.titles.value(0), "DZĒŠANAS PAZIŅOJUMS");
    EXPECT_EQ(zinas.shown.value(0), "Vai tiešām vēlaties dzēst šo ierakstu ? Rupjā");
    EXPECT_TRUE(zinas.shown.value(1).startsWith(
        "Dzēšana netiks izdarīta, atrasti dati saistītajās tabulās (datu bāzēs) !!!\n"));
    EXPECT_NE(logs->TreeView1->findKey(apaks), nullptr);
    izpildit("DELETE FROM N_KLPREC WHERE ISPRGRUPA = :G", {{"G", apaks}});
    dzest(apaks);
    EXPECT_EQ(logs->TreeView1->findKey(apaks), nullptr);
    // A completed deletion leaves one row in the operations log, with D as the key and the group's
    // own key. The refused attempt on the same group must not have added a row, or the count would
    // be 2.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'D' AND BAZE = 'N_PRGRUP' AND "
                       "ISN_BAZE = :G",
                       {{"G", apaks}}),
              1);
}

TEST_F(PrecesGrupuKomandasTest, RememberedGoodsMoveToTheChosenGroup) {
    zinas.answers = {ui::Yes};
    k->MainitAtminasPrecuGrupu->trigger();
    // With nothing remembered the command stops at this message, before using the queued Yes.
    EXPECT_EQ(zinas.shown.value(0), "Nav atlasītas zovade, kurām mainīt preču grupu !!!");
    logs->grdN_KLPREC->markRow(0);
    logs->grdN_KLPREC->markRow(1);
    k->Iezmtajmprecmmajntpreugrupu1->trigger();
    ASSERT_EQ(k->AtminasPreces.size(), 2u);
    // The remembered goods go to the group selected when the move is triggered, not the one
    // selected when they were marked.
    uzGrupu(apaks);
    zinas.answers = {ui::Yes};
    k->MainitAtminasPrecuGrupu->trigger();
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_KLPREC WHERE ISPRGRUPA = :G", {{"G", apaks}}), 2);
    EXPECT_EQ(
        skaitlis(
            "SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'L' AND PIEZIMES = 'Mainīta preču grupa'"),
        2);
    EXPECT_EQ(k->AtminasPreces.size(), 2u); // kept for another move
}

// The marked goods into the goods memory list, one each, for the list's own department, the list not
// shown; nothing marked adds nothing.
TEST_F(PrecesGrupuKomandasTest, MarkedGoodsIntoTheMemoryList) {
    const int nodala = ievietot("INSERT INTO N_DEPART (GNOS) VALUES ('Veikals')");
    commit();
    logs->grdN_KLPREC->clearMarks();
    k->Iezmtszovadeieliktpreusarakstaatmi1->trigger();
    EXPECT_EQ(MemoryZovade, nullptr);
    logs->grdN_KLPREC->markRow(0);
    logs->grdN_KLPREC->markRow(1);
    // The keys are taken before the command runs, so the comparison does not depend on the marks
    // surviving it.
    const std::vector<qint64> preces = logs->grdN_KLPREC->markedKeys();
    k->Iezmtszovadeieliktpreusarakstaatmi1->trigger();
    ASSERT_TRUE(MemoryZovade);
    EXPECT_FALSE(MemoryZovade->isVisible());
    ASSERT_EQ(MemoryZovade->cdsSaraksts.count(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_DOUBLE_EQ(MemoryZovade->cdsSaraksts.value(i, u"DAUDZUMS").toDouble(), 1);
        EXPECT_EQ(MemoryZovade->cdsSaraksts.value(i, u"ISNODALA").toInt(), MemoryZovade->IsNodala);
        EXPECT_NE(
            std::find(preces.begin(), preces.end(), MemoryZovade->cdsSaraksts.value(i, u"ISN").toInt64()),
            preces.end());
    }
    EXPECT_EQ(MemoryZovade->IsNodala, nodala); // the only department: the selector's
    // The list outlives the command that created it, so the test deletes it itself.
    delete MemoryZovade;
}

TEST_F(PrecesGrupuKomandasTest, KitsTabAddsSavesAndReadsBack) {
    karte(pirma, k->tabKomplekti);
    ASSERT_TRUE(logs->KarteAtverta);
    k->Artikuls->setText("222");
    // Called directly, since setting the text in code does not move the focus out of the field. It
    // looks up article 222 and so chooses the item to be added.
    k->ArtikulsExit();
    EXPECT_EQ(k->shNosaukums->text(), "Rupjmaize");
    // the quantity in the user's number form
    const QChar bija = core::decimalSeparator();
    core::setDecimalSeparator(',');
    // Typed with a point while the separator is a comma; the row must show 1,5.
    k->Skaits->setText("1.5");
    k->Cena->setText("1234567");
    // Seven characters against a limit of six: the row is refused and the list stays empty.
    k->btAddKomplekts->click();
    EXPECT_EQ(zinas.shown.value(0), "Komplekta cena \"1234567\" ir par garu (ne vairāk kā 6 zīmes) !!!");
    EXPECT_EQ(k->lstKomplekti->count(), 0);
    k->Cena->setText("2,50");
    k->btAddKomplekts->click();
    // Restored before the ASSERT below, which leaves the test on failure and would otherwise pass
    // the comma on to later tests.
    core::setDecimalSeparator(bija);
    ASSERT_EQ(k->lstKomplekti->count(), 1);
    EXPECT_EQ(k->lstKomplekti->item(0)->text(),
              KomplektaRinda(QString::number(otra), "222", "2,50", "1,5", "Rupjmaize"));
    // Adding a row empties the article and drops the chosen item, so pressing the button again
    // reports that no goods are chosen.
    EXPECT_TRUE(k->Artikuls->text().isEmpty());
    k->btAddKomplekts->click();
    EXPECT_EQ(zinas.shown.last(), "Nav izvēlēta prece !!!");
    k->KOMPLNELIKT->setChecked(true);
    k->btSaveKomplekti->click();
    // The stored line holds the key padded to 8 characters, then the quantity, then the price. The
    // list row is built with the price before the quantity, so the two orders must not be mixed
    // up.
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT KOMPLEKTI FROM N_KLPREC WHERE ISN = :K", {{"K", pirma}}),
              QString("| %1 | 1,5    |  2,50   | \n").arg(QString::number(otra).leftJustified(8)));
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT KOMPLNELIKT FROM N_KLPREC WHERE ISN = :K", {{"K", pirma}}),
              "T");
    karte(pirma, k->tabKomplekti);
    EXPECT_EQ(k->lstKomplekti->count(), 1);
}

TEST_F(PrecesGrupuKomandasTest, CommentLimitAndCounter) {
    // The settings table may or may not have a row yet, and either way the limit must be 5 before
    // the card is opened.
    if (skaitlis("SELECT COUNT(*) FROM N_ISI2") == 0)
        izpildit("INSERT INTO N_ISI2 (ISN, PRECKOMENTGARUMS) VALUES (10, 5)");
    else
        izpildit("UPDATE N_ISI2 SET PRECKOMENTGARUMS = 5");
    karte(pirma, k->tabPapildusZinas);
    ASSERT_TRUE(logs->KarteAtverta);
    k->KOMENTARS->setPlainText("abc\nde");
    // The rows are listed as number and length: abc gives 1-3 and de gives 2-2. The 0 agrees with
    // the limit of 5 less 3 and 2, the line break not counted.
    EXPECT_EQ(k->shPrecKomMaxgarums->text(), "Zīmes : 0 Pa rindām:1-3,2-2,");
    k->KOMENTARS->setPlainText("abcdef");
    k->btSavePapZinas->click();
    EXPECT_EQ(zinas.shown.value(0).left(48), "Zovade komentārs pārsniedz maksimāli pieļaujamo ");
    EXPECT_TRUE(
        db::scalar<QString>(c(), "SELECT KOMENTARS FROM N_KLPREC WHERE ISN = :K", {{"K", pirma}}).isEmpty());
    // Exactly five characters pass where six were refused, so the limit is inclusive. A successful
    // save also returns the user to the list.
    k->KOMENTARS->setPlainText("abcde");
    k->btSavePapZinas->click();
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT KOMENTARS FROM N_KLPREC WHERE ISN = :K", {{"K", pirma}}),
              "abcde");
    EXPECT_EQ(logs->Lappuses->currentWidget(), logs->tabSaraksts);
}

TEST_F(PrecesGrupuKomandasTest, ShelfLifeAndPricesFromThePurchase) {
    const int n = ievietot("INSERT INTO N_DEPART (GNOS) VALUES ('Veikals')");
    const int h = ievietot("INSERT INTO O_PAVADZ (ISNODALA, DAT_SANEM) VALUES (:N, :D)",
                           {{"N", n}, {"D", QDate::currentDate()}});
    ievietot("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS) VALUES (:H, :P, 1, "
             "10, 0, "
             "21)",
             {{"H", h}, {"P", pirma}});
    commit();
    karte(pirma, logs->tabDati);
    lauks("DERDIENAS")->setText("1");
    // Setting text or a date in code does not emit editingFinished, so the test emits it itself to
    // start the recalculation.
    emit lauks("DERDIENAS")->editingFinished();
    // Today counts as the first day: a shelf life of 1 ends today, and an end date nine days ahead
    // gives 10.
    EXPECT_EQ(logs->dtDatumsLidz->date(), QDate::currentDate());
    logs->dtDatumsLidz->setDate(QDate::currentDate().addDays(9));
    emit logs->dtDatumsLidz->editingFinished();
    EXPECT_EQ(lauks("DERDIENAS")->text(), "10");

    karte(pirma, logs->tabCenas);
    lauks("PIECEN1")->setText("25");
    lauks("PIECEN2")->setText("0");
    lauks("PARDCENA2")->setText("7");
    k->Prdoanascenuaprins1->trigger();
    // Purchase price 10 with no discount, plus 25 percent markup, is 12.5; with 21 percent tax it
    // is 15.125, not rounded to cents. The second price has markup 0, so the 7 typed in stays.
    EXPECT_EQ(lauks("PARDCENA1")->text(), "15.125");
    EXPECT_EQ(lauks("PARDCENA2")->text(), "7");
}

TEST_F(PrecesGrupuKomandasTest, TreeOptionsRebuildAndReturn) {
    izpildit("UPDATE N_PRGRUP SET GRUPKOD = 'M1' WHERE ISN = :G", {{"G", grupa}});
    commit();
    const QString bija = logs->TreeView1->findKey(grupa)->text(0);
    EXPECT_FALSE(bija.contains("M1"));
    logs->PrecuGrupaAddKods->trigger();
    // The node is looked up again after the switch because the tree has been refilled; afterwards
    // the first top-level node is current.
    EXPECT_TRUE(logs->TreeView1->findKey(grupa)->text(0).contains("M1"));
    EXPECT_EQ(logs->TreeView1->currentItem(), logs->TreeView1->topLevelItem(0));
    logs->PrecuGrupaAddKods->trigger();
    EXPECT_EQ(logs->TreeView1->findKey(grupa)->text(0), bija);
    // the reports and the list editing work
    for (const char* v :
         {"Preugrupasarprecm1", "Izdartoizmaiuatsakite1", "PVNnodokamaia1", "Datulaboanasarakstaform1"})
        EXPECT_TRUE(logs->findChild<QAction*>(v)->isEnabled()) << v;
}

TEST_F(PrecesGrupuKomandasTest, LogisticsProviderCleared) {
    const int kl = ievietot("INSERT INTO N_KLIENT (GNOS) VALUES ('Pārvadātājs')");
    izpildit("UPDATE N_KLPREC SET ISPRLOGISTIKA = :K WHERE ISN = :P", {{"K", kl}, {"P", pirma}});
    commit();
    karte(pirma, logs->Cilnes->tabPapildusGrupas);
    ASSERT_TRUE(logs->KarteAtverta);
    EXPECT_EQ(logs->Karte.v("ISPRLOGISTIKA").toInt64(), kl);
    logs->Cilnes->spLogistikaDel->click();
    // Clearing sets the reference to key 1, not to 0 or null. This reads the card in memory;
    // nothing has been saved.
    EXPECT_EQ(logs->Karte.v("ISPRLOGISTIKA").toInt64(), 1);
}

TEST_F(PrecesGrupuKomandasTest, GroupBoxReadsNewGroupsOnEntering) {
    karte(pirma, logs->tabDati);
    const int jauna = ievietot("INSERT INTO N_PRGRUP (GNOS, ISPARENT) VALUES ('Jaunā', 0)");
    EXPECT_EQ(logs->cmbGrupa->findData(jauna), -1);
    // The box is refilled when it receives the focus, so a group added while the card is open is
    // missing until then. The refill must also keep the card's own group selected.
    QFocusEvent e(QEvent::FocusIn);
    QApplication::sendEvent(logs->cmbGrupa, &e);
    EXPECT_GE(logs->cmbGrupa->findData(jauna), 0);
    EXPECT_EQ(logs->cmbGrupa->currentData().toInt(), grupa);
}

TEST_F(PrecesGrupuKomandasTest, MinimumComputationThenTheTabAgain) {
    const int n = ievietot("INSERT INTO N_DEPART (GNOS) VALUES ('Veikals')");
    karte(pirma, logs->Cilnes->tabMinimumi);
    ASSERT_TRUE(logs->KarteAtverta);
    // Runs in place of the dialog and writes the quantity 4 as the computation would. It returns
    // Rejected, so the tab must be filled again however the dialog is closed.
    modal.answers.push_back([&](QDialog& d) {
        EXPECT_EQ(d.objectName(), "MinimumaAprekins");
        // what the computation stored shows when the tab is filled again
        izpildit("UPDATE OR INSERT INTO O_MINIMUMI (ISPRECE, ISNODALA, DAUDZUMS) VALUES (:P, :N, 4) "
                 "MATCHING (ISPRECE, ISNODALA)",
                 {{"P", pirma}, {"N", n}});
        return int(QDialog::Rejected);
    });
    k->Minimumaaprinspcformulas1->trigger();
    EXPECT_EQ(modal.ran.size(), 1);
    const auto& m = logs->Cilnes->Minimumi;
    const auto r = std::find_if(m.begin(), m.end(), [&](const MinimumaRinda& x) { return x.nodala == n; });
    ASSERT_NE(r, m.end());
    // A row without a quantity counts as 0 here, so it fails the comparison with 4.
    EXPECT_EQ(r->daudzums.value_or(0), 4);
}

TEST_F(PrecesGrupuKomandasTest, RenameWithoutTheRightSaysWhy) {
    logs->TiesLabotGrupas = false;
    // The tree itself must refuse the rename by returning false, as well as showing the reason.
    EXPECT_FALSE(logs->TreeView1->renameNode(logs->TreeView1->currentItem()));
    EXPECT_EQ(zinas.shown.value(0), "Jums preču grupas labošana nav atļauta !!!");
}

} // namespace
