#include "platform/ui/Grid.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/MemTable.h"
#include "platform/registry/RegKey.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/WindowDriver.h"
#include <QFont>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using ui::ColumnSpec;
using ui::Grid;

TEST(WrapTitle, TheRuleOfTheTitleRow) {
    auto tenPerChar = [](const QString& s) { return int(s.size()) * 10; };
    struct Case {
        QString caption;
        int width;
        QStringList lines;
    } cases[] = {
        {"Kop.Summa", 50, {"Kop.Summa"}}, // wider word stays whole
        {"Apm+Atgr. summa", 100, {"Apm+Atgr.", "summa"}},
        {"A B", 30, {"A B"}}, // exactly as wide: one line
        {"Summa valūtā bez PVN", 80, {"Summa", "valūtā", "bez PVN"}},
        {"A  B", 100, {"A  B"}},    // two blanks: an empty word
        {"Vārds", 100, {" Vārds"}}, // the last word is tried after a blank
        {"Garš vārds", 30, {"Garš", "vārds"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::wrapTitle(c.caption, c.width, tenPerChar), c.lines) << c.caption.toStdString();
}

struct GridFixture : ::testing::Test {
    void SetUp() override {
        reg::setFile(tmp.file(QStringLiteral("reg.ini")));
        t.defineField(QStringLiteral("ISN"), db::FieldType::Integer);
        t.defineField(QStringLiteral("GNOS"), db::FieldType::Text, 40);
        t.defineField(QStringLiteral("CENA"), db::FieldType::Real);
        t.defineField(QStringLiteral("DATUMS"), db::FieldType::DateTime, 0, true);
        t.open();
        for (int i = 1; i <= 5; ++i) {
            t.append();
            t.field(u"ISN").setValue(i * 10);
            t.field(u"GNOS").setValue(QStringLiteral("Prece %1").arg(i));
            t.field(u"CENA").setValue(i * 1.5);
            t.post();
        }
        t.first();
    }
    std::vector<ColumnSpec> design(bool withDate = false) {
        std::vector<ColumnSpec> c{
            {"GNOS", "Nosaukums", 120}, {"CENA", "Cena", 60, 0, "0.00"}, {"ISN", "Iekšējais Nr.", 50}};
        if (withDate) c.push_back({"DATUMS", "Datums", 70});
        return c;
    }
    testlib::TempDir tmp;
    db::MemTable t;
};

TEST_F(GridFixture, LayoutSavedRestoredAndIgnoredAfterAColumnIsAdded) {
    {
        Grid g(nullptr, QStringLiteral("grdTest"));
        g.bind(t);
        g.setColumns(design());
        EXPECT_EQ(g.dataModel()->data(g.dataModel()->index(0, 1), Qt::DisplayRole).toString(),
                  QStringLiteral("1.50"));
        g.header()->moveSection(2, 0); // ISN first
        g.setColumnWidth(0, 200);      // GNOS (logical 0)
        g.setColumnVisible(2, false);  // CENA, now third
        g.saveLayout();
    }
    {
        Grid g(nullptr, QStringLiteral("grdTest"));
        g.bind(t);
        g.setColumns(design());
        g.restoreLayout();
        EXPECT_EQ(g.columnField(0), QStringLiteral("ISN"));
        EXPECT_EQ(g.columnField(1), QStringLiteral("GNOS"));
        EXPECT_EQ(g.columnField(2), QStringLiteral("CENA"));
        EXPECT_FALSE(g.isColumnVisible(2));
        EXPECT_EQ(g.columns()[1].width, 200);
        EXPECT_EQ(g.columns()[2].width, 60); // a hidden column keeps its width
        // a refresh of the data keeps the arrangement
        t.refresh();
        EXPECT_EQ(g.columnField(0), QStringLiteral("ISN"));
        EXPECT_FALSE(g.isColumnVisible(2));
    }
    {
        Grid g(nullptr, QStringLiteral("grdTest")); // restored before it is bound
        g.setColumns(design());
        g.restoreLayout();
        g.bind(t);
        EXPECT_EQ(g.columnField(0), QStringLiteral("ISN"));
        EXPECT_FALSE(g.isColumnVisible(2));
    }
    {
        Grid g(nullptr, QStringLiteral("grdTest"));
        g.bind(t);
        g.setColumns(design(true)); // the design gained a column: the stored layout is ignored
        g.restoreLayout();
        EXPECT_EQ(g.columnField(0), QStringLiteral("GNOS"));
        EXPECT_TRUE(g.isColumnVisible(1));
        EXPECT_EQ(g.columns()[0].width, 120);
        // damaged text changes nothing either
        EXPECT_FALSE(g.restoreLayoutText(QStringLiteral("{\"columns\":[{\"fie")));
        EXPECT_FALSE(g.restoreLayoutText(QStringLiteral(
            "{\"columns\":[{\"field\":\"X\"},{\"field\":\"Y\"},{\"field\":\"Z\"},{\"field\":\"W\"}]}")));
        EXPECT_EQ(g.columnField(0), QStringLiteral("GNOS"));
    }
    reg::RegKey k;
    ASSERT_TRUE(k.openKey(reg::root() + QStringLiteral("\\GridSetup"), false));
    // kept by field, not by the title of the language it was set in
    EXPECT_TRUE(k.readString(QStringLiteral("grdTest")).contains(QStringLiteral("\"field\":\"ISN\"")));
    EXPECT_FALSE(k.readString(QStringLiteral("grdTest")).contains(QStringLiteral("Iekšējais Nr.")));
}

// A layout kept before layouts named no titles is read all the same: its order, widths and hidden
// columns hold, while the grid keeps the titles of this login's language, not the ones it carries.
TEST_F(GridFixture, LayoutWithTheTitlesOfAnotherLanguage) {
    Grid g(nullptr, QStringLiteral("grdVecais"));
    g.bind(t, {{"GNOS", "Name", 80}, {"CENA", "Price", 60}, {"ISN", "Internal No.", 50}});
    ASSERT_TRUE(g.restoreLayoutText(QStringLiteral(
        "{\"columns\":[{\"field\":\"ISN\",\"title\":\"Iekšējais Nr.\",\"width\":70,\"visible\":true},"
        "{\"field\":\"GNOS\",\"title\":\"Nosaukums\",\"width\":210,\"visible\":true},"
        "{\"field\":\"CENA\",\"title\":\"Cena\",\"width\":90,\"visible\":false}]}")));
    QStringList titles;
    for (const ColumnSpec& c : g.columns())
        titles << c.title;
    EXPECT_EQ(titles, (QStringList{"Internal No.", "Name", "Price"}));
    EXPECT_EQ(g.columns()[1].width, 210);
    EXPECT_FALSE(g.isColumnVisible(2));
    EXPECT_FALSE(g.layoutText().contains(QStringLiteral("Nosaukums")));
}

// A layout names its columns by field, in any case; a field shown twice takes its columns in order,
// and a layout naming a field more often than the grid shows it is refused whole.
TEST_F(GridFixture, LayoutOfAFieldShownTwice) {
    Grid g(nullptr, QStringLiteral("grdTwice"));
    g.bind(t, {{"GNOS", "Pirmais", 80}, {"CENA", "Cena", 60}, {"GNOS", "Otrais", 90}});
    ASSERT_TRUE(g.restoreLayoutText(QStringLiteral(
        "{\"columns\":[{\"field\":\"cena\",\"width\":70,\"visible\":true},{\"field\":\"gnos\",\"width\":"
        "110,\"visible\":true},{\"field\":\"Gnos\",\"width\":120,\"visible\":false}]}")));
    QStringList titles;
    for (const ColumnSpec& c : g.columns())
        titles << c.title;
    EXPECT_EQ(titles, (QStringList{"Cena", "Pirmais", "Otrais"}));
    EXPECT_EQ(g.columns()[1].width, 110);
    EXPECT_FALSE(g.isColumnVisible(2));
    EXPECT_FALSE(g.restoreLayoutText(
        QStringLiteral("{\"columns\":[{\"field\":\"CENA\"},{\"field\":\"CENA\"},{\"field\":\"GNOS\"}]}")));
    EXPECT_EQ(g.columnField(0), QStringLiteral("CENA"));
    EXPECT_EQ(g.columnField(1), QStringLiteral("GNOS"));
}

TEST_F(GridFixture, VisibleFieldList) {
    Grid g(nullptr, QStringLiteral("grdVis"));
    g.bind(t);
    g.setColumns(design(true));
    auto visible = [&] {
        QString s;
        for (int c = 0; c < g.columnCount(); ++c)
            s += g.isColumnVisible(c) ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    };
    g.applyVisibleList({}, 3); // no list: the first fixedCount - 1 columns
    EXPECT_EQ(visible(), QStringLiteral("1100"));
    g.applyVisibleList(QStringLiteral("|DATUMS||ISN|"), 3); // a list decides alone
    EXPECT_EQ(visible(), QStringLiteral("0011"));
    g.applyVisibleList(QStringLiteral("|DAT|GNOSX|"), 3); // parts of names do not match
    EXPECT_EQ(visible(), QStringLiteral("0000"));
}

TEST_F(GridFixture, MarksCurrentRowColoursAndTitleClicks) {
    Grid g(nullptr, QStringLiteral("grdMarks"));
    g.bind(t);
    g.setColumns(design());
    g.setMultiMark(true);
    g.markRow(3);
    g.markRow(1);
    EXPECT_EQ(g.markedKeys(), (std::vector<qint64>{20, 40}));
    g.markRow(3, false);
    EXPECT_EQ(g.markedKeys(u"isn"), (std::vector<qint64>{20}));
    g.markAll();
    EXPECT_EQ(g.markedRows().size(), 5u);
    g.clearMarks();
    EXPECT_TRUE(g.markedKeys().empty());

    // the grid's current row and the data set's row are one
    t.setRow(2);
    EXPECT_EQ(g.currentIndex().row(), 2);
    t.disableControls(); // a search walks the rows without the grid following
    t.first();
    t.next();
    EXPECT_EQ(g.currentIndex().row(), 2);
    t.enableControls();
    EXPECT_EQ(g.currentIndex().row(), 1);
    g.setCurrentIndex(g.dataModel()->index(4, 0));
    EXPECT_EQ(t.row(), 4);
    EXPECT_EQ(t.field(u"ISN").asInt(), 50);

    int asked = 0;
    g.textColour = [&](const db::DataSet& ds, int row, const QString& field) -> std::optional<QColor> {
        ++asked;
        if (ds.value(row, u"CENA").toDouble() > 5 && field != u"ISN") return QColor(Qt::red);
        return std::nullopt;
    };
    auto colour = [&](int row, int col = 0) {
        return g.dataModel()->data(g.dataModel()->index(row, col), Qt::ForegroundRole);
    };
    EXPECT_EQ(colour(4).value<QColor>(), QColor(Qt::red));
    EXPECT_FALSE(colour(4, 2).isValid()); // ISN keeps the default colour
    EXPECT_FALSE(colour(0).isValid());
    colour(4);
    colour(0);
    EXPECT_EQ(asked, 3); // cached per key and field
    t.refresh();
    colour(4);
    EXPECT_EQ(asked, 4); // asked again after the data is read again
    t.setRow(4);
    t.edit();
    t.field(u"CENA").setValue(1.0);
    t.post();
    EXPECT_FALSE(colour(4).isValid()); // a posted row is asked again

    g.showSortMark(QStringLiteral("CENA"), false);
    EXPECT_TRUE(g.header()->isSortIndicatorShown());
    EXPECT_EQ(g.header()->sortIndicatorSection(), 1);
    EXPECT_EQ(g.header()->sortIndicatorOrder(), Qt::DescendingOrder);

    QString clicked;
    g.titleClicked = [&](const QString& f) { clicked = f; };
    g.show();
    (void)QTest::qWaitForWindowExposed(&g);
    const int x = g.header()->sectionViewportPosition(1) + 5;
    QTest::mouseClick(g.header()->viewport(), Qt::LeftButton, {}, QPoint(x, 3));
    EXPECT_EQ(clicked, QStringLiteral("CENA"));
}

// Columns the data set lacks show what the window works out from the column's key, set before the
// bind and kept over a rebind; a mask the data set takes while open shows at once.
TEST_F(GridFixture, ComputedColumnsByKeyAndMasksFollowTheDataSet) {
    core::setDecimalSeparator(QLatin1Char('.'));
    Grid g(nullptr, QStringLiteral("grdComputed"));
    std::vector<qint64> keys;
    g.setShownValue([&](const db::DataSet& ds, int row, qint64 key) -> QString {
        keys.push_back(key);
        if (key == 0) return {};
        return QString::number(ds.value(row, u"ISN").toInt64() * key);
    });
    std::vector<ColumnSpec> cols = design();
    cols.push_back({"X_2", "Divreiz", 50, 0, {}, true, 2});
    cols.push_back({"X_3", "Trīsreiz", 50, int(Qt::AlignLeft | Qt::AlignVCenter), {}, true, 3});
    cols.push_back({"X_0", "Tukšs", 50});
    g.bind(t, cols);
    const auto cell = [&](int row, int col, int role = Qt::DisplayRole) {
        return g.dataModel()->data(g.dataModel()->index(row, col), role);
    };
    EXPECT_EQ(cell(1, 3).toString(), QStringLiteral("40"));
    EXPECT_EQ(cell(1, 4).toString(), QStringLiteral("60"));
    EXPECT_FALSE(cell(1, 5).isValid());
    EXPECT_EQ(keys, (std::vector<qint64>{2, 3, 0}));
    EXPECT_EQ(cell(1, 3, Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(cell(1, 4, Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
    EXPECT_EQ(cell(1, 0, Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
    EXPECT_FALSE(g.dataModel()->index(5, 0).isValid()); // past the rows
    EXPECT_FALSE(g.dataModel()->index(0, 6).isValid()); // past the columns
    g.bind(t, cols);
    EXPECT_EQ(cell(4, 3).toString(), QStringLiteral("100"));

    // the design's own mask holds; a column without one follows the data set's masks as they change
    EXPECT_EQ(cell(1, 1).toString(), QStringLiteral("3.00"));
    EXPECT_EQ(cell(1, 2).toString(), QStringLiteral("20"));
    t.setDisplayFormat(u"ISN", QStringLiteral("0.0"));
    EXPECT_EQ(cell(1, 2).toString(), QStringLiteral("20.0"));
    t.setDisplayFormat(u"CENA", QStringLiteral("0.000"));
    EXPECT_EQ(cell(1, 1).toString(), QStringLiteral("3.00"));

    // a reader of every cell takes the texts the view shows, masks and computed cells alike, without a
    // QVariant; nothing outside the rows and columns
    const db::DataSetModel& m = *g.dataModel();
    for (int r = 0; r < m.rowCount(); ++r)
        for (int c = 0; c < m.columnCount(); ++c)
            EXPECT_EQ(m.text(r, c), cell(r, c).toString()) << "row " << r << ", column " << c;
    EXPECT_EQ(m.text(1, 2), QStringLiteral("20.0"));
    EXPECT_TRUE(m.text(1, 5).isEmpty());
    for (const auto& [r, c] : {std::pair{5, 0}, {5, 3}, {-1, 0}, {0, 6}, {0, -1}})
        EXPECT_TRUE(m.text(r, c).isNull()) << "row " << r << ", column " << c;
}

TEST_F(GridFixture, WrappedTitlesSetTheTitleRowHeight) {
    Grid g(nullptr, QStringLiteral("grdWrap"));
    g.bind(t);
    const QFontMetrics fm = g.header()->fontMetrics();
    const int word = fm.horizontalAdvance(QStringLiteral("Summaaa")) + 4;
    g.setColumns({{"GNOS", "Summa", word * 2},
                  {"CENA", "Summaaa Summaaa Summaaa", word},
                  {"ISN", "Summaaa Summaaa", word}});
    g.setWrapTitles(true);
    EXPECT_EQ(g.header()->titleLines(), 3);
    EXPECT_EQ(g.header()->sizeHint().height(), (fm.height() + 2) * 3 + 2);
    g.setColumnWidth(1, word * 4); // widened: the row gets lower
    EXPECT_EQ(g.header()->titleLines(), 2);
    g.setColumnVisible(2, false);
    EXPECT_EQ(g.header()->titleLines(), 1);
    g.show();
    (void)QTest::qWaitForWindowExposed(&g);
    g.grab(); // paints the wrapped titles
    EXPECT_EQ(g.header()->height(), (fm.height() + 2) + 2);
    // a larger font makes rows and the title row taller
    QFont big = g.font();
    big.setPointSize(big.pointSize() * 2);
    g.setFont(big);
    EXPECT_EQ(g.verticalHeader()->defaultSectionSize(), QFontMetrics(big).height() + 4);
    EXPECT_GT(g.header()->titleLines(), 1); // the same widths now hold fewer words
    EXPECT_EQ(g.header()->sizeHint().height(),
              (QFontMetrics(big).height() + 2) * g.header()->titleLines() + 2);
}

// A title is never cut: a design, a saved layout or a drag narrower than the title shows the column
// as wide as the title needs (its widest word when titles wrap); the asked width comes back when the
// title no longer needs more.
TEST_F(GridFixture, TitlesAreNeverCut) {
    testlib::useTestFont();
    QWidget w;
    auto* l = new QVBoxLayout(&w);
    auto* g = new Grid(&w, QStringLiteral("grdTitles"));
    l->addWidget(g);
    g->bind(t);
    g->setColumns(
        {{"GNOS", "Klienta nosaukums", 20}, {"CENA", "Atgriezto preču summa", 30}, {"ISN", "Nr", 40}});
    testlib::showAndSettle(&w);
    EXPECT_EQ(testlib::clippedTexts(&w), QStringList());
    EXPECT_EQ(g->columnWidth(2), 40); // wide enough already: left as designed
    g->setColumnWidth(0, 5);          // a drag to nearly nothing
    EXPECT_EQ(testlib::clippedTexts(&w), QStringList());
    const int vienaRinda = g->columnWidth(1);
    g->setWrapTitles(true);
    EXPECT_LT(g->columnWidth(1), vienaRinda); // its widest word is enough now
    EXPECT_GT(g->header()->titleLines(), 1);
    EXPECT_EQ(testlib::clippedTexts(&w), QStringList());
}

// A window sets its bold titles while it builds, before its first bind; a new bind keeps them.
TEST_F(GridFixture, BoldTitlesSetBeforeBindAndKeptOverARebind) {
    Grid g(nullptr, QStringLiteral("grdBold"));
    g.setBoldTitles([](const QString& f) { return f == QLatin1String("CENA"); });
    g.setColumns(design());
    const auto bold = [&g](int col) {
        return g.model()->headerData(col, Qt::Horizontal, Qt::FontRole).value<QFont>().bold();
    };
    for (int rebind = 0; rebind < 2; ++rebind) {
        g.bind(t);
        EXPECT_FALSE(bold(0)) << rebind;
        EXPECT_TRUE(bold(1)) << rebind;
    }
}

TEST(GridLifetime, DataSetDestroyedBeforeTheGrid) {
    Grid g(nullptr, QStringLiteral("grdLife"));
    {
        db::MemTable t;
        t.defineField(QStringLiteral("ISN"), db::FieldType::Integer);
        t.open();
        t.append();
        t.field(u"ISN").setValue(1);
        t.post();
        g.bind(t);
        g.setMultiMark(true);
        g.markRow(0);
    }
    EXPECT_EQ(g.dataSet(), nullptr);
    EXPECT_EQ(g.dataModel()->rowCount(), 0);
    EXPECT_TRUE(g.markedKeys().empty());
}

TEST_F(GridFixture, ClicksMarkRowsAsDataGridsDo) {
    Grid g(nullptr, QStringLiteral("grdClicks"));
    g.bind(t);
    g.setColumns(design());
    g.setMultiMark(true);
    g.resize(400, 300);
    g.show();
    (void)QTest::qWaitForWindowExposed(&g);
    auto click = [&](int row, Qt::KeyboardModifiers mods = {}) {
        QTest::mouseClick(g.viewport(), Qt::LeftButton, mods,
                          g.visualRect(g.dataModel()->index(row, 0)).center());
    };
    click(2);
    EXPECT_EQ(t.row(), 2);
    EXPECT_TRUE(g.markedKeys().empty()); // the current row alone is not marked
    click(1, Qt::ControlModifier);
    click(3, Qt::ControlModifier);
    EXPECT_EQ(g.markedKeys(), (std::vector<qint64>{20, 40}));
    click(1, Qt::ControlModifier); // unmarks
    EXPECT_EQ(g.markedKeys(), (std::vector<qint64>{40}));
    click(0);
    EXPECT_TRUE(g.markedKeys().empty()); // a plain click clears the marks
    click(2, Qt::ShiftModifier);
    EXPECT_EQ(g.markedKeys(), (std::vector<qint64>{10, 20, 30}));
    QTest::keyClick(g.viewport(), Qt::Key_Down);
    EXPECT_EQ(t.row(), 3);
    EXPECT_TRUE(g.markedKeys().empty());
    EXPECT_TRUE(g.dataModel()->data(g.dataModel()->index(3, 0), Qt::BackgroundRole).isValid());
    EXPECT_FALSE(g.dataModel()->data(g.dataModel()->index(2, 0), Qt::BackgroundRole).isValid());
}
