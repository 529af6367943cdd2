#pragma once
#include <QKeySequence>
#include <QString>
#include <functional>
#include <span>
#include <vector>

class QAction;
class QMenu;
class QObject;
class QWidget;

namespace ui {

class Grid;

// A command (a QAction or a button) that can act only on a row of `grid`: the kit keeps it grey while
// the grid has no current row. It never enables what the window itself greys (for rights, while a
// record is being edited): the window goes on calling setEnabled() as before, and the command is
// enabled exactly when the window leaves it enabled and the grid has a row.
//     ui::needsRow(btLabot, grdSaraksts);
void needsRow(QObject* command, Grid* grid);
// The same with a condition of the command's own in place of the current row (a next page to go
// to), asked whenever the grid's rows change; `refreshNeeds(command)` asks it again at other moments.
void enableWhen(QObject* command, Grid* grid, std::function<bool()> can);
void refreshNeeds(QObject* command);
// The list whose row the command declared it acts on (needsRow or enableWhen), or null.
Grid* needGrid(const QObject* command);
// Marks the command that opens the chosen row's record (its card) where its caption is not "Labot",
// so whoever works the list as a clerk does (the window sweep) knows it by what it does.
void setOpensRecord(QObject* command);
bool opensRecord(const QObject* command);

// One row of a window's command table: the item's object name, its caption (UTF-8) and its
// shortcut in portable text ("Ctrl+K"); a row without a name stands for a separator.
struct Command {
    const char* name;
    const char* caption;
    const char* keys = nullptr;
};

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
    // The rows of a command table in their order; returns the items added (separators aside).
    std::vector<QAction*> add(QWidget* menuOrBar, std::span<const Command> rows);
    void separator(QWidget* menuOrBar);
    QAction* action(const QString& name) const; // null when absent
    void on(const QString& name, std::function<void()> handler);
    const std::vector<QAction*>& all() const { return m_items; }
    // needsRow() for the item named so (nothing when absent).
    void needsRow(const QString& name, Grid* grid);

    // A shortcut that several items share stays with the first in menu order;
    // the later ones lose it (Qt would otherwise fire none of them).
    void finalize();

private:
    QWidget* m_owner;
    std::vector<QAction*> m_items;
};

} // namespace ui
