#include "platform/ui/Actions.h"
#include "platform/ui/Grid.h"
#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QToolBar>

namespace ui {

namespace {

// The declared need of one command, a child of the command. An action is put alone into a group of
// its own, which the need enables and disables: Qt keeps the action's own setEnabled() value beside
// the group's and shows the action enabled only when both are. A button keeps the window's value in
// Qt::WA_ForceDisabled (what its last setEnabled() asked), which the need leaves as the window set it
// when it greys the button.
class RowNeed : public QObject {
public:
    RowNeed(QObject* command, Grid* grid, std::function<bool()> can)
        : QObject(command), m_grid(grid), m_can(std::move(can)) {
        setObjectName(QStringLiteral("ui_rowNeed"));
        if (auto* a = qobject_cast<QAction*>(command); a && !a->actionGroup()) {
            m_group = new QActionGroup(this);
            m_group->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
            a->setActionGroup(m_group);
        } else if (auto* w = qobject_cast<QWidget*>(command)) {
            w->installEventFilter(this);
        }
        grid->whenRowsChange(this, [this] { apply(); });
        apply();
    }

    void apply() {
        if (!m_grid || m_applying) return;
        const bool can = m_can ? m_can() : m_grid->hasCurrentRow();
        m_applying = true;
        if (m_group) {
            m_group->setEnabled(can);
        } else if (auto* a = qobject_cast<QAction*>(parent())) {
            if (!can) a->setEnabled(false); // in a group of the window's: never enabled by the need
        } else if (auto* w = qobject_cast<QWidget*>(parent())) {
            const bool wish = !w->testAttribute(Qt::WA_ForceDisabled);
            if (w->isEnabled() != (wish && can)) {
                w->setEnabled(wish && can);
                w->setAttribute(Qt::WA_ForceDisabled, !wish);
            }
        }
        m_applying = false;
    }

    Grid* grid() const { return m_grid; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // the window (or the button's parent) enabled it: the need has its say again
        if (e->type() == QEvent::EnabledChange && o == parent() && static_cast<QWidget*>(o)->isEnabled())
            apply();
        return false;
    }

private:
    QPointer<Grid> m_grid;
    std::function<bool()> m_can;
    QActionGroup* m_group = nullptr;
    bool m_applying = false;
};

RowNeed* needOf(QObject* command) {
    // (found by name: the need declares no meta-object of its own)
    QObject* n = command
                     ? command->findChild<QObject*>(QStringLiteral("ui_rowNeed"), Qt::FindDirectChildrenOnly)
                     : nullptr;
    return static_cast<RowNeed*>(n);
}

} // namespace

void enableWhen(QObject* command, Grid* grid, std::function<bool()> can) {
    if (!command || !grid) return;
    delete needOf(command);
    new RowNeed(command, grid, std::move(can));
}

void needsRow(QObject* command, Grid* grid) {
    enableWhen(command, grid, {});
}

void refreshNeeds(QObject* command) {
    if (RowNeed* n = needOf(command)) n->apply();
}

Grid* needGrid(const QObject* command) {
    const RowNeed* n = needOf(const_cast<QObject*>(command));
    return n ? n->grid() : nullptr;
}

void setOpensRecord(QObject* command) {
    if (command) command->setProperty("ui_opensRecord", true);
}

bool opensRecord(const QObject* command) {
    return command && command->property("ui_opensRecord").toBool();
}

void Actions::needsRow(const QString& name, Grid* grid) {
    if (QAction* a = action(name)) ui::needsRow(a, grid);
}

Actions::Actions(QWidget* owner) : m_owner(owner) {}

QMenu* Actions::menu(QWidget* menuOrBar, const QString& name, const QString& caption) {
    QMenu* m = nullptr;
    if (auto bar = qobject_cast<QMenuBar*>(menuOrBar))
        m = bar->addMenu(caption);
    else if (auto parent = qobject_cast<QMenu*>(menuOrBar))
        m = parent->addMenu(caption);
    else
        m = new QMenu(caption, m_owner);
    m->setObjectName(name);
    return m;
}

QAction* Actions::add(QWidget* menuOrBar, const QString& name, const QString& caption,
                      const QKeySequence& keys, std::function<void()> handler) {
    auto a = new QAction(caption, m_owner);
    a->setObjectName(name);
    if (!keys.isEmpty()) a->setShortcut(keys);
    if (menuOrBar) menuOrBar->addAction(a);
    if (m_owner && menuOrBar != m_owner) m_owner->addAction(a);
    if (handler) QObject::connect(a, &QAction::triggered, a, std::move(handler));
    m_items.push_back(a);
    return a;
}

std::vector<QAction*> Actions::add(QWidget* menuOrBar, std::span<const Command> rows) {
    std::vector<QAction*> added;
    for (const Command& c : rows) {
        if (!c.name) {
            separator(menuOrBar);
            continue;
        }
        added.push_back(add(menuOrBar, QString::fromLatin1(c.name), QString::fromUtf8(c.caption),
                            c.keys ? QKeySequence(QString::fromLatin1(c.keys)) : QKeySequence()));
    }
    return added;
}

void Actions::separator(QWidget* menuOrBar) {
    if (auto m = qobject_cast<QMenu*>(menuOrBar))
        m->addSeparator();
    else if (auto t = qobject_cast<QToolBar*>(menuOrBar))
        t->addSeparator();
}

QAction* Actions::action(const QString& name) const {
    for (QAction* a : m_items)
        if (a->objectName() == name) return a;
    return nullptr;
}

void Actions::on(const QString& name, std::function<void()> handler) {
    if (QAction* a = action(name)) QObject::connect(a, &QAction::triggered, a, std::move(handler));
}

void Actions::finalize() {
    QSet<QKeySequence> taken;
    for (QAction* a : m_items) {
        QList<QKeySequence> keep;
        for (const QKeySequence& k : a->shortcuts())
            if (!taken.contains(k)) {
                taken.insert(k);
                keep << k;
            }
        if (keep.size() != a->shortcuts().size()) a->setShortcuts(keep);
    }
}

} // namespace ui
