#include "Klasifikatori/preces/PrGrupaForm.h"
#include "Klasifikatori/preces/PrGrupasDati.h"
#include "Klasifikatori/preces/PrGrupuSarForm.h"
#include "platform/registry/RegKey.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/WindowDriver.h"
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// Pārtika > Piena produkti > Siers, and Dzērieni; goods in Siers.
class PrGrupasTest : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        reg::setFile(tmp.file(QStringLiteral("reg.ini")));
        testlib::useTestFont();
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
        if (QWidget* w = Getn_prgrupSar(nullptr)) delete w;
        BibliotekasVide::TearDown();
    }
    int grupa(const char* nos, int vecaks) {
        return ievietot("INSERT INTO N_PRGRUP (GNOS, ISPARENT) VALUES (:N, :P)",
                        {{"N", QString::fromUtf8(nos)}, {"P", vecaks}});
    }
    QString teksts(const char* sql, const db::Params& p = {}) {
        return db::scalarValue(c(), QString::fromUtf8(sql), p).toString();
    }
    int logRindas(const char* t, const char* tabula = "N_PRGRUP") {
        return int(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = :T AND BAZE = :B",
                            {{"T", QString::fromLatin1(t)}, {"B", QString::fromLatin1(tabula)}}));
    }
    testlib::TempDir tmp;
    testlib::WindowDriver klerks;
    int partika = 0, piens = 0, siers = 0, dzerieni = 0;
};

TEST_F(PrGrupasTest, PathNameTwiceFirstLevelAndACycle) {
    const QString cels = PrGrupasKokaNosaukums(c(), siers, QStringLiteral("Siers"));
    EXPECT_EQ(cels, QStringLiteral("Pārtika~Piena produkti~Siers"));
    EXPECT_EQ(PrGrupasKokaNosaukums(c(), siers, cels), cels); // pressed again: the same
    EXPECT_EQ(PrGrupasKokaNosaukums(c(), partika, QStringLiteral("Vecs~Pārtika")), QStringLiteral("Pārtika"));
    // a parent that already holds its own path ends the walk
    izpildit("UPDATE N_PRGRUP SET GNOS = 'Pārtika~Piena produkti' WHERE ISN = :I", {{"I", piens}});
    EXPECT_EQ(PrGrupasKokaNosaukums(c(), siers, QStringLiteral("Siers")),
              QStringLiteral("Pārtika~Piena produkti~Siers"));
    // a cycle written by SQL ends too
    izpildit("UPDATE N_PRGRUP SET ISPARENT = :S WHERE ISN = :P", {{"S", siers}, {"P", partika}});
    izpildit("UPDATE N_PRGRUP SET GNOS = 'Piena produkti' WHERE ISN = :I", {{"I", piens}});
    EXPECT_EQ(PrGrupasKokaNosaukums(c(), siers, QStringLiteral("Siers")),
              QStringLiteral("Pārtika~Piena produkti~Siers"));
}

TEST_F(PrGrupasTest, ManagersKeptByKeyAndRightsToSave) {
    EXPECT_EQ(MenedzeruTeksts({12, 30}), QStringLiteral("12,30,"));
    EXPECT_EQ(MenedzeruAtslegas(QStringLiteral("12,30,")), (std::set<int>{12, 30}));
    for (int k : {2, 12, 30, 112})
        izpildit("INSERT INTO N_AGENTS (ISN, GNOS) VALUES (:K, :N)", {{"K", k}, {"N", "Anna"}});
    izpildit("INSERT INTO N_AGENTS (ISN, GNOS, BLOKETS) VALUES (40, 'Bloķēts', 'T')");
    QStringList atz;
    for (const GrupasMenedzeris& m : GrupasMenedzeri(c(), QStringLiteral("12,30,")))
        atz << QStringLiteral("%1%2").arg(m.isn).arg(m.atzimets ? "+" : "");
    EXPECT_TRUE(atz.contains("12+") && atz.contains("30+") && atz.contains("2") && atz.contains("112"))
        << atz.join(' ').toStdString();
    EXPECT_FALSE(atz.join(' ').contains("40"));

    struct {
        bool labot, jaunu, tikko, var;
    } gadijumi[] = {{true, false, false, true},
                    {false, true, true, true},
                    {false, true, false, false},
                    {false, false, true, false}};
    for (const auto& g : gadijumi)
        EXPECT_EQ(GrupuDrikstSaglabat(g.labot, g.jaunu, g.tikko), g.var) << g.labot << g.jaunu << g.tikko;
}

TEST_F(PrGrupasTest, WebFlagCascadeOverTwoLevelsAndACycle) {
    const WebKaskade k = KaskadetWebNesutit(c(), partika, QStringLiteral("Pārtika"), QStringLiteral("T"));
    EXPECT_EQ(k.mainitas, 2);
    EXPECT_FALSE(k.cikls);
    EXPECT_EQ(
        teksts("SELECT LIST(WEB_NESUTIT) FROM N_PRGRUP WHERE ISN IN (:A, :B)", {{"A", piens}, {"B", siers}}),
        QStringLiteral("T,T"));
    EXPECT_EQ(teksts("SELECT WEB_NESUTIT FROM N_PRGRUP WHERE ISN = :A", {{"A", dzerieni}}), QString());
    EXPECT_EQ(
        skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE PIEZIMES = 'Maina WEB_NESUTIT=T' AND ISN_BAZE = :G",
                 {{"G", partika}}),
        2);
    EXPECT_TRUE(IrApaksgrupas(c(), partika));
    EXPECT_FALSE(IrApaksgrupas(c(), siers));
    // a cycle below: the walk stops and says so
    izpildit("UPDATE N_PRGRUP SET ISPARENT = :S WHERE ISN = :P", {{"S", siers}, {"P", partika}});
    const WebKaskade ciklam =
        KaskadetWebNesutit(c(), partika, QStringLiteral("Pārtika"), QStringLiteral("F"));
    EXPECT_TRUE(ciklam.cikls);
    EXPECT_EQ(ciklam.mainitas, 2);
}

TEST_F(PrGrupasTest, TreeMovesDeletesAndFirstLevelWithRights) {
    Tn_prgrupSar* w = GetN_prgrupSar(nullptr);
    testlib::showAndSettle(w);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    EXPECT_EQ(testlib::disabledCommands(w), QStringList());
    const auto mezgls = [w](int isn) -> QTreeWidgetItem* {
        for (QTreeWidgetItemIterator it(w->TreeView1); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toInt() == isn) return *it;
        return nullptr;
    };
    // onto itself, under its own descendant, and under a descendant through a cycle written by SQL
    w->TreeView1EndDrag(mezgls(partika), mezgls(partika));
    w->TreeView1EndDrag(mezgls(partika), mezgls(siers));
    izpildit("INSERT INTO N_PRGRUP (ISN, GNOS, ISPARENT) VALUES (901, 'C1', 902)");
    izpildit("INSERT INTO N_PRGRUP (ISN, GNOS, ISPARENT) VALUES (902, 'C2', 901)");
    commit();
    EXPECT_TRUE(KokaIrZemSava(c(), QStringLiteral("N_PRGRUP"), 901, dzerieni, true));
    EXPECT_FALSE(KokaIrZemSava(c(), QStringLiteral("N_PRGRUP"), 901, dzerieni));
    EXPECT_EQ(klerks.shown(), QStringList({QStringLiteral("Pašu zem sevis pārvietot nedrīkst !!!"),
                                           QStringLiteral("Pārvietot zem sava apakšzara nedrīkst !!!")}));
    klerks.clearShown();
    // a fair move, asked first
    klerks.answer(ui::Yes);
    w->TreeView1EndDrag(mezgls(dzerieni), mezgls(siers));
    EXPECT_EQ(skaitlis("SELECT ISPARENT FROM N_PRGRUP WHERE ISN = :I", {{"I", dzerieni}}), siers);
    EXPECT_EQ(mezgls(dzerieni)->parent(), mezgls(siers));
    // back to the first level from the tree's menu
    w->TreeView1->setCurrentItem(mezgls(dzerieni));
    klerks.answer(ui::Yes);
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
    ASSERT_EQ(klerks.shown().size(), 2);
    EXPECT_TRUE(klerks.shown()[1].startsWith(
        QStringLiteral("Dzēšana netiks izdarīta, atrasti dati saistītajās tabulās (datu bāzēs) !!!\n")));
    EXPECT_NE(mezgls(siers), nullptr);
    w->close();

    // a user who may only look: every write grey, a drag refused by name
    d.LietotajaVards = QStringLiteral("SKATITAJS");
    d.LietotajaTiesibas = QStringLiteral("!2_TFFF");
    testlib::showAndSettle(w);
    EXPECT_EQ(testlib::disabledCommands(w),
              QStringList({QStringLiteral("Jauns"), QStringLiteral("Jauns zem tekošā"),
                           QStringLiteral("Labot"), QStringLiteral("Dzēst")}));
    klerks.clearShown();
    w->Prvietotdotogrupuuzpirmolmeni1->trigger();
    EXPECT_EQ(klerks.shown(), QStringList({QStringLiteral("Jums nav tiesības pārvietot preču grupas !!!")}));
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

TEST_F(PrGrupasTest, NewGroupCardSavesWithManagersAndCascades) {
    for (int k : {2, 12})
        izpildit("INSERT INTO N_AGENTS (ISN, GNOS) VALUES (:K, 'Anna')", {{"K", k}});
    commit();
    Tn_prgrupSar* w = GetN_prgrupSar(nullptr);
    testlib::showAndSettle(w);
    // "Jauns" then "Aizvērt": the group stays with its default name and one "J" row
    klerks.inDialog([](testlib::Window& k) { k.press("btClose"); });
    klerks.on(w).press("btNew");
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_PRGRUP WHERE GNOS = 'Jauna preču grupa' AND ISPARENT = 0"), 1);
    EXPECT_EQ(logRindas("J"), 1);

    // the card of Pārtika: name, the second Anna, the web flag cascaded to both levels below
    w->IezimetMezgluPecISN(partika);
    klerks.inDialog([&](testlib::Window& k) {
        EXPECT_EQ(testlib::clippedTexts(k.widget()), QStringList());
        EXPECT_EQ(testlib::disabledCommands(k.widget()), QStringList()); // an administrator may do all
        // the kit cannot type Latvian letters: the name is set directly
        k.widget()->findChild<QLineEdit*>("GNOS")->setText(QStringLiteral("Pārtika un dzērieni"));
        auto* m = k.widget()->findChild<QListWidget*>("chkManager");
        ASSERT_GE(m->count(), 2); // the two of one name, and the schema's own agent
        for (int i = 0; i < m->count(); ++i)
            if (m->item(i)->data(Qt::UserRole).toInt() == 12) m->item(i)->setCheckState(Qt::Checked);
        k.widget()->findChild<QCheckBox*>("WEB_NESUTIT")->setChecked(true);
        k.press("btSave");
    });
    klerks.answer(ui::Yes);
    klerks.on(w).press("btEdit");
    EXPECT_EQ(teksts("SELECT MANAGER FROM N_PRGRUP WHERE ISN = :I", {{"I", partika}}), QStringLiteral("12,"));
    EXPECT_EQ(teksts("SELECT GNOS FROM N_PRGRUP WHERE ISN = :I", {{"I", partika}}),
              QStringLiteral("Pārtika un dzērieni"));
    EXPECT_EQ(w->TreeView1->currentItem()->text(0), QStringLiteral("Pārtika un dzērieni"));
    EXPECT_EQ(
        teksts("SELECT LIST(WEB_NESUTIT) FROM N_PRGRUP WHERE ISN IN (:A, :B)", {{"A", piens}, {"B", siers}}),
        QStringLiteral("T,T"));
    EXPECT_EQ(logRindas("L"), 3); // the card's own row and one per group below
    EXPECT_EQ(klerks.shown().last(),
              QStringLiteral("Vai mainīt pazīmi 'Nesūtīt uz E-Veikalu' arī visiem apakšzariem ?"));

    // "Grupu koks" rewrites the name as its path
    w->IezimetMezgluPecISN(siers);
    klerks.inDialog([](testlib::Window& k) {
        k.press("btAddTree");
        EXPECT_EQ(k.text("GNOS"), QStringLiteral("Pārtika un dzērieni~Piena produkti~Siers"));
        k.press("btSave");
    });
    klerks.on(w).press("btEdit");
    EXPECT_EQ(teksts("SELECT GNOS FROM N_PRGRUP WHERE ISN = :I", {{"I", siers}}),
              QStringLiteral("Pārtika un dzērieni~Piena produkti~Siers"));
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

} // namespace
