/*
 * Shows a one-column tree whose nodes carry key and colour as item data, and passes renames and
 * internal drags to hooks. For a rename, edit() asks mayRename and remembers the node with its old
 * text; the itemChanged handler then compares the texts and calls renamed. For a drag, startDrag()
 * asks mayDrag, and the drop goes through dropZone() to the dropped hook, which does the move
 * itself.
 */
#include "platform/ui/Tree.h"
#include "platform/core/Color.h"
#include <QDropEvent>
#include <QStyledItemDelegate>

namespace ui {

namespace {

// Paints a node's text in its own colour.
class TreeColourDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // A node without colour data reads as 0 and keeps the palette's colour.
        const int c = index.data(Tree::ColourRole).toInt();
        if (c != 0) option->palette.setColor(QPalette::Text, core::colorFromBgr(c));
    }
};

// Tests the node before its children, depth first, so of duplicate keys the topmost in the tree
// wins.
QTreeWidgetItem* treeFindKey(QTreeWidgetItem* item, qint64 key) {
    if (Tree::key(item) == key) return item;
    for (int i = 0; i < item->childCount(); ++i)
        if (QTreeWidgetItem* f = treeFindKey(item->child(i), key)) return f;
    return nullptr;
}

} // namespace

Tree::Tree(QWidget* parent, const QString& name) : QTreeWidget(parent) {
    if (!name.isEmpty()) setObjectName(name);
    setHeaderHidden(true);
    setColumnCount(1);
    setItemDelegate(new TreeColourDelegate(this));
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        // itemChanged also fires for changes made by code, so only the node under edit passes.
        // m_editing is cleared before the hook runs, so a text the hook sets is not reported as
        // another rename.
        if (column != 0 || item != m_editing) return;
        m_editing = nullptr;
        const QString t = item->text(0);
        if (t != m_textBeforeEdit && renamed) renamed(item, t);
    });
}

qint64 Tree::key(const QTreeWidgetItem* item) {
    // A null item and a node without a key both give 0.
    return item ? item->data(0, KeyRole).toLongLong() : 0;
}

QTreeWidgetItem* Tree::findKey(qint64 k) const {
    for (int i = 0; i < topLevelItemCount(); ++i)
        if (QTreeWidgetItem* f = treeFindKey(topLevelItem(i), k)) return f;
    return nullptr;
}

Tree::DropZone Tree::dropZone(const QPoint& pos, QTreeWidgetItem** target) const {
    if (target) *target = nullptr;
    QTreeWidgetItem* m = itemAt(pos);
    if (!m) return DropZone::None;
    // Set for any node under the point, even when the zone turns out to be None.
    if (target) *target = m;
    // the rectangle starts after the indentation and the expand button
    const QRect r = visualItemRect(m);
    // With r.left() = 40, a 16 px icon and a 50 px text, Text covers x from 40 to 117 (20 + 58
    // wide). With an indentation of 20 and a decorated root, x below 20 is Indent, and 20 to 39,
    // the expand button, is None.
    const int ikona = m->icon(0).isNull() ? 0 : iconSize().width() + 4;
    const int teksts = fontMetrics().horizontalAdvance(m->text(0)) + 8;
    if (pos.x() >= r.left() && pos.x() < r.left() + ikona + teksts) return DropZone::Text;
    const int poga = rootIsDecorated() ? indentation() : 0;
    if (pos.x() < r.left() - poga) return DropZone::Indent;
    return DropZone::None;
}

void Tree::moveNode(QTreeWidgetItem* item, QTreeWidgetItem* parent) {
    if (!item || item == parent) return;
    // Read before the node is taken out, because removal makes the view choose another current
    // node.
    const bool bijaIzvelets = currentItem() == item;
    // The node must leave its old place first: Qt ignores adding an item that still belongs to a
    // parent or tree.
    QTreeWidgetItem* vecais = item->parent();
    if (vecais)
        vecais->removeChild(item);
    else
        takeTopLevelItem(indexOfTopLevelItem(item));
    if (parent) {
        parent->addChild(item);
        parent->setExpanded(true);
    } else {
        addTopLevelItem(item);
    }
    if (bijaIzvelets) setCurrentItem(item);
}

bool Tree::renameNode(QTreeWidgetItem* item) {
    if (!item) return false;
    setCurrentItem(item);
    // Passes through the edit() override, so mayRename is asked there; EditKeyPressed must stay
    // among the edit triggers.
    return edit(indexFromItem(item), QAbstractItemView::EditKeyPressed, nullptr);
}

bool Tree::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // Triggers that are not enabled go straight to the base class, so mayRename is not asked for
    // them.
    if (trigger == QAbstractItemView::NoEditTriggers || !(editTriggers() & trigger) || !index.isValid())
        return QTreeWidget::edit(index, trigger, event);
    QTreeWidgetItem* m = itemFromIndex(index);
    if (!m || (mayRename && !mayRename(m))) return false;
    // Tree items are not editable by default; the flag is added once mayRename has agreed.
    m->setFlags(m->flags() | Qt::ItemIsEditable);
    // Recorded after setFlags(), since a flag change also emits itemChanged, which would clear
    // m_editing again.
    m_editing = m;
    m_textBeforeEdit = m->text(0);
    const bool sakts = QTreeWidget::edit(index, trigger, event);
    if (!sakts) m_editing = nullptr;
    return sakts;
}

bool Tree::dropCurrentAt(const QPoint& pos) {
    QTreeWidgetItem* vilktais = currentItem();
    QTreeWidgetItem* merkis = nullptr;
    const DropZone z = dropZone(pos, &merkis);
    if (!vilktais || z == DropZone::None) return false;
    // The result is true for a Text or Indent point whatever the hook decides, or without a hook.
    if (dropped) dropped(vilktais, merkis, z);
    return true;
}

void Tree::startDrag(Qt::DropActions supportedActions) {
    if (mayDrag && !mayDrag()) return;
    // The base call returns only when the drag has ended, so the flag is true during this tree's
    // own drag events, which the handlers below require.
    m_dragging = true;
    QTreeWidget::startDrag(supportedActions);
    m_dragging = false;
}

void Tree::dragEnterEvent(QDragEnterEvent* e) {
    if (m_dragging && e->source() == this)
        e->acceptProposedAction();
    else
        e->ignore();
}

void Tree::dragMoveEvent(QDragMoveEvent* e) {
    if (m_dragging && e->source() == this)
        e->acceptProposedAction();
    else
        e->ignore();
}

void Tree::dropEvent(QDropEvent* e) {
    if (!(m_dragging && e->source() == this)) {
        e->ignore();
        return;
    }
    dropCurrentAt(e->position().toPoint());
    // the hook moved the node itself: the view must not remove the dragged row again
    e->setDropAction(Qt::CopyAction);
    e->accept();
}

} // namespace ui
