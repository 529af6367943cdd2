#include "platform/ui/Actions.h"
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QToolBar>

namespace ui {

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
