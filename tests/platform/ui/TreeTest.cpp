/*
 * Drives a small visible tree by pixel positions, drops and an in-place rename, and checks what it
 * reports through its hooks. The fixture builds a over b over c, with d as a second top node, and
 * shows them before each test. Drop zones are worked out from the laid-out rows, so events have to
 * be processed after the tree changes and before positions are used again.
 */
#include "platform/ui/Tree.h"
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The node has no parent yet; the tree or node it is added to takes ownership. Key and colour are
// kept as item data on column 0.
QTreeWidgetItem* treeNode(const QString& text, qint64 key, int colour = 0) {
    auto* m = new QTreeWidgetItem(QStringList{text});
    m->setData(0, ui::Tree::KeyRole, key);
    m->setData(0, ui::Tree::ColourRole, colour);
    return m;
}

class TreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        tree.resize(400, 300);
        a = treeNode("Pārtika", 2);
        b = treeNode("Piens", 3, 0x0000FF);
        c = treeNode("Siers", 4);
        d = treeNode("Sadzīve", 5);
        a->addChild(b);
        b->addChild(c);
        tree.addTopLevelItem(a);
        tree.addTopLevelItem(d);
        // A row under a collapsed parent has no visible rectangle, so everything is expanded,
        // shown and laid out before a test asks for positions.
        tree.expandAll();
        tree.show();
        QApplication::processEvents();
    }
    // The item's rectangle starts to the right of its indent and expand button, so three pixels
    // inside its corner is on the text.
    QPoint textOf(QTreeWidgetItem* m) { return tree.visualItemRect(m).topLeft() + QPoint(3, 3); }

    ui::Tree tree{nullptr, "TreeView1"};
    QTreeWidgetItem *a, *b, *c, *d;
};

TEST_F(TreeTest, KeysAndDropZones) {
    EXPECT_EQ(tree.findKey(4), c);
    EXPECT_EQ(tree.findKey(99), nullptr);

    QTreeWidgetItem* t = nullptr;
    EXPECT_EQ(tree.dropZone(textOf(c), &t), ui::Tree::DropZone::Text);
    EXPECT_EQ(t, c);
    // c sits on level 3: two indent steps, then its expand-button place
    const QRect r = tree.visualItemRect(c);
    EXPECT_EQ(tree.dropZone(QPoint(2, r.center().y())), ui::Tree::DropZone::Indent);
    EXPECT_EQ(tree.dropZone(QPoint(r.left() - 3, r.center().y())), ui::Tree::DropZone::None);  // button
    // Still inside the item's rectangle, which runs to the column's edge: the zone depends on how
    // far the text reaches, not on the row alone.
    EXPECT_EQ(tree.dropZone(QPoint(r.right() - 2, r.center().y())), ui::Tree::DropZone::None); // beside
    // a top node has no indent area
    EXPECT_EQ(tree.dropZone(QPoint(2, tree.visualItemRect(d).center().y())), ui::Tree::DropZone::None);
    EXPECT_EQ(tree.dropZone(QPoint(5, 290)), ui::Tree::DropZone::None);
}

TEST_F(TreeTest, DropHandsTheMoveToTheWindow) {
    std::vector<std::tuple<QTreeWidgetItem*, QTreeWidgetItem*, ui::Tree::DropZone>> drops;
    // The hook makes the move itself through moveNode, after noting the dragged node, the target
    // and the zone.
    tree.dropped = [&](QTreeWidgetItem* v, QTreeWidgetItem* m, ui::Tree::DropZone z) {
        drops.emplace_back(v, m, z);
        tree.moveNode(v, m);
    };
    // dropCurrentAt drags the current item, so d has to be made current first.
    tree.setCurrentItem(d);
    const QRect r = tree.visualItemRect(c);
    ASSERT_TRUE(tree.dropCurrentAt(QPoint(2, r.center().y())));
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(std::get<1>(drops[0]), c);
    EXPECT_EQ(std::get<2>(drops[0]), ui::Tree::DropZone::Indent);
    // the indent area moves as the text does: last child of the target
    EXPECT_EQ(d->parent(), c);
    EXPECT_EQ(tree.currentItem(), d);
    EXPECT_EQ(tree.topLevelItemCount(), 1);

    QApplication::processEvents();
    tree.setCurrentItem(c);
    // The point lies below the last row, so there is no target: the drop is refused and the hook
    // is not called.
    EXPECT_FALSE(tree.dropCurrentAt(QPoint(5, 290)));
    EXPECT_EQ(drops.size(), 1u);
    // A null target makes c a top node after a, and d goes along as its child.
    tree.moveNode(c, nullptr);
    EXPECT_EQ(tree.topLevelItemCount(), 2);
    EXPECT_EQ(tree.topLevelItem(1), c);
    EXPECT_EQ(c->child(0), d);
}

TEST_F(TreeTest, RenameInPlaceAsksAndReports) {
    QStringList renamed;
    bool allow = false;
    tree.mayRename = [&](QTreeWidgetItem*) { return allow; };
    tree.renamed = [&](QTreeWidgetItem* m, const QString& t) {
        renamed << QString::number(ui::Tree::key(m)) + t;
    };
    EXPECT_FALSE(tree.renameNode(b));
    allow = true;
    ASSERT_TRUE(tree.renameNode(b));
    // The editor is a line edit inside the tree, present as soon as renameNode returns; Return
    // ends the edit.
    auto* e = tree.findChild<QLineEdit*>();
    ASSERT_NE(e, nullptr);
    e->setText("Piena produkti");
    QTest::keyClick(e, Qt::Key_Return);
    QApplication::processEvents();
    // Key 3 followed by the new text, and just one entry: a single edit is reported once.
    EXPECT_EQ(renamed, QStringList{"3Piena produkti"});
    EXPECT_EQ(b->text(0), "Piena produkti");
    // a colour set later shows without a reload; the row keeps its key
    b->setData(0, ui::Tree::ColourRole, 0x00FF00);
    EXPECT_EQ(ui::Tree::key(b), 3);
}

} // namespace
