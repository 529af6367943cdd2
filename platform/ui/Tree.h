#pragma once
#include <QTreeWidget>
#include <functional>

namespace ui {

// A tree of keyed nodes as the loaders fill it: each node holds its row's key in Qt::UserRole,
// the parent's key in Qt::UserRole + 1 and a colour (BGR as the tables store it, 0 = none) in
// Qt::UserRole + 2, which the tree paints as the node's text colour. Nodes are renamed in place
// and moved by drag and drop; the window decides through the hooks below.
class Tree : public QTreeWidget {
public:
    static constexpr int KeyRole = Qt::UserRole;
    static constexpr int ParentRole = Qt::UserRole + 1;
    static constexpr int ColourRole = Qt::UserRole + 2;

    // Where on a node a point lies: its text or icon, its indent area (left of its expand
    // button), or elsewhere (the expand button, right of the text, no node at all).
    enum class DropZone { None, Text, Indent };

    explicit Tree(QWidget* parent = nullptr, const QString& name = {});

    static qint64 key(const QTreeWidgetItem* item);
    // The first node, in display order, whose key is `key`; null when none.
    QTreeWidgetItem* findKey(qint64 key) const;

    DropZone dropZone(const QPoint& viewportPos, QTreeWidgetItem** target = nullptr) const;

    // Moves a node with its subtree to be the last child of `parent` (null: the top level),
    // keeping it current.
    void moveNode(QTreeWidgetItem* item, QTreeWidgetItem* parent);

    // Asked before an in-place edit starts; false keeps the text as it is.
    std::function<bool(QTreeWidgetItem*)> mayRename;
    // After an in-place edit changed the text.
    std::function<void(QTreeWidgetItem*, const QString& text)> renamed;
    // A node of this tree dropped on a target's text, icon or indent area. The hook does the
    // move (moveNode) when it accepts it.
    std::function<void(QTreeWidgetItem* dragged, QTreeWidgetItem* target, DropZone zone)> dropped;
    // A drag may start only when this says so (default: always).
    std::function<bool()> mayDrag;

    // Starts an in-place edit of the node, asking mayRename first.
    bool renameNode(QTreeWidgetItem* item);
    // The drop of the current node at a point of the viewport, as a drag of it ends there.
    // False when nothing lies under the point that takes a drop.
    bool dropCurrentAt(const QPoint& viewportPos);

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    bool m_dragging = false;
    QTreeWidgetItem* m_editing = nullptr;
    QString m_textBeforeEdit;
};

} // namespace ui
