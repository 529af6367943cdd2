/*
 * Binds a two-column grid to an in-memory table, makes one column too narrow for its title, then
 * checks the header's line count and which columns reach the draw hook.
 */
#include "platform/db/MemTable.h"
#include "platform/ui/Grid.h"
#include <QTest>
#include <gtest/gtest.h>

// The title-line setter counts again at once; the draw hook sees each wrapped title cell.
TEST(GridTitle, TitleLinesAndDrawHook) {
    db::MemTable t;
    t.defineField(QStringLiteral("GNOS"), db::FieldType::Text, 20);
    t.defineField(QStringLiteral("CENA"), db::FieldType::Real);
    t.open();
    ui::Grid g(nullptr, QStringLiteral("grdTitle"));
    g.bind(t);
    const QFontMetrics fm = g.header()->fontMetrics();
    // Room for one long word but not for two, so the second title has to break into two lines.
    const int word = fm.horizontalAdvance(QStringLiteral("Summaaa")) + 4;
    g.setColumns({{"GNOS", "Summa", word * 2}, {"CENA", "Summaaa Summaaa", word}});
    g.setWrapTitles(true);
    EXPECT_EQ(g.header()->titleLines(), 2);
    g.header()->setTitleLines(0);
    EXPECT_EQ(g.header()->titleLines(), 2);
    g.header()->setTitleLines(7);
    EXPECT_EQ(g.header()->titleLines(), 2);

    std::vector<int> drawn;
    g.header()->drawTitleCell = [&drawn](QPainter*, int column, const QRect& cell) {
        EXPECT_GT(cell.height(), 0);
        drawn.push_back(column);
    };
    g.show();
    (void)QTest::qWaitForWindowExposed(&g);
    g.grab();
    // A cell may be painted more than once, by show and by grab; 0, 1, 0, 1 is sorted and reduced
    // to 0, 1.
    std::sort(drawn.begin(), drawn.end());
    drawn.erase(std::unique(drawn.begin(), drawn.end()), drawn.end());
    EXPECT_EQ(drawn, (std::vector<int>{0, 1}));
}
