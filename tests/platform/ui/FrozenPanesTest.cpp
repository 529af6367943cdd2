#include "platform/ui/FrozenPanes.h"
#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

// Top band, left band, corner.
QList<QTableView*> rutis(QTableView& t) {
    QList<QTableView*> r;
    for (const char* v : {"ui_frozenTop", "ui_frozenLeft", "ui_frozenCorner"})
        r << t.findChild<QTableView*>(QLatin1String(v), Qt::FindDirectChildrenOnly);
    return r;
}

// Frozen rows and columns: three panes over the table's model and selection, sized to the frozen
// cells, following the table's scrolling and section sizes; a second call adds no further panes.
TEST(FrozenPanes, PaliekVietaUnSeko) {
    QTableWidget t(40, 30);
    t.horizontalHeader()->hide();
    t.verticalHeader()->hide();
    t.resize(400, 300);
    t.setColumnWidth(0, 120);
    t.setRowHeight(0, 40);
    ui::freezePanes(&t, 3, 2);
    ui::freezePanes(&t, 3, 2);
    t.show();
    QApplication::processEvents();
    EXPECT_EQ(t.findChildren<QTableView*>(Qt::FindDirectChildrenOnly).size(), 3);
    const QList<QTableView*> r = rutis(t);
    ASSERT_FALSE(r.contains(nullptr));
    const int augstums = 40 + t.rowHeight(1) + t.rowHeight(2);
    const int platums = 120 + t.columnWidth(1);
    QList<QSize> izmeri;
    for (QTableView* v : r) {
        EXPECT_EQ(v->model(), t.model());
        EXPECT_EQ(v->selectionModel(), t.selectionModel());
        izmeri << v->size();
    }
    const QSize vp = t.viewport()->size();
    EXPECT_EQ(izmeri, QList<QSize>({{vp.width(), augstums}, {platums, vp.height()}, {platums, augstums}}));
    // the corner shows only frozen cells, the bands their own direction
    EXPECT_TRUE(r[2]->isRowHidden(3));
    EXPECT_TRUE(r[2]->isColumnHidden(2));
    EXPECT_FALSE(r[0]->isColumnHidden(20));
    EXPECT_FALSE(r[1]->isRowHidden(30));

    t.verticalScrollBar()->setValue(10);
    t.horizontalScrollBar()->setValue(5);
    EXPECT_EQ(r[1]->verticalScrollBar()->value(), 10);
    EXPECT_EQ(r[0]->horizontalScrollBar()->value(), 5);
    t.setColumnWidth(1, 70);
    EXPECT_EQ(r[2]->width(), 190);
    EXPECT_EQ(r[0]->columnWidth(1), 70);
    // a click in a pane selects the table's cell
    r[2]->setCurrentIndex(t.model()->index(1, 1));
    EXPECT_EQ(t.currentRow(), 1);
    EXPECT_EQ(t.currentColumn(), 1);
}

} // namespace
