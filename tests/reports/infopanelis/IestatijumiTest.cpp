#include "platform/chart/Chart.h"
#include "platform/registry/RegKey.h"
#include "reports/infopanelis/InfopanelisDati.h"
#include "reports/infopanelis/InfopanelisForm.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/WindowDriver.h"
#include "tests/testlib/ZovadeDb.h"
#include <QSplitter>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class IestatijumuTests : public ::testing::Test {
protected:
    void SetUp() override {
        reg::setFile(tmp.file(QStringLiteral("reg.ini")));
        testlib::useTestFont();
    }
    testlib::TempDir tmp;
};

TEST_F(IestatijumuTests, RowAndTileRules) {
    struct Gadijums {
        int k1, k2, k3;
        bool redzama, otra, tresa, pilna;
    };
    const Gadijums gadijumi[] = {
        {-1, -1, -1, true, false, false, false}, // first use: the first tile alone, not filling the row
        {0, 0, 0, false, false, false, true},    // nothing to build: the row goes
        {1, 0, 0, true, false, false, true},     // the first tile fills its row
        {0, 5, 0, true, true, false, false},     // a first tile of "Neveidot" stays, unbuilt
        {1, -1, 0, true, false, false, false},   {2, 3, 4, true, true, true, false},
    };
    for (const Gadijums& g : gadijumi) {
        const RindasIzkartojums r = Izkartojums(g.k1, g.k2, g.k3);
        EXPECT_EQ(r.redzama, g.redzama) << g.k1 << g.k2 << g.k3;
        EXPECT_EQ(r.otra, g.otra) << g.k1 << g.k2 << g.k3;
        EXPECT_EQ(r.tresa, g.tresa) << g.k1 << g.k2 << g.k3;
        EXPECT_EQ(r.pirmaPilna, g.pilna) << g.k1 << g.k2 << g.k3;
    }
}

TEST_F(IestatijumuTests, SettingsRoundTripFirstUseRowOneDefaultsAndADamagedValue) {
    const QDate sodien(2026, 3, 17);
    Flizes f = LasitFlizes(sodien);
    for (const FlizesIestatijumi& x : f)
        EXPECT_EQ(x.veids, -1);
    EXPECT_EQ(f[0].no, QDate(2026, 3, 1));
    EXPECT_EQ(f[2].lidz, QDate(2026, 4, 1));
    EXPECT_EQ(f[4].no, QDate(2026, 3, 1)); // every tile on the current month

    f[4].veids = 7;
    f[4].forma = 3;
    f[4].no = QDate(2025, 1, 1);
    f[4].lidz = QDate(2025, 12, 31);
    f[4].katruSava = true;
    f[4].krasa = QColor(1, 2, 3);
    f[4].filtrsHeader = QStringLiteral(" AND O_PAVOUT.ISNODALA=5 ");
    f[4].filtrsHeaderCaption = QStringLiteral(" Nodaļa(s) :Rīga");
    RakstitFlizes(f);
    {
        reg::RegKey r;
        ASSERT_TRUE(r.openKey(InfoAtslega(), false));
        EXPECT_EQ(r.readInteger(QStringLiteral("Color_2_2")), 1 + 2 * 256 + 3 * 65536);
    }
    const Flizes g = LasitFlizes(sodien);
    EXPECT_EQ(g[4].veids, 7);
    EXPECT_EQ(g[4].forma, 3);
    EXPECT_EQ(g[4].no, QDate(2025, 1, 1));
    EXPECT_EQ(g[4].lidz, QDate(2025, 12, 31));
    EXPECT_TRUE(g[4].katruSava);
    EXPECT_EQ(g[4].krasa, QColor(1, 2, 3));
    EXPECT_EQ(g[4].filtrsHeader, f[4].filtrsHeader);
    EXPECT_EQ(g[4].filtrsHeaderCaption, f[4].filtrsHeaderCaption);
    EXPECT_EQ(g[0].veids, -1);

    // row 1 stored as "Neveidot atskaiti" comes back as net sales by months, weeks and days
    f[0].veids = f[1].veids = f[2].veids = 0;
    RakstitFlizes(f);
    const Flizes h = LasitFlizes(sodien);
    EXPECT_EQ((std::vector<int>{h[0].veids, h[1].veids, h[2].veids}), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ((std::vector<int>{h[0].forma, h[1].forma, h[2].forma}), (std::vector<int>{0, 1, 2}));

    // a shape stored as text ends the reading there: the kinds stay read, the rest are defaults
    {
        reg::RegKey r;
        ASSERT_TRUE(r.openKey(InfoAtslega(), true));
        r.writeString(QStringLiteral("Forma_1_3"), QStringLiteral("divi"));
    }
    const Flizes d = LasitFlizes(sodien);
    EXPECT_EQ(d[4].veids, 7);
    EXPECT_EQ(d[1].forma, 1); // read before the damaged value
    EXPECT_EQ(d[4].forma, 0); // after it: the default
    EXPECT_EQ(d[4].no, QDate(2026, 3, 1));
    EXPECT_TRUE(d[4].filtrsHeader.isEmpty());

    // the dialog's conditions written in the filter form, and read back the same
    db::Condition c;
    c.add(QStringLiteral("O_PAVOUT.ISNODALA"), db::Op::In, {db::Value(qint64(3)), db::Value(qint64(4))});
    EXPECT_EQ(FiltraTeksts(c), QStringLiteral(" AND O_PAVOUT.ISNODALA IN(3,4) "));
    EXPECT_FALSE(GalvasFiltrs(FiltraTeksts(c)).isEmpty());
    db::Condition a;
    a.add(QStringLiteral("O_PAVOUT.ISAGENTS"), db::Op::NotEqual, {db::Value(qint64(9))});
    EXPECT_EQ(FiltraTeksts(a), QStringLiteral(" AND O_PAVOUT.ISAGENTS!=9 "));
}

// The window over stored kinds: rows 2 and 3 of "Neveidot atskaiti" hidden, the first tile built and
// filling its row, the timer following the check box; its sizes kept when it goes.
TEST_F(IestatijumuTests, TheWindowHidesEmptyRowsBuildsItsTilesAndKeepsItsSizes) {
    testlib::ZovadeDb z;
    Flizes f = LasitFlizes(QDate(2026, 1, 31));
    for (FlizesIestatijumi& x : f)
        x.veids = 0;
    f[0].veids = 4;
    f[0].no = QDate(2020, 1, 1);
    f[0].lidz = QDate(2030, 1, 1);
    RakstitFlizes(f);
    testlib::WindowDriver klerks;
    auto w = std::make_unique<TDashBoard>(nullptr, z.dati);
    testlib::showAndSettle(w.get());
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_FALSE(w->findChild<QSplitter*>(QStringLiteral("pnlRinda_2"))->isVisible());
    EXPECT_FALSE(w->findChild<QSplitter*>(QStringLiteral("pnlRinda_3"))->isVisible());
    EXPECT_FALSE(w->grafiks(1)->isVisible());
    EXPECT_EQ(w->grafiks(0)->model().title.value(0),
              QStringLiteral("Realizācijas summa bez PVN par nodaļām"));
    EXPECT_EQ(testlib::clippedTexts(w.get()), QStringList());

    testlib::Window k = klerks.on(w.get());
    EXPECT_FALSE(w->taimeris()->isActive());
    k.tick(QStringLiteral("chkAtjaunot"), true);
    EXPECT_TRUE(w->taimeris()->isActive());
    EXPECT_EQ(w->taimeris()->interval(), 300000);
    k.press(QStringLiteral("btRefresh"));
    EXPECT_EQ(klerks.shown(), QStringList());
    w->resize(1000, 700);
    w.reset();
    const InfoIzmeri iz = LasitIzmerus();
    EXPECT_EQ(iz.width, 1000);
    EXPECT_TRUE(iz.atjaunot);
}

} // namespace
