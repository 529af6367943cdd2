#include "KlerkaFixture.h"
#include "tests/testlib/KartibasPlans.h"
#include "common/logi/VirsrakstuKartosana.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/ui/Grid.h"
#include <QHeaderView>
#include <QTest>

namespace {

struct PlanuRegistrs {
    const char* logs; // the menu entry
    const char* grid; // the register's header grid
};

const PlanuRegistrs kPlanuRegistri[] = {
    {"Pārvietošana", "grdO_PARPAV"}, {"Saņemšana-Pavadzīmju reģistrācija", "grdO_PAVADZ"},
    {"Izrakstīšana", "grdO_PAVOUT"}, {"Atgriešana", "grdO_ATGPAV"},
    {"Pasūtījumi", "grdO_PASPAV"},   {"Apmaksa", "grdO_APMAKS"},
    {"Pārcenošana", "grdO_PARCPV"},  {"Inventarizācijas dati", "grdO_PRATL_PAV"},
};

// Clicks the title of the grid's column with the mouse, as the clerk reorders a register.
void KliksUzKolonnas(ui::Grid* g, int kolonna) {
    g->scrollTo(g->model()->index(0, kolonna));
    QHeaderView* h = g->horizontalHeader();
    QTest::mouseClick(
        h->viewport(), Qt::LeftButton, {},
        QPoint(h->sectionViewportPosition(kolonna) + h->sectionSize(kolonna) / 2, h->height() / 2));
    QApplication::processEvents();
}

class RegistruPlani : public KlerkaDiena, public ::testing::WithParamInterface<PlanuRegistrs> {};

// Every title of a register orders its list either through an index, both ways, so the first rows
// come without sorting the list, or it is a title that asks before it sorts a large list: the titles
// the register names as served by an index are exactly those whose plans sort nothing.
TEST_P(RegistruPlani, EveryTitleOrderWalksAnIndexOrAsks) {
    const PlanuRegistrs& r = GetParam();
    DemoDiena();
    QWidget* logs = Atvert({QStringLiteral("Dati"), QString::fromUtf8(r.logs)});
    ASSERT_TRUE(logs) << r.logs;
    auto* g = logs->findChild<ui::Grid*>(QString::fromLatin1(r.grid));
    ASSERT_TRUE(g && g->dataSet()) << r.grid;
    const QStringList indeksam = g->property("IndeksaKartibas").toStringList();
    ASSERT_FALSE(indeksam.isEmpty());
    // the order it opens in
    EXPECT_FALSE(SarakstaPlans(c(), g->dataSet()->selectSql()).contains(QLatin1String("SORT")))
        << SarakstaPlans(c(), g->dataSet()->selectSql()).toStdString();
    QStringList redzetie;
    for (int i = 0; i < g->model()->columnCount(); ++i) {
        if (g->isColumnHidden(i)) continue;
        const QString lauks = g->columnField(i);
        redzetie << lauks;
        QStringList sakartoti;
        for (int virziens = 0; virziens < 2; ++virziens) {
            KliksUzKolonnas(g, i);
            const QString plans = SarakstaPlans(c(), g->dataSet()->selectSql());
            if (plans.contains(QLatin1String("SORT"))) sakartoti << plans;
        }
        if (indeksam.contains(lauks))
            EXPECT_EQ(sakartoti, QStringList()) << lauks.toStdString() << " claims an index";
        else
            EXPECT_FALSE(sakartoti.isEmpty()) << lauks.toStdString() << " walks an index: name it";
    }
    for (const QString& lauks : indeksam)
        EXPECT_TRUE(redzetie.contains(lauks)) << lauks.toStdString() << " is no title of the register";
    EXPECT_EQ(klerks.shown(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Registri, RegistruPlani, ::testing::ValuesIn(kPlanuRegistri),
                         [](const ::testing::TestParamInfo<PlanuRegistrs>& i) {
                             return std::string(i.param.grid);
                         });

int KolonnaAr(ui::Grid* g, const QString& lauks) {
    for (int i = 0; i < g->columnCount(); ++i)
        if (g->columnField(i) == lauks) return i;
    return -1;
}

// Over a large list a title that sorts asks first, and "Nē" leaves the list as it was; a title an
// index serves asks nothing.
TEST_F(KlerkaDiena, SortingALargeListAsksFirst) {
    DemoDiena();
    c().executeImmediate(
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN INSERT INTO "
                       "O_PARPAV (NR_PAVADZ, DATUMS, ISNODALANO, ISNODALAUZ, NELEGALIZ) VALUES ('P' || :I, "
                       "CAST('31.01.2026' AS TIMESTAMP) - :I / 5000, 2, 3, 'F'); I = I + 1; END END")
            .arg(kDargasKartosanasRindas));
    c().shared().commitRetaining();
    QWidget* logs = Atvert({QStringLiteral("Dati"), QStringLiteral("Pārvietošana")});
    ASSERT_TRUE(logs);
    auto* g = logs->findChild<ui::Grid*>(QStringLiteral("grdO_PARPAV"));
    ASSERT_TRUE(g && g->dataSet());
    db::DataSet& ds = *g->dataSet();
    const int summa = KolonnaAr(g, QStringLiteral("KOPSUMMA")),
              datums = KolonnaAr(g, QStringLiteral("DATUMS"));
    ASSERT_GE(summa, 0);
    ASSERT_GE(datums, 0);

    const QString bija = ds.selectSql();
    klerks.answer(ui::No);
    KliksUzKolonnas(g, summa);
    ASSERT_EQ(klerks.shown().size(), 1);
    EXPECT_TRUE(klerks.shown().last().contains(QStringLiteral("\"Kopsumma\"")) ||
                klerks.shown().last().contains(QStringLiteral("datu bāzei jāsakārto")))
        << klerks.shown().last().toStdString();
    EXPECT_EQ(ds.selectSql(), bija);
    EXPECT_FALSE(ds.allFetched());

    klerks.answer(ui::Yes);
    KliksUzKolonnas(g, summa);
    EXPECT_EQ(klerks.shown().size(), 2);
    EXPECT_NE(ds.selectSql(), bija);
    EXPECT_TRUE(ds.selectSql().contains(QLatin1String("KOPSUMMA")));

    KliksUzKolonnas(g, datums);
    EXPECT_EQ(klerks.shown().size(), 2);
    EXPECT_FALSE(ds.allFetched());
}

} // namespace
