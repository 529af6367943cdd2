#pragma once
#include <QKeyEvent>
#include <QObject>
#include <functional>

// Key presses of a control, handed to its window before the control sees them; true from the
// handler swallows the key.
class AtlasesTaustini : public QObject {
public:
    AtlasesTaustini(QObject* parent, std::function<bool(QKeyEvent*)> f)
        : QObject(parent), m_f(std::move(f)) {}

    static bool enter(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }
    // Enter in the control runs f.
    static void uzEnter(QObject* kontrole, std::function<void()> f) {
        kontrole->installEventFilter(new AtlasesTaustini(kontrole, [f = std::move(f)](QKeyEvent* e) {
            if (!enter(e)) return false;
            f();
            return true;
        }));
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && m_f(static_cast<QKeyEvent*>(e))) return true;
        return QObject::eventFilter(o, e);
    }

private:
    std::function<bool(QKeyEvent*)> m_f;
};
