#pragma once
#include <QKeySequence>
#include <QString>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace ui {

// Menus, tool buttons and shortcuts of a window from one table: each item is
// added to its menu, menu bar or tool bar in menu order, and to the window, so
// its shortcut works while no menu is open.
class Actions {
public:
    explicit Actions(QWidget* owner);

    // A sub-menu of a menu or menu bar.
    QMenu* menu(QWidget* menuOrBar, const QString& name, const QString& caption);
    QAction* add(QWidget* menuOrBar, const QString& name, const QString& caption,
                 const QKeySequence& keys = {}, std::function<void()> handler = {});
    void separator(QWidget* menuOrBar);
    QAction* action(const QString& name) const; // null when absent
    void on(const QString& name, std::function<void()> handler);
    const std::vector<QAction*>& all() const { return m_items; }

    // A shortcut that several items share stays with the first in menu order;
    // the later ones lose it (Qt would otherwise fire none of them).
    void finalize();

private:
    QWidget* m_owner;
    std::vector<QAction*> m_items;
};

} // namespace ui
