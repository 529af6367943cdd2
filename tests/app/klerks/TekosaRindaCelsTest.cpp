/*
 * Runs one test body over six lists, each described by a TekosaRinda that gives the menu path, the
 * grids, the delete button and the table behind the rows. Any rows a list needs are inserted and
 * committed before its window opens, then a header with at least two lines is looked for. The body
 * deletes once with no row marked and once with a marked row that is not the clicked one. Results
 * are read from the table by key, so a row that merely vanished from the grid does not count as
 * deleted.
 */
#include "KlerkaFixture.h"
#include "platform/db/Sql.h"
#include "platform/ui/Grid.h"
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

// "Dzēst" in a list whose rows can be marked: with no mark the row the clerk clicked is deleted, and
// only it; with rows marked, the marked ones.
namespace {

// Widgets are looked up by these object names, so a renamed grid shows up as a failed assertion in
// the test body.
struct TekosaRinda {
    // Becomes the last part of the test's name, so it must be unique in the suite and made of
    // characters googletest accepts there.
    const char* nosaukums;
    QStringList izvelne;
    const char* galvas;   // the header list whose row opens the lines, or null for a list of its own
    const char* saraksts; // the list a row is deleted from
    const char* dzest;    // its "Dzēst"
    const char* tabula;   // the table of its rows
    const char* sagatavot = nullptr; // rows the demonstration firm lacks, added first
};

// Clicks the tab that holds `w`, as the clerk does.
void trUzCilni(QWidget* w) {
    // Climbs from the widget to its window. A page's parent is the tab widget's inner stack, so
    // the tab widget itself is the page's grandparent.
    for (QWidget* p = w; p && p->parentWidget(); p = p->parentWidget())
        if (auto* t = qobject_cast<QTabWidget*>(p->parentWidget()->parentWidget())) {
            const int i = t->indexOf(p);
            // Not a page of this tab widget, or already in front: nothing to click here, but an
            // outer tab widget may still need it, so the climb goes on.
            if (i < 0 || t->currentIndex() == i) continue;
            QTest::mouseClick(t->tabBar(), Qt::LeftButton, {}, t->tabBar()->tabRect(i).center());
            QApplication::processEvents();
        }
}

// Takes the key from the data set, so ISN need not be a visible column. Row numbers shift after a
// deletion, so keys have to be read beforehand.
qint64 trAtslega(ui::Grid* g, int rinda) {
    return g->dataSet()->value(rinda, u"ISN").toInt64();
}

// Gives 1 while the row exists and 0 once it is gone. A table name cannot be a bound parameter and
// is put into the text; the key is bound.
int trIr(db::Connection& c, const char* tabula, qint64 isn) {
    return db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ISN = :K").arg(QLatin1String(tabula)),
                           {{"K", isn}});
}

// Googletest finds this through the type's namespace and prints the case's name instead of its raw
// bytes.
void PrintTo(const TekosaRinda& t, std::ostream* os) {
    *os << t.nosaukums;
}

class TekosasRindasDzesana : public KlerkaDiena, public ::testing::WithParamInterface<TekosaRinda> {};

TEST_P(TekosasRindasDzesana, DeletesTheCurrentRowWithoutAMark) {
    const TekosaRinda& g = GetParam();
    if (g.sagatavot) {
        c().executeImmediate(QString::fromUtf8(g.sagatavot));
        // Committed so that the window opened next can read the rows from its own transaction.
        c().shared().commitRetaining();
    }
    QWidget* r = Atvert(g.izvelne);
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    auto* saraksts = r->findChild<ui::Grid*>(QLatin1String(g.saraksts));
    ASSERT_TRUE(saraksts);
    // a header with at least two lines
    if (g.galvas) {
        auto* galvas = r->findChild<ui::Grid*>(QLatin1String(g.galvas));
        ASSERT_TRUE(galvas);
        bool atrasta = false;
        // Tries at most the first 12 headers and stops at the first with two lines or more.
        for (int h = 0; h < qMin(12, w.rows(QLatin1String(g.galvas))) && !atrasta; ++h) {
            // Back to the header's tab on each round, because the round before may have ended on
            // the lines' tab.
            trUzCilni(galvas);
            w.clickRow(h, QLatin1String(g.galvas));
            trUzCilni(saraksts);
            atrasta = w.rows(QLatin1String(g.saraksts)) >= 2;
        }
        ASSERT_TRUE(atrasta) << "no header of the demonstration firm has two lines";
    }
    const int bija = w.rows(QLatin1String(g.saraksts));
    // Also guards a list without a header, for which the search above was skipped.
    ASSERT_GE(bija, 2);
    std::vector<qint64> visas;
    for (int i = 0; i < bija; ++i)
        visas.push_back(trAtslega(saraksts, i));

    // no mark: the clicked row alone
    w.clickRow(1, QLatin1String(g.saraksts));
    // Clicking must not mark the row, or the deletion below would go by marks and prove nothing
    // about the clicked row.
    ASSERT_TRUE(saraksts->markedRows().empty());
    // Queued before the press, which does not return until the confirmation has been answered.
    klerks.answer(ui::Yes);
    w.press(QLatin1String(g.dzest));
    EXPECT_EQ(trIr(c(), g.tabula, visas[1]), 0) << klerks.shown().join(" / ").toStdString();
    // The second row was clicked, so a deletion that wrongly took the first or last of three rows
    // is noticed: keys 0 and 2 must still count 1.
    for (size_t i = 0; i < visas.size(); ++i)
        if (i != 1) EXPECT_EQ(trIr(c(), g.tabula, visas[i]), 1) << "row " << i;
    EXPECT_FALSE(klerks.shown().join(QLatin1Char(' ')).contains(QStringLiteral("Nav datu")));

    // a marked row is the one meant, not the current one
    if (w.rows(QLatin1String(g.saraksts)) < 2) return;
    // Read afresh because the rows have moved up: of three rows the former third now stands at
    // index 1. A list that began with two rows has already left the test above.
    const qint64 pirma = trAtslega(saraksts, 0), otra = trAtslega(saraksts, 1);
    w.clickRow(0, QLatin1String(g.saraksts));
    // The current row is 0 and the marked row is 1, so the two rules would delete different rows.
    w.markRow(1, QLatin1String(g.saraksts));
    klerks.answer(ui::Yes);
    w.press(QLatin1String(g.dzest));
    EXPECT_EQ(trIr(c(), g.tabula, otra), 0) << klerks.shown().join(" / ").toStdString();
    EXPECT_EQ(trIr(c(), g.tabula, pirma), 1);
    // Nothing is left in the queue, so both Yes answers were asked for.
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

const QString kDati = QStringLiteral("Dati");

INSTANTIATE_TEST_SUITE_P(
    Saraksti, TekosasRindasDzesana,
    ::testing::Values(
        TekosaRinda{"SalesLines", {kDati, QStringLiteral("Izrakstīšana")}, "grdO_PAVOUT", "grdO_PRCOUT",
                    "btDzestPrece", "O_PRCOUT"},
        TekosaRinda{"ReceivingLines",
                    {kDati, QStringLiteral("Saņemšana-Pavadzīmju reģistrācija")},
                    "grdO_PAVADZ",
                    "grdO_PRECE",
                    "BtDeletePR",
                    "O_PRECE"},
        TekosaRinda{"TransferLines", {kDati, QStringLiteral("Pārvietošana")}, "grdO_PARPAV", "grdO_PARPRC",
                    "BtDeletePR", "O_PARPRC",
                    "EXECUTE BLOCK AS DECLARE H INTEGER; DECLARE I INTEGER = 0; BEGIN "
                    "INSERT INTO O_PARPAV (DATUMS, NR_PAVADZ, ISNODALANO, ISNODALAUZ) VALUES ('TODAY', "
                    "'T-1', 2, 3) RETURNING ISN INTO :H; WHILE (I < 3) DO BEGIN INSERT INTO O_PARPRC (ISPARVPAV, "
                    "ISPRECE, DAUDZUMS, CENA, PARD_CENA, NODOKLIS, ISSERTIF) VALUES (:H, 6, 1, 1, 1.5, 12, 1); "
                    "I = I + 1; END END"},
        TekosaRinda{"OrderLines", {kDati, QStringLiteral("Pasūtījumi")}, "grdO_PASPAV", "grdO_PASPRC",
                    "BtDeletePR", "O_PASPRC",
                    "EXECUTE BLOCK AS DECLARE H INTEGER; DECLARE I INTEGER = 0; BEGIN "
                    "INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, DAT_PIEGADE, ISKLIENT, ISNODALA, ISAGENTS, "
                    "ISAPMAKSVEIDS, PIEGADPIRCEJS, NELEGALIZ, ATKR_FLAG) VALUES ('PA-1', 'TODAY', "
                    "'TODAY', 2, 2, 2, 1, 2, 'F', 0) RETURNING ISN INTO :H; WHILE (I < 3) DO BEGIN "
                    "INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, ATKR_DAUDZ, CENA, "
                    "ATLAIDE, NODOKLIS) VALUES (:H, 2, 5, 0, 0, 1.5, 0, 21); I = I + 1; END END"},
        TekosaRinda{"InventoryLines", {kDati, QStringLiteral("Inventarizācijas dati")}, "grdO_PRATL_PAV",
                    "grdO_PRATL_PRC", "BtDeletePR", "O_PRATL_PRC",
                    "EXECUTE BLOCK AS DECLARE H INTEGER; DECLARE I INTEGER = 0; BEGIN "
                    "INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NR_PAVADZ, NEAPSTIPR, OPTIMIZETS) VALUES (2, "
                    "'TODAY', 'A-1', 'F', 'F') RETURNING ISN INTO :H; WHILE (I < 3) DO BEGIN "
                    "INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS, ISSERTIF, PARD_CENA) VALUES (:H, "
                    "2 + :I, 4, 1, 1); I = I + 1; END END"},
        TekosaRinda{"Payments", {kDati, QStringLiteral("Apmaksa")}, nullptr, "grdO_APMAKS", "BtDelete", "O_APMAKS",
                    "EXECUTE BLOCK AS DECLARE VARIABLE I INTEGER = 0; BEGIN WHILE (I < 3) DO BEGIN "
                    "INSERT INTO O_APMAKS (ISKLIENT, ISNODALA, ISAGENTS, ISAPMAKSVEIDS, APMAKS_DAT, APMAKS_DOK, "
                    "APMAKS_SUM, PARPALIKUM, SANEM_IZR, NELEGALIZ, QUIVO_EXPORT) VALUES (5, 2, 2, 1, "
                    "'15.01.2026', 'B-' || :I, 10, 10, 2, 'F', 'F'); I = I + 1; END END"}),
    [](const ::testing::TestParamInfo<TekosaRinda>& i) { return std::string(i.param.nosaukums); });

} // namespace
