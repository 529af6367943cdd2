#include "tests/documents/atgriezsana/AtgrVide.h"

#include "documents/atgriezsana/AtgriezsanaForm.h"
#include "platform/ui/Actions.h"
#include "platform/ui/Grid.h"
#include "tests/testlib/WindowDriver.h"
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace {

class AtgrRinduLogs : public AtgrVide {
protected:
    void SetUp() override {
        AtgrVide::SetUp();
        testlib::useTestFont();
    }
    void TearDown() override {
        delete Atgriezsana;
        AtgrVide::TearDown();
    }
    // The register on the lines of its first return, as a clerk opens them.
    TAtgriezsana* rindas() {
        commit();
        TAtgriezsana* l = GetAtgriezsana(nullptr);
        testlib::showAndSettle(l);
        testlib::Window w = klerks.on(l);
        w.clickRow(0, "grdO_ATGPAV");
        l->PavadzimesPage->setCurrentWidget(l->Zovade);
        QApplication::processEvents();
        return l;
    }
    void iezimet(ui::Grid* g, int rinda) {
        const QRect r = g->visualRect(g->model()->index(rinda, 1));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ControlModifier, r.center());
    }
    double atlikums(int p) {
        commit();
        return skaitlis("SELECT COALESCE(SUM(ATLIKUMS), 0) FROM O_TEKATLIK WHERE ISPRECE = :P", {{"P", p}});
    }
    testlib::WindowDriver klerks;
};

TEST_F(AtgrRinduLogs, AClerkEntersChangesAndDeletesLines) {
    izpildit("UPDATE N_KLPREC SET NODOKLIS = 21, GNOS = 'Zīmulis' WHERE ISN = :P", {{"P", preceX}});
    const int h = atgr("11", QDate(2026, 3, 1));
    TAtgriezsana* l = rindas();
    testlib::Window w = klerks.on(l);
    EXPECT_EQ(testlib::clippedTexts(l), QStringList());
    EXPECT_EQ(w.text("shOtraCenaTXT"), "Pārdošanas cena bez PVN");
    // an empty return: only a new line can be started
    QStringList ieslegtas = testlib::enabledCommands(l);
    EXPECT_TRUE(ieslegtas.contains("Jauns"));
    for (const char* k : {"Labot", "Dzēst", "Saglabāt", "Skaits ir kastēs"})
        EXPECT_FALSE(ieslegtas.contains(k)) << k;

    w.press("BtNewPR");
    ieslegtas = testlib::enabledCommands(l);
    EXPECT_TRUE(ieslegtas.contains("Saglabāt"));
    EXPECT_TRUE(ieslegtas.contains("Skaits ir kastēs"));
    EXPECT_FALSE(ieslegtas.contains("Jauns"));
    // nothing chosen yet
    w.press("BtSavePR");
    EXPECT_EQ(klerks.shown().value(0), "Nav ievadīts zovade nosaukums !!!");
    w.type("EdArtikuls", "nav-tada");
    EXPECT_EQ(klerks.shown().value(1), "Šāds artikuls nav atrasts !!!");
    w.type("EdArtikuls", "x1");
    EXPECT_EQ(w.text("shPrece"), "Zīmulis");
    EXPECT_EQ(w.text("NODOKLIS"), "21");
    w.type("DAUDZUMS", "5").type("CenuIzvele", "10");
    w.press("BtSavePR");
    EXPECT_EQ(w.rows("grdO_ATGPRC"), 1);
    EXPECT_EQ(atlikums(preceX), -5);
    EXPECT_EQ(w.text("shKopa").trimmed(), "60.50");
    // entry goes on with a fresh line
    EXPECT_TRUE(testlib::enabledCommands(l).contains("Saglabāt"));
    EXPECT_EQ(w.text("EdArtikuls"), "");

    // the tab given up and back: the line is browsed, then changed
    l->PavadzimesPage->setCurrentWidget(l->Pavadzimes);
    l->PavadzimesPage->setCurrentWidget(l->Zovade);
    QApplication::processEvents();
    EXPECT_FALSE(testlib::enabledCommands(l).contains("Saglabāt"));
    w.clickRow(0, "grdO_ATGPRC");
    EXPECT_EQ(w.text("EdArtikuls"), "X1");
    w.press("BtEditPR").type("DAUDZUMS", "3").press("BtSavePR");
    EXPECT_EQ(atlikums(preceX), -3);
    EXPECT_EQ(skaitlis("SELECT DAUDZUMS FROM O_ATGPRC WHERE ISATGPAV = :H", {{"H", h}}), 3);

    // delete asks, then takes the marked line
    iezimet(l->grdO_ATGPRC, 0);
    klerks.answer(ui::Yes);
    w.press("BtDeletePR");
    EXPECT_EQ(w.rows("grdO_ATGPRC"), 0);
    EXPECT_EQ(atlikums(preceX), 0);
    EXPECT_EQ(testlib::clippedTexts(l), QStringList());
}

TEST_F(AtgrRinduLogs, BoxesTypedAsArticleTurnIntoUnitsOnce) {
    izpildit("UPDATE N_KLPREC SET EAN_KASTE = '4750000000017', SKKASTE = 12 WHERE ISN = :P", {{"P", preceY}});
    atgr("12", QDate(2026, 3, 1), 2, nodA, pircejs);
    TAtgriezsana* l = rindas();
    testlib::Window w = klerks.on(l);
    EXPECT_EQ(w.text("shOtraCenaTXT"), "Iepirkuma cena bez PVN");
    w.press("BtNewPR").type("EdArtikuls", "4750000000017").type("DAUDZUMS", "2");
    EXPECT_EQ(w.text("DAUDZUMS"), "24");
    // leaving the field again keeps it; the menu multiplies at each press; a new typed quantity converts
    w.enter("DAUDZUMS");
    EXPECT_EQ(w.text("DAUDZUMS"), "24");
    l->Komanda("Skaitsirkasts1")->trigger();
    EXPECT_EQ(w.text("DAUDZUMS"), "288");
    w.type("DAUDZUMS", "2");
    EXPECT_EQ(w.text("DAUDZUMS"), "24");
    w.type("CenuIzvele", "1").press("BtSavePR");
    EXPECT_EQ(atlikums(preceY), 24);
}

TEST_F(AtgrRinduLogs, ImeiListFromTheLinesPopup) {
    const int h = atgr("13", QDate(2026, 3, 1));
    rinda(h, preceY, 1);
    TAtgriezsana* l = rindas();
    testlib::Window w = klerks.on(l);
    QAction* saraksts = l->Komanda("SertifSaraksts");
    // a browsed line cannot be multiplied
    saraksts->trigger();
    EXPECT_EQ(klerks.shown().value(0), "Jābūt JAUNS režīmā !!!");
    w.press("BtNewPR");
    saraksts->trigger();
    EXPECT_EQ(klerks.shown().value(1), "Nav izvēlēta prece !!!");
    w.type("EdArtikuls", "X1").type("CenuIzvele", "100");
    // closed without saving: nothing added
    klerks.pressInDialog("Aizvērt");
    saraksts->trigger();
    EXPECT_EQ(w.rows("grdO_ATGPRC"), 1);
    // the offscreen platform does not give the window its activation back after a dialog
    QApplication::setActiveWindow(l);
    ASSERT_TRUE(QTest::qWaitForWindowActive(l, 2000));
    w.press("BtNewPR").type("EdArtikuls", "X1").type("CenuIzvele", "100");
    klerks.inDialog([](testlib::Window& d) {
        d.type("SarakstsMemo", "356938035643801", false);
        QWidget* memo = d.widget()->findChild<QWidget*>("SarakstsMemo");
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, "356938035643802");
        d.press("Saglabāt");
    });
    saraksts->trigger();
    EXPECT_EQ(w.rows("grdO_ATGPRC"), 3);
    EXPECT_EQ(atlikums(preceX), -2);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_SERTIF WHERE GNOS STARTING WITH '3569380356438'"), 2);
    EXPECT_FALSE(testlib::enabledCommands(l).contains("Saglabāt"));
}

TEST_F(AtgrRinduLogs, SplitOverTheSuppliersWaybills) {
    const int h = atgr("14", QDate(2026, 3, 1));
    izpildit("UPDATE O_ATGPAV SET KOPSUMMA = 100 WHERE ISN = :H", {{"H", h}});
    for (const auto& [nr, summa] : {std::pair{"R1", 30.0}, std::pair{"R2", 90.0}, std::pair{"R3", 10.0}})
        izpildit("INSERT INTO O_PAVADZ (ISKLIENT, ISNODALA, NR_PAVADZ, DAT_SANEM, KOPSUMMA, APMAKS_SUM, "
                 "NELEGALIZ) "
                 "VALUES (:K, :N, :NR, '01.02.2026', :S, 0, 'F')",
                 {{"K", piegadatajs}, {"N", nodA}, {"NR", QString::fromLatin1(nr)}, {"S", summa}});
    commit();
    TAtgriezsana* l = GetAtgriezsana(nullptr);
    testlib::showAndSettle(l);
    testlib::Window w = klerks.on(l);
    w.clickRow(0, "grdO_ATGPAV");
    l->PavadzimesPage->setCurrentWidget(l->SadPaPavadzimem);
    QApplication::processEvents();
    EXPECT_EQ(w.rows("grdAtgrNesadalits"), 3);
    EXPECT_EQ(w.text("shAtlikSumma"), "Atlikušā summa sadalīšanai :     100.00");
    iezimet(l->grdAtgrNesadalits, 0);
    iezimet(l->grdAtgrNesadalits, 1);
    EXPECT_EQ(w.text("shAtlasSumma"), "Atlasīts :     120.00");
    EXPECT_EQ(testlib::clippedTexts(l), QStringList());
    w.press("btSadalit");
    EXPECT_EQ(w.rows("grdAtgrSadalits"), 2);
    EXPECT_EQ(w.text("shAtlikSumma"), "Atlikušā summa sadalīšanai :       0.00");
    EXPECT_EQ(skaitlis("SELECT SUM(ATGPRECSUM) FROM O_PAVADZ"), 100);
    // "Tikai ar atlikumu" hides the waybill now fully taken
    w.tick("chkArAtlikumu", true);
    EXPECT_EQ(w.rows("grdAtgrNesadalits"), 2);
    iezimet(l->grdAtgrSadalits, 0);
    w.press("btDzestSadal");
    EXPECT_EQ(w.rows("grdAtgrSadalits"), 1);
    EXPECT_EQ(skaitlis("SELECT SUM(ATGPRECSUM) FROM O_PAVADZ"), 70);
}

} // namespace
