/*
 * Checks the tree of goods groups, the card of one group and the functions under them that turn
 * lists into stored texts and back. A group names its parent by key, with 0 for the first level,
 * so climbing and descending walks must also end on a cycle. In the window tests the steps for the
 * card are handed to the driver first; the press that opens the card then runs them, and the
 * database is read after the card has closed. The fixture supplies a chain of three groups, a lone
 * fourth one and an item that keeps the lowest group in use.
 */
#include "Klasifikatori/preces/PrGrupaForm.h"
#include "Klasifikatori/preces/PrGrupasDati.h"
#include "Klasifikatori/preces/PrGrupasSaraksti.h"
#include "Klasifikatori/preces/PrGrupuSarForm.h"
#include "common/output/Excelexport.h"
#include "platform/proc/Proc.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/RadioGroup.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/WindowDriver.h"
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {

// Pārtika > Piena produkti > Siers, and Dzērieni; goods in Siers.
class PrGrupasTest : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        // Settings go to a file in the temporary folder, so the tests neither read nor change
        // those of the user.
        reg::setFile(tmp.file(QStringLiteral("reg.ini")));
        testlib::useTestFont();
        // Parents are created before their children, because a child stores the key its parent was
        // given.
        partika = grupa("Pārtika", 0);
        piens = grupa("Piena produkti", partika);
        siers = grupa("Siers", piens);
        dzerieni = grupa("Dzērieni", 0);
        ievietot("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA) VALUES ('Gouda', 'G1', :G)",
                 {{"G", siers}});
        commit();
    }
    void TearDown() override {
        delete n_prgrup;
        if (QWidget* w = Getn_prgrupSar(nullptr, d)) delete w;
        BibliotekasVide::TearDown();
    }
    int grupa(const char* nos, int vecaks) {
        return ievietot("INSERT INTO N_PRGRUP (GNOS, ISPARENT) VALUES (:N, :P)",
                        {{"N", QString::fromUtf8(nos)}, {"P", vecaks}});
    }
    // Reads one value as text, with the statement taken as UTF-8 for its Latvian letters.
    QString teksts(const char* sql, const db::Params& p = {}) {
        return db::scalarValue(c(), QString::fromUtf8(sql), p).toString();
    }
    // Counts the log rows of one key for one table, so rows logged for other tables do not mix in.
    int logRindas(const char* t, const char* tabula = "N_PRGRUP") {
        return int(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = :T AND BAZE = :B",
                            {{"T", QString::fromLatin1(t)}, {"B", QString::fromLatin1(tabula)}}));
    }
    // Two departments of one name, a storage place, two suppliers whose keys share a digit, the
    // report builder's goods dictionary and two attributes.
    void saraksti() {
        izpildit("INSERT INTO N_DEPART (ISN, GNOS) VALUES (501, 'Veikals')");
        // The same name as 501 on purpose: code that looked a department up by its name would mix
        // the two.
        izpildit("INSERT INTO N_DEPART (ISN, GNOS) VALUES (502, 'Veikals')");
        izpildit("INSERT INTO N_DEPART (ISN, GNOS, FLAG_3D) VALUES (503, 'Plaukts', 'T')");
        izpildit("INSERT INTO N_KLIENT (ISN, GNOS, PIEGADAT) VALUES (702, 'Piegādātājs A', 'T')");
        // 702 is the beginning of 7021, so a plain text search for the shorter key would also hit
        // the longer one.
        izpildit("INSERT INTO N_KLIENT (ISN, GNOS, PIEGADAT) VALUES (7021, 'Piegādātājs B', 'T')");
        izpildit("CREATE TABLE D_KLPREC (FIELD_NAME VARCHAR(60), FIELD_DESC VARCHAR(100))");
        // The new table is committed before rows are put into it.
        commit();
        // Only the first two can be offered as fields: the others are the entry of the table
        // itself, a sum and a field without a description.
        for (const auto& [n, a] : {std::pair{"N_KLPREC.GNOS2", "2. nosaukums"},
                                   {"N_KLPREC.SVARS", "Svars"},
                                   {"D_KLPREC", "Vārdnīca"},
                                   {"SUM(N_KLPREC.SVARS)", "Summa"},
                                   {"N_KLPREC.BEZ", ""}})
            izpildit("INSERT INTO D_KLPREC (FIELD_NAME, FIELD_DESC) VALUES (:N, :A)",
                     {{"N", QString::fromUtf8(n)}, {"A", QString::fromUtf8(a)}});
        // One attribute name comes twice and has to be listed once.
        for (const char* a : {"Krāsa", "Izmērs", "Krāsa"})
            izpildit("INSERT INTO O_ATRIBUTI (ISPRECE, GNOS) VALUES (1, :G)", {{"G", QString::fromUtf8(a)}});
        commit();
    }
    QString attels(const char* formats, Qt::GlobalColor krasa) {
        // The width of 8 is looked for again when the stored picture is written out to a file.
        QImage i(8, 6, QImage::Format_RGB32);
        i.fill(krasa);
        const QString p = tmp.file(QStringLiteral("a.%1").arg(QString::fromLatin1(formats).toLower()));
        i.save(p, formats);
        return p;
    }
    // Gives the stored picture as raw bytes, so that a test can look at the signature of the file
    // format.
    QByteArray baiti(const char* kol, int grupa) {
        return db::scalar<db::Value>(c(), QStringLiteral("SELECT %1 FROM N_PRGRUP WHERE ISN = :G").arg(kol),
                                     {{"G", grupa}})
            .toBytes();
    }
    testlib::TempDir tmp;
    testlib::WindowDriver klerks;
    int partika = 0, piens = 0, siers = 0, dzerieni = 0;
};

TEST_F(PrGrupasTest, PathNameTwiceFirstLevelAndACycle) {
    // The walk climbs by parent keys and joins the names with "~", the top group first.
    const QString cels = PrGrupasKokaNosaukums(c(), siers, QStringLiteral("Siers"));
    EXPECT_EQ(cels, QStringLiteral("Pārtika~Piena produkti~Siers"));
    EXPECT_EQ(PrGrupasKokaNosaukums(c(), siers, cels), cels); // pressed again: the same
    // On the first level no parent is left to add, and the old path before the last "~" is thrown
    // away.
    EXPECT_EQ(PrGrupasKokaNosaukums(c(), partika, QStringLiteral("Vecs~Pārtika")), QStringLiteral("Pārtika"));
    // a parent that already holds its own path ends the walk
    izpildit("UPDATE N_PRGRUP SET GNOS = 'Pārtika~Piena produkti' WHERE ISN = :I", {{"I", piens}});
    // Climbing on past this parent would bring in "Pārtika" a second time.
    EXPECT_EQ(PrGrupasKokaNosaukums(c(), siers, QStringLiteral("Siers")),
              QStringLiteral("Pārtika~Piena produkti~Siers"));
    // a cycle written by SQL ends too
    izpildit("UPDATE N_PRGRUP SET ISPARENT = :S WHERE ISN = :P", {{"S", siers}, {"P", partika}});
    // The plain name is put back, so that it is the cycle and not a ready path that ends the walk.
    izpildit("UPDATE N_PRGRUP SET GNOS = 'Piena produkti' WHERE ISN = :I", {{"I", piens}});
    // Siers leads to Piena produkti, that to Pārtika, and that back to Siers. Each name is taken
    // once and the walk ends on the return.
    EXPECT_EQ(PrGrupasKokaNosaukums(c(), siers, QStringLiteral("Siers")),
              QStringLiteral("Pārtika~Piena produkti~Siers"));
}

TEST_F(PrGrupasTest, ManagersKeptByKeyAndRightsToSave) {
    // A comma follows each key, the last one too.
    EXPECT_EQ(MenedzeruTeksts({12, 30}), QStringLiteral("12,30,"));
    EXPECT_EQ(MenedzeruAtslegas(QStringLiteral("12,30,")), (std::set<int>{12, 30}));
    // 2 and 112 share digits with the stored 12, so a search in the text instead of a comparison
    // of keys would tick them too.
    for (int k : {2, 12, 30, 112})
        izpildit("INSERT INTO N_AGENTS (ISN, GNOS) VALUES (:K, :N)", {{"K", k}, {"N", "Anna"}});
    izpildit("INSERT INTO N_AGENTS (ISN, GNOS, BLOKETS) VALUES (40, 'Bloķēts', 'T')");
    QStringList atz;
    // A plus marks the ticked managers. The list may hold agents of the schema as well, so the
    // check asks for the four keys and not for an exact list.
    for (const GrupasMenedzeris& m : GrupasMenedzeri(c(), QStringLiteral("12,30,")))
        atz << QStringLiteral("%1%2").arg(m.isn).arg(m.atzimets ? "+" : "");
    EXPECT_TRUE(atz.contains("12+") && atz.contains("30+") && atz.contains("2") && atz.contains("112"))
        << atz.join(' ').toStdString();
    // The blocked agent is not offered at all.
    EXPECT_FALSE(atz.join(' ').contains("40"));

    struct {
        // The edit right alone is enough. The right to add counts only for a group that was just
        // created, so it does not open an older one, and a new group without either right stays
        // refused.
        bool labot, jaunu, tikko, var;
    } gadijumi[] = {{true, false, false, true},
                    {false, true, true, true},
                    {false, true, false, false},
                    {false, false, true, false}};
    for (const auto& g : gadijumi)
        EXPECT_EQ(GrupuDrikstSaglabat(g.labot, g.jaunu, g.tikko), g.var) << g.labot << g.jaunu << g.tikko;
}

TEST_F(PrGrupasTest, ListTextsKeepDepartmentsAndSuppliersByKey) {
    saraksti();
    // a department no longer there drops out; the two of one name keep their keys
    const std::vector<GrupasMaxAtlikums> max =
        MaxAtlikumiNolasit(c(), QStringLiteral("501,100.00|502,250,50|999,5.00|"));
    // The elements are indexed below, so a wrong size has to end the test here.
    ASSERT_EQ(max.size(), 2u);
    // Only the first comma of an entry divides it: "502,250,50" is department 502 with the amount
    // "250,50".
    EXPECT_EQ(max[1].nodala, 502);
    EXPECT_EQ(max[1].summa, QStringLiteral("250,50")); // a comma separator stays the amount's own
    // The name is padded to 35 characters and the amount is set right in 10, so the columns line
    // up in the list.
    EXPECT_EQ(MaxAtlikumaRinda(max[0]), QStringLiteral("Veikals") + QString(28, ' ') + "|    100.00");
    // Department 999 does not exist, so its entry is gone from the text written back.
    EXPECT_EQ(MaxAtlikumiTeksts(max), QStringLiteral("501,100.00|502,250,50|"));
    EXPECT_TRUE(MaxAtlikumiNolasit(c(), QStringLiteral("501,100.00")).empty()); // no end mark

    // Each entry stands between bars of its own and holds department, supplier and percent. A
    // supplier of 0 stands for none chosen.
    const QString min = QStringLiteral("|501,0,  5.00||502,7021, 10.00||501,702,  7.50|");
    const std::vector<GrupasMinUzcenojums> u = MinUzcenojumiNolasit(c(), min);
    ASSERT_EQ(u.size(), 3u);
    EXPECT_EQ(MinUzcenojumiTeksts(u), min);
    // Without a supplier its column stays blank. The last column repeats the stored entry, so rows
    // of the two departments of one name can still be told apart.
    EXPECT_EQ(MinUzcenojumaRinda(u[0]),
              QStringLiteral("Veikals             |                      |  5.00         |501,0,  5.00"));
    EXPECT_EQ(MinUzcenojumaRinda(u[1]),
              QStringLiteral("Veikals             |Piegādātājs B         | 10.00         |502,7021, 10.00"));
    struct {
        // Department and supplier have to match as a pair: 501 and 7021 both occur in the list,
        // but not together. An entry without a supplier does not count as taken, although "501,0"
        // is stored.
        int nodala, klients;
        bool ir;
    } dubulti[] = {
        {501, 702, true}, {501, 7021, false}, {502, 7021, true}, {502, 702, false}, {501, 0, false}};
    for (const auto& g : dubulti)
        EXPECT_EQ(MinUzcenojumsJauIr(u, g.nodala, g.klients), g.ir) << g.nodala << ' ' << g.klients;

    // the dictionary's goods fields by description, then the attributes once each
    std::vector<ObligatsLauks> l =
        ObligatieLauki(c(), c(), QStringLiteral("|N_KLPREC.SVARS||ATRIBUTS_Krāsa|"));
    QStringList rindas;
    for (const ObligatsLauks& o : l)
        rindas << (o.atzimets ? "+" : "") + o.apraksts + "|" + o.vards;
    // Goods fields come first, then a heading without a name, then the attributes by name. The
    // plus signs come from the stored text.
    EXPECT_EQ(rindas, QStringList({"2. nosaukums|N_KLPREC.GNOS2", "+Svars|N_KLPREC.SVARS",
                                   "--- Atribūti ---|", "Izmērs|ATRIBUTS_Izmērs", "+Krāsa|ATRIBUTS_Krāsa"}));
    // The description is padded to 55 characters before the bar.
    EXPECT_EQ(ObligataLaukaRinda(l[1]), QStringLiteral("Svars") + QString(50, ' ') + "|N_KLPREC.SVARS");
    EXPECT_EQ(ObligatoLaukuTeksts(l), QStringLiteral("|N_KLPREC.SVARS||ATRIBUTS_Krāsa|"));
    l[2].atzimets = true; // the ticked heading
    // The heading has no name, so ticking it adds an empty entry: two bars between the neighbours.
    EXPECT_EQ(ObligatoLaukuTeksts(l), QStringLiteral("|N_KLPREC.SVARS||||ATRIBUTS_Krāsa|"));
}

TEST_F(PrGrupasTest, WebFlagCascadeOverTwoLevelsAndACycle) {
    const WebKaskade k = KaskadetWebNesutit(c(), d.AutoSavienojums(), d.LietotajaDati(), partika,
                                            QStringLiteral("Pārtika"), QStringLiteral("T"));
    // The group the walk starts from is not counted; the two are its child and its grandchild.
    EXPECT_EQ(k.mainitas, 2);
    EXPECT_FALSE(k.cikls);
    EXPECT_EQ(
        teksts("SELECT LIST(WEB_NESUTIT) FROM N_PRGRUP WHERE ISN IN (:A, :B)", {{"A", piens}, {"B", siers}}),
        QStringLiteral("T,T"));
    // A group outside the branch keeps its empty flag.
    EXPECT_EQ(teksts("SELECT WEB_NESUTIT FROM N_PRGRUP WHERE ISN = :A", {{"A", dzerieni}}), QString());
    // Both rows are filed under the key of the starting group, not under those of the groups
    // changed.
    EXPECT_EQ(
        skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE PIEZIMES = 'Maina WEB_NESUTIT=T' AND ISN_BAZE = :G",
                 {{"G", partika}}),
        2);
    EXPECT_TRUE(IrApaksgrupas(c(), partika));
    EXPECT_FALSE(IrApaksgrupas(c(), siers));
    // a cycle below: the walk stops and says so
    izpildit("UPDATE N_PRGRUP SET ISPARENT = :S WHERE ISN = :P", {{"S", siers}, {"P", partika}});
    const WebKaskade ciklam = KaskadetWebNesutit(c(), d.AutoSavienojums(), d.LietotajaDati(), partika,
                                                 QStringLiteral("Pārtika"), QStringLiteral("F"));
    EXPECT_TRUE(ciklam.cikls);
    // Both groups below are changed before the walk comes back to its start, so the count stays 2
    // and the cycle is reported beside it.
    EXPECT_EQ(ciklam.mainitas, 2);
}

TEST_F(PrGrupasTest, TreeMovesDeletesAndFirstLevelWithRights) {
    Tn_prgrupSar* w = GetN_prgrupSar(nullptr, d);
    testlib::showAndSettle(w);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    EXPECT_EQ(testlib::disabledCommands(w), QStringList());
    // Looks a node up by the key stored with it. The tests call it anew after each step, so they
    // hold no pointer over a change of the tree.
    const auto mezgls = [w](int isn) -> QTreeWidgetItem* {
        for (QTreeWidgetItemIterator it(w->TreeView1); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toInt() == isn) return *it;
        return nullptr;
    };
    // onto itself, under its own descendant, and under a descendant through a cycle written by SQL
    w->TreeView1EndDrag(mezgls(partika), mezgls(partika));
    // Pārtika stands two levels above Siers, so the refusal has to climb from the target and not
    // just compare the direct parent.
    w->TreeView1EndDrag(mezgls(partika), mezgls(siers));
    // Each of the two groups has the other as its parent, so a walk up from 901 comes to no first
    // level.
    izpildit("INSERT INTO N_PRGRUP (ISN, GNOS, ISPARENT) VALUES (901, 'C1', 902)");
    izpildit("INSERT INTO N_PRGRUP (ISN, GNOS, ISPARENT) VALUES (902, 'C2', 901)");
    commit();
    // Dzērieni is not in this cycle. The last argument decides what a cycle counts as: with true
    // the move is refused, without it the group is not found above.
    EXPECT_TRUE(KokaIrZemSava(c(), QStringLiteral("N_PRGRUP"), 901, dzerieni, true));
    EXPECT_FALSE(KokaIrZemSava(c(), QStringLiteral("N_PRGRUP"), 901, dzerieni));
    // Both drags ended in a refusal, in this order, and neither came to a question.
    EXPECT_EQ(klerks.shown(), QStringList({QStringLiteral("Pašu zem sevis pārvietot nedrīkst !!!"),
                                           QStringLiteral("Pārvietot zem sava apakšzara nedrīkst !!!")}));
    klerks.clearShown();
    // a fair move, asked first
    klerks.answer(ui::Yes);
    // The answer is laid ready before the drag, because the question is put while this call runs.
    w->TreeView1EndDrag(mezgls(dzerieni), mezgls(siers));
    EXPECT_EQ(skaitlis("SELECT ISPARENT FROM N_PRGRUP WHERE ISN = :I", {{"I", dzerieni}}), siers);
    // The node has moved in the tree as well as in the table.
    EXPECT_EQ(mezgls(dzerieni)->parent(), mezgls(siers));
    // back to the first level from the tree's menu
    w->TreeView1->setCurrentItem(mezgls(dzerieni));
    klerks.answer(ui::Yes);
    // The move is made through the menu action, which works on the current node.
    w->Prvietotdotogrupuuzpirmolmeni1->trigger();
    EXPECT_EQ(skaitlis("SELECT ISPARENT FROM N_PRGRUP WHERE ISN = :I", {{"I", dzerieni}}), 0);
    EXPECT_EQ(w->TreeView1->topLevelItem(0), mezgls(dzerieni));
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Pārvietošana notikusi"));
    // a group that goods use: the database's refusal on a second line, the node stays
    w->TreeView1->setCurrentItem(mezgls(siers));
    klerks.clearShown();
    klerks.answer(ui::Yes);
    testlib::Window l = klerks.on(w);
    l.press("btDzest");
    // The first message is the question and the second the refusal, which is indexed below.
    ASSERT_EQ(klerks.shown().size(), 2);
    // Only the beginning is compared; the text of the database follows after the line break.
    EXPECT_TRUE(klerks.shown()[1].startsWith(
        QStringLiteral("Dzēšana netiks izdarīta, atrasti dati saistītajās tabulās (datu bāzēs) !!!\n")));
    EXPECT_NE(mezgls(siers), nullptr);
    w->close();

    // a user who may only look: every write grey, the move to the first level too; reached in a state
    // left stale it is refused by name before its question
    d.LietotajaVards = QStringLiteral("SKATITAJS");
    // The rights are changed while the window is closed, and the next showing applies them to the
    // commands.
    d.LietotajaTiesibas = QStringLiteral("!2_TFFF");
    testlib::showAndSettle(w);
    EXPECT_EQ(testlib::disabledCommands(w),
              QStringList({QStringLiteral("Jauns"), QStringLiteral("Jauns zem tekošā"),
                           QStringLiteral("Labot"), QStringLiteral("Dzēst")}));
    EXPECT_FALSE(w->Prvietotdotogrupuuzpirmolmeni1->isEnabled());
    klerks.clearShown();
    // Calls the handler directly, past the greyed action. No answer is laid ready, and the list
    // below proves that no question came before the refusal.
    w->Prvietotdotogrupuuzpirmolmeni1Click();
    EXPECT_EQ(klerks.shown(), QStringList({QStringLiteral("Jums nav tiesības pārvietot preču grupas !!!")}));
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

TEST_F(PrGrupasTest, NewGroupCardSavesWithManagersAndCascades) {
    for (int k : {2, 12})
        izpildit("INSERT INTO N_AGENTS (ISN, GNOS) VALUES (:K, 'Anna')", {{"K", k}});
    commit();
    Tn_prgrupSar* w = GetN_prgrupSar(nullptr, d);
    testlib::showAndSettle(w);
    // "Jauns" then "Aizvērt": the group stays with its default name and one "J" row
    klerks.inDialog([](testlib::Window& k) { k.press("btClose"); });
    // The card is modal, so this press returns only when the steps handed over above have closed
    // it.
    klerks.on(w).press("btNew");
    // The row is written as soon as the button is pressed, before the card opens, so closing the
    // card without saving leaves it.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_PRGRUP WHERE GNOS = 'Jauna preču grupa' AND ISPARENT = 0"), 1);
    EXPECT_EQ(logRindas("J"), 1);

    // the card of Pārtika: name, the second Anna, the web flag cascaded to both levels below
    w->IezimetMezgluPecISN(partika);
    klerks.inDialog([&](testlib::Window& k) {
        EXPECT_EQ(testlib::clippedTexts(k.widget()), QStringList());
        // an administrator may do all; no picture to show large yet
        EXPECT_EQ(testlib::disabledCommands(k.widget()), QStringList({"Attēls MAX"}));
        // the kit cannot type Latvian letters: the name is set directly
        k.widget()->findChild<QLineEdit*>("GNOS")->setText(QStringLiteral("Pārtika un dzērieni"));
        auto* m = k.widget()->findChild<QListWidget*>("chkManager");
        // The loop would pass over an empty list without a word, so the size is checked first.
        ASSERT_GE(m->count(), 2); // the two of one name, and the schema's own agent
        // Both agents are called Anna, so the row is picked by its key.
        for (int i = 0; i < m->count(); ++i)
            if (m->item(i)->data(Qt::UserRole).toInt() == 12) m->item(i)->setCheckState(Qt::Checked);
        k.widget()->findChild<QCheckBox*>("WEB_NESUTIT")->setChecked(true);
        k.press("btSave");
    });
    // The question about the groups below comes after the save, so its answer has to be ready
    // before the card is opened.
    klerks.answer(ui::Yes);
    klerks.on(w).press("btEdit");
    EXPECT_EQ(teksts("SELECT MANAGER FROM N_PRGRUP WHERE ISN = :I", {{"I", partika}}), QStringLiteral("12,"));
    EXPECT_EQ(teksts("SELECT GNOS FROM N_PRGRUP WHERE ISN = :I", {{"I", partika}}),
              QStringLiteral("Pārtika un dzērieni"));
    // The tree shows the new name without being loaded again.
    EXPECT_EQ(w->TreeView1->currentItem()->text(0), QStringLiteral("Pārtika un dzērieni"));
    EXPECT_EQ(
        teksts("SELECT LIST(WEB_NESUTIT) FROM N_PRGRUP WHERE ISN IN (:A, :B)", {{"A", piens}, {"B", siers}}),
        QStringLiteral("T,T"));
    EXPECT_EQ(logRindas("L"), 3); // the card's own row and one per group below
    EXPECT_EQ(klerks.shown().last(),
              QStringLiteral("Vai mainīt pazīmi 'Nesūtīt uz E-Veikalu' arī visiem apakšzariem ?"));

    // "Grupu koks" rewrites the name as its path
    w->IezimetMezgluPecISN(siers);
    // The top of the path is already the name saved a moment ago, so the parents are read as they
    // are now stored.
    klerks.inDialog([](testlib::Window& k) {
        k.press("btAddTree");
        // The button changes only the field; the name reaches the table with the save that
        // follows.
        EXPECT_EQ(k.text("GNOS"), QStringLiteral("Pārtika un dzērieni~Piena produkti~Siers"));
        k.press("btSave");
    });
    klerks.on(w).press("btEdit");
    EXPECT_EQ(teksts("SELECT GNOS FROM N_PRGRUP WHERE ISN = :I", {{"I", siers}}),
              QStringLiteral("Pārtika un dzērieni~Piena produkti~Siers"));
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

// The card's pictures, colour, radio groups and lists, worked as a clerk; the obligatory fields
// copied to another group through the buffer.
TEST_F(PrGrupasTest, GroupCardPicturesColourChoicesAndLists) {
    saraksti();
    // The dictionary is read from this database, the test library itself, where saraksti has just
    // created its table.
    d.BrevnikDatuBaze = tdb.path();
    d.AtskaisuKatalogs.clear();
    const QString png = attels("PNG", Qt::red);
    // The two pictures have different formats, so the stored bytes show which of them went into
    // which column.
    const QString jpeg = attels("JPEG", Qt::blue);
    Tn_prgrupSar* w = GetN_prgrupSar(nullptr, d);
    testlib::showAndSettle(w);
    w->IezimetMezgluPecISN(siers);
    klerks.inDialog([&](testlib::Window& k) {
        auto* karte = static_cast<Tn_prgrup*>(k.widget());
        // Each page is made current before its texts are measured.
        for (int i = 0; i < karte->Lapas->count(); ++i) {
            karte->Lapas->setCurrentIndex(i);
            EXPECT_EQ(testlib::clippedTexts(karte), QStringList()) << i;
        }
        karte->Lapas->setCurrentIndex(0);
        // nothing to show large and no line to delete yet
        EXPECT_EQ(testlib::disabledCommands(karte), QStringList({"Attēls MAX"}));
        // The file is chosen ahead, because the click opens the file dialog and waits for it.
        klerks.chooseFile(png);
        QTest::mouseClick(karte->Image1, Qt::LeftButton);
        klerks.chooseFile(jpeg);
        QTest::mouseClick(karte->Image2, Qt::LeftButton);
        EXPECT_FALSE(karte->Image1->pixmap().isNull());
        EXPECT_FALSE(karte->Image2->pixmap().isNull());
        k.select("cbKrasa", QStringLiteral("Zaļa"));
        // the kit's press misses a wide radio button: clicked directly
        karte->rgWebIzskats->findChildren<QRadioButton*>()[3]->click();
        karte->rgEquinox->findChildren<QRadioButton*>()[1]->click();

        karte->Lapas->setCurrentIndex(1);
        EXPECT_EQ(testlib::disabledCommands(karte), QStringList({"Dzēst"})); // no line to delete yet
        // Pressed with no amount typed in, this must give the first of the three refusals and add
        // no line.
        k.press("btAddMaxAtlikums");
        // Two entries read "Veikals", so the department is set by its key.
        karte->cbMaxNodala->setCurrentIndex(karte->cbMaxNodala->findData(502));
        k.type("edMaxSumma", "1500");
        k.press("btAddMaxAtlikums");
        karte->cbMaxNodala->setCurrentIndex(karte->cbMaxNodala->findData(501));
        // The amount typed before is still in the field and serves for the second department too.
        k.press("btAddMaxAtlikums");
        EXPECT_EQ(karte->lstMaxAtlikumi->count(), 2);
        // The second line, that of 501, is deleted, so the stored text below holds 502 alone.
        karte->lstMaxAtlikumi->setCurrentRow(1);
        k.press("btDelMaxAtlik");

        karte->Lapas->setCurrentIndex(3);
        EXPECT_EQ(karte->cbMinNodala->findData(503), -1); // no storage places
        // Again too early: without a percent this is the second refusal.
        k.press("btAddMinimumi");
        k.type("edMinProcents", "7.5");
        karte->cbMinNodala->setCurrentIndex(karte->cbMinNodala->findData(502));
        karte->cbMinKlients->setCurrentIndex(karte->cbMinKlients->findData(7021));
        k.press("btAddMinimumi");
        // The same department and supplier a second time are refused. The next supplier is then
        // accepted, although its key 702 is the beginning of 7021.
        k.press("btAddMinimumi");
        karte->cbMinKlients->setCurrentIndex(karte->cbMinKlients->findData(702));
        k.press("btAddMinimumi");
        // Two fields, the heading and two attributes; row 1, ticked next, is the weight.
        ASSERT_EQ(karte->chkObligatieLauki->count(), 5);
        karte->chkObligatieLauki->item(1)->setCheckState(Qt::Checked);
        k.press("btIeliktAtmina");
        // There are pictures and lines by now, so each command has something to work on.
        EXPECT_EQ(testlib::disabledCommands(karte), QStringList());
        k.press("btSave");
    });
    klerks.on(w).press("btEdit");
    // The refusals are collected over the whole visit to the card and compared in order, so an
    // unexpected message fails here too.
    EXPECT_EQ(klerks.shown(), QStringList({"Nav ievadīta summa !!!", "Nav ievadīts uzcenojuma procents !!!",
                                           "Šādam klientam jau pievienots minimālais uzcenojums !!!"}));
    // A PNG file has its name in the first bytes and a JPEG begins with FF D8, so each picture
    // sits in its own column in the format of its file.
    EXPECT_TRUE(baiti("BILDE", siers).startsWith("\x89PNG"));
    EXPECT_TRUE(baiti("BILDESMALL", siers).startsWith("\xFF\xD8"));
    EXPECT_EQ(skaitlis("SELECT COLOR FROM N_PRGRUP WHERE ISN = :G", {{"G", siers}}), 0x008000);
    EXPECT_EQ(skaitlis("SELECT WEB_IZSKATS FROM N_PRGRUP WHERE ISN = :G", {{"G", siers}}), 101);
    EXPECT_EQ(skaitlis("SELECT EQUINOXPROCESSINGTYPE FROM N_PRGRUP WHERE ISN = :G", {{"G", siers}}), 1);
    // NULL is turned into -1, which keeps an unset value apart from a stored 0.
    EXPECT_EQ(teksts("SELECT COALESCE(SORTIM_PAS_PROGN, -1) FROM N_PRGRUP WHERE ISN = :G", {{"G", siers}}),
              "-1"); // a group left unchosen stays as stored
    // The typed 1500 is stored with two decimals, and the bar closes the entry.
    EXPECT_EQ(teksts("SELECT MAX_ATLIKUMS FROM N_PRGRUP WHERE ISN = :G", {{"G", siers}}),
              QStringLiteral("502,1500.00|"));
    EXPECT_EQ(teksts("SELECT MIN_UZCEN FROM N_PRGRUP WHERE ISN = :G", {{"G", siers}}),
              QStringLiteral("|502,7021,  7.50||502,702,  7.50|"));
    EXPECT_EQ(teksts("SELECT PRECOBLIGLAUKI FROM N_PRGRUP WHERE ISN = :G", {{"G", siers}}),
              QStringLiteral("|N_KLPREC.SVARS|"));

    // shown again: the colour, choices and lists as stored; the picture large, then deleted
    QStringList atverti;
    // Opening a file is replaced by a note of its path, so no outside program starts during the
    // test.
    proc::setOpenFile([&](const QString& p) {
        atverti << p;
        return true;
    });
    const QString liels =
        QDir(DokumentuIzvade::Katalogs()).filePath(QStringLiteral("BILDE_%1.JPG").arg(siers));
    klerks.inDialog([&](testlib::Window& k) {
        auto* karte = static_cast<Tn_prgrup*>(k.widget());
        EXPECT_EQ(k.text("cbKrasa"), QStringLiteral("Zaļa"));
        EXPECT_EQ(karte->rgWebIzskats->itemIndex(), 3);
        EXPECT_EQ(karte->lstMinUzcen->count(), 2);
        EXPECT_EQ(karte->lstMaxAtlikumi->item(0)->text(),
                  QStringLiteral("Veikals") + QString(28, ' ') + "|   1500.00");
        k.press("btAttMAX");
        // The file is read back as an image: 8 pixels wide, as it was drawn.
        EXPECT_EQ(QImage(liels).width(), 8);
        karte->Image1->findChild<QAction*>("DzstLogo1")->trigger();
        EXPECT_TRUE(karte->Image1->pixmap().isNull());
        // With the picture gone there is nothing left to show large, so the button goes grey again
        // at once.
        EXPECT_FALSE(karte->btAttMAX->isEnabled());
        k.press("btSave");
    });
    klerks.on(w).press("btEdit");
    QFile::remove(liels);
    // The function holds a reference to the local list, so it is taken out before that list goes
    // out of scope.
    proc::setOpenFile({});
    EXPECT_EQ(atverti, QStringList{liels});
    EXPECT_TRUE(baiti("BILDE", siers).isEmpty());
    // Deleting the large picture must not touch the small one.
    EXPECT_TRUE(baiti("BILDESMALL", siers).startsWith("\xFF\xD8"));

    // the buffer onto another group
    w->IezimetMezgluPecISN(dzerieni);
    klerks.inDialog([&](testlib::Window& k) {
        static_cast<Tn_prgrup*>(k.widget())->Lapas->setCurrentIndex(3);
        // The buffer was filled in an earlier visit to the card of another group, so it has to
        // outlive that card.
        k.press("btCopyNoAtminas");
        EXPECT_EQ(static_cast<Tn_prgrup*>(k.widget())->chkObligatieLauki->item(1)->checkState(), Qt::Checked);
        k.press("btSave");
    });
    klerks.on(w).press("btEdit");
    EXPECT_EQ(teksts("SELECT PRECOBLIGLAUKI FROM N_PRGRUP WHERE ISN = :G", {{"G", dzerieni}}),
              QStringLiteral("|N_KLPREC.SVARS|"));
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

// The dictionary out of reach: a stored choice is kept and said so, none stored says nothing; a
// user without the minimum-markup right cannot add or delete them.
TEST_F(PrGrupasTest, GroupCardWithoutDictionaryOrMarkupRight) {
    // The path names a file that does not exist, so reading the dictionary fails.
    d.BrevnikDatuBaze = tmp.file(QStringLiteral("nav.fdb"));
    izpildit(
        "UPDATE N_PRGRUP SET PRECOBLIGLAUKI = '|N_KLPREC.SVARS|', MIN_UZCEN = '|1,0,  5.00|' WHERE ISN = :G",
        {{"G", siers}});
    commit();
    d.LietotajaVards = QStringLiteral("PARDEVEJS");
    d.LietotajaTiesibas = QStringLiteral("!2_TTTT");
    Tn_prgrupSar* w = GetN_prgrupSar(nullptr, d);
    testlib::showAndSettle(w);
    // The first group has a stored choice to lose and the second has none; only the first may
    // bring a message.
    for (int grupa : {siers, piens}) {
        klerks.clearShown();
        w->IezimetMezgluPecISN(grupa);
        klerks.inDialog([&](testlib::Window& k) {
            auto* karte = static_cast<Tn_prgrup*>(k.widget());
            EXPECT_EQ(karte->chkObligatieLauki->count(), 0);
            karte->Lapas->setCurrentIndex(3);
            // The markup buttons are grey although the card itself may be saved.
            EXPECT_FALSE(karte->btAddMinimumi->isEnabled());
            EXPECT_FALSE(karte->btDelMinimumi->isEnabled());
            EXPECT_FALSE(karte->btAizliegtieLietot->isEnabled());
            k.press("btSave");
        });
        klerks.on(w).press("btEdit");
        EXPECT_EQ(klerks.shown(), grupa == siers
                                      ? QStringList{"Preču obligātie lauki netiks saglabāti, kļūda "
                                                    "pie datu ielasīšanas !!!"}
                                      : QStringList());
    }
    // The list was empty on the card, and saving that as it stood would have wiped the choice.
    EXPECT_EQ(teksts("SELECT PRECOBLIGLAUKI FROM N_PRGRUP WHERE ISN = :G", {{"G", siers}}),
              QStringLiteral("|N_KLPREC.SVARS|"));
    // The stored markup comes through the save unchanged, though this user may not edit it.
    EXPECT_EQ(teksts("SELECT MIN_UZCEN FROM N_PRGRUP WHERE ISN = :G", {{"G", siers}}),
              QStringLiteral("|1,0,  5.00|"));
    // The dash stands for NULL, so this group did not get even an empty text written.
    EXPECT_EQ(teksts("SELECT COALESCE(PRECOBLIGLAUKI, '-') FROM N_PRGRUP WHERE ISN = :G", {{"G", piens}}),
              QStringLiteral("-"));
}

} // namespace
