/*
 * Checks how the goods card's layout text controls which pages are shown and where input controls
 * sit. The plain test feeds the text straight to the parsing functions, while the fixture tests
 * build a real Tn_klprec window over a test database. A layout meant for the window's opening
 * state has to be stored with skats() before the window is created. Later changes go through
 * ZovadeKartesSkats and a repeated PielietotSkatuIestatijumus().
 */
#include "Klasifikatori/preces/PrecesKartesSkats.h"
#include "Klasifikatori/preces/PrecesForm.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include "tests/testlib/WindowDriver.h"
#include "tests/testlib/ZovadeDb.h"
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(KartesSkats, RecordsAndPageFlags) {
    // The PAGE record carries page switches and yields no element, so three elements are expected.
    // GNOS_ and GNOS differ by one character and must stay separate names.
    const QString t = "|PAGE:tabDati=ON:tabUserView=ON:tabCenas=OFF:tabWeb=OFF"
                      "|GNOS_:Height=17:Width=80:Left=-5:Top=8||GNOS:Height=x:Width=200:Left=90:Top=8|"
                      "|NEWIEPCENA:Height=21:Width=60:Left=10:Top=40|";
    const auto e = KartesSkataElementi(t);
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].vards, "GNOS_");
    EXPECT_EQ(e[0].kreisi, -5);
    EXPECT_EQ(e[1].vards, "GNOS");
    EXPECT_FALSE(e[1].augstums.has_value()); // not a number: that property alone is skipped
    EXPECT_EQ(e[1].platums, 200);
    EXPECT_EQ(e[2].augsa, 40);
    EXPECT_TRUE(KartesSkataElementi("").empty());

    // With the empty text tabDati is shown and tabUserView is hidden. A page that a non-empty text
    // does not mention, here tabSpecCenas, is shown as well.
    struct {
        QString skats, lapa;
        bool redzama;
    } const gadijumi[] = {
        {"", "tabDati", true},
        {"", "tabUserView", false},
        {t, "tabUserView", true},
        {t, "tabCenas", false},
        {t, "tabWeb", false},
        {t, "tabSpecCenas", true},
        {"|PAGE:tabDati=OFF", "tabDati", false},
    };
    for (const auto& g : gadijumi)
        EXPECT_EQ(KartesLapaRedzama(g.skats, g.lapa), g.redzama)
            << g.skats.toStdString() << " " << g.lapa.toStdString();
}

class KartesSkatsLogs : public ::testing::Test {
protected:
    void SetUp() override {
        reg::setFile(mape.filePath("reg.ini"));
        testlib::useTestFont();
    }
    void TearDown() override { delete logs; }
    // Has no WHERE, so it sets the layout in each N_ISI2 row, and commits so that other
    // connections can read it.
    void skats(const QString& t) {
        db::Query q(db.conn(), "UPDATE N_ISI2 SET N_KLPRECVIEW = :V");
        q.setParam(u"V", t);
        q.exec();
        db.conn().shared().commitRetaining();
    }
    // Looks the page up by object name. An unknown name gives index -1, which Qt reports as not
    // visible, so a misspelled name reads as hidden.
    bool redzama(const char* lapa) {
        return logs->Lappuses->isTabVisible(logs->Lappuses->indexOf(logs->findChild<QWidget*>(lapa)));
    }
    QTemporaryDir mape;
    testlib::ZovadeDb db;
    // Created by each test after its data is ready; TearDown deletes it while the database member
    // still exists.
    Tn_klprec* logs = nullptr;
};

TEST_F(KartesSkatsLogs, EmptyLayoutHidesOnlyTheUserView) {
    skats("");
    logs = new Tn_klprec(nullptr, db.dati);
    EXPECT_FALSE(redzama("tabUserView"));
    for (const char* l : {"tabDati", "tabCenas", "tabSpecCenas", "tabPapildusGrupas", "tabKomplekti"})
        EXPECT_TRUE(redzama(l)) << l;
    EXPECT_TRUE(logs->tabUserView->findChildren<QWidget*>().isEmpty());
}

TEST_F(KartesSkatsLogs, ControlsMoveOntoTheUserViewAndBackTwiceTheSame) {
    // NAV_TADA must add no line edit to the page, which the count of 2 further down confirms.
    skats("|PAGE:tabDati=ON:tabUserView=ON:tabCenas=OFF:tabSpecCenas=OFF"
          "|GNOS:Height=22:Width=200:Left=-4:Top=8||NEWIEPCENA:Height=21:Width=60:Left=10:Top=40|"
          "|NAV_TADA:Height=1:Width=1:Left=1:Top=1|");
    logs = new Tn_klprec(nullptr, db.dati);
    testlib::showAndSettle(logs);
    EXPECT_TRUE(redzama("tabUserView"));
    EXPECT_FALSE(redzama("tabCenas"));
    EXPECT_FALSE(redzama("tabSpecCenas"));
    QLineEdit* gnos = logs->KartesLauki.value("GNOS");
    QLineEdit* iep = logs->KartesLauki.value("NEWIEPCENA");
    const auto parbaudit = [&] {
        EXPECT_EQ(gnos->parentWidget(), logs->tabUserView);
        // QRect takes left, top, width, height, while the record lists Height, Width, Left, Top.
        EXPECT_EQ(gnos->geometry(), QRect(-4, 8, 200, 22));
        // out of its group box on the price page
        EXPECT_EQ(iep->parentWidget(), logs->tabUserView);
        EXPECT_EQ(iep->geometry(), QRect(10, 40, 60, 21));
    };
    parbaudit();
    // Applying the same layout again must neither shift the controls nor add copies of them.
    logs->PielietotSkatuIestatijumus();
    parbaudit();
    EXPECT_EQ(logs->tabUserView->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly).size(), 2);

    // a control no longer listed goes back to the built-in data page
    db.dati.ZovadeKartesSkats = "|PAGE:tabDati=ON:tabUserView=ON|GNOS:Height=22:Width=200:Left=0:Top=0|";
    // The new text also drops tabCenas=OFF, so that page becomes visible again.
    logs->PielietotSkatuIestatijumus();
    EXPECT_EQ(iep->parentWidget(), logs->tabDati);
    EXPECT_EQ(gnos->parentWidget(), logs->tabUserView);
    EXPECT_TRUE(redzama("tabCenas"));
}

TEST_F(KartesSkatsLogs, GroupTreePanelSnapsBackTo180) {
    logs = new Tn_klprec(nullptr, db.dati);
    logs->resize(1000, 600);
    testlib::showAndSettle(logs);
    // its buttons keep it wider anyway; let the drag go narrower to see the rule
    logs->pnlGroupTree->setMinimumWidth(1);
    logs->Sadalitajs->setSizes({60, 900});
    // If the panel were not below 180 here, the check after SplitterMoved() would prove nothing.
    ASSERT_LT(logs->pnlGroupTree->width(), 180);
    // Called directly because QSplitter::setSizes() does not emit the splitterMoved signal.
    logs->SplitterMoved();
    EXPECT_EQ(logs->Sadalitajs->sizes().value(0), 180);
}

} // namespace
