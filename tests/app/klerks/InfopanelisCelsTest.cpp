#include "KlerkaFixture.h"
#include "platform/chart/Chart.h"
#include "reports/infopanelis/InfopanelisForm.h"
#include <QComboBox>
#include <QToolButton>

// ADMIN on the demonstration firm opens the info panel from the menu: on first use every kind is
// unchosen, so the three rows show their first tile unbuilt. The first tile is set to net sales by
// months in the settings; on closing them it is built, and the tool button shows the same window.
TEST_F(KlerkaDiena, InfoPanelFromTheMenuAndOneTileSetUp) {
    DemoDiena();
    auto* w = Atvert<TDashBoard>({QStringLiteral("Dati"), QStringLiteral("Infopanelis")});
    ASSERT_TRUE(w);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    EXPECT_EQ(testlib::disabledCommands(w), QStringList());
    // an unchosen tile says where its kind is chosen
    EXPECT_EQ(w->grafiks(0)->model().title,
              QStringList({QStringLiteral("Grafiks nav izvēlēts (Iestatījumi)")}));
    EXPECT_TRUE(w->grafiks(0)->isVisible());
    EXPECT_FALSE(w->grafiks(1)->isVisible());
    EXPECT_TRUE(w->grafiks(3)->isVisible());

    QStringList kluditie;
    klerks.inDialog([&](testlib::Window& d) {
        kluditie = testlib::clippedTexts(d.widget());
        d.select(QStringLiteral("cmbVeids_1_1"), QStringLiteral("Realizācijas summa bez PVN mēnešu griezumā"));
        d.select(QStringLiteral("cmbVeids_1_2"), QStringLiteral("Realizācijas summa bez PVN par nodaļām"));
        d.press(QStringLiteral("BtClose"));
    });
    klerks.on(w).press(QStringLiteral("btSettings"));
    EXPECT_EQ(kluditie, QStringList());
    EXPECT_EQ(klerks.shown(), QStringList());
    const chart::Model& m = w->grafiks(0)->model();
    ASSERT_EQ(m.title.size(), 2);
    EXPECT_EQ(m.title[0], QStringLiteral("Realizācijas summa bez PVN mēnešu griezumā"));
    EXPECT_EQ(m.title[1], QStringLiteral("01.01.2026-01.02.2026"));
    ASSERT_FALSE(m.series[0].points.empty());
    EXPECT_EQ(m.series[0].points[0].label, QStringLiteral("1.26"));
    EXPECT_TRUE(w->grafiks(1)->isVisible());
    EXPECT_FALSE(w->grafiks(1)->model().series[0].points.empty());

    klerks.on(w).press(QStringLiteral("BtClose"));
    EXPECT_FALSE(w->isVisible());
    QToolButton* poga = forma->Poga("btInfoPanelis");
    ASSERT_TRUE(poga && poga->isEnabled());
    poga->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(DashBoard, w);
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}
