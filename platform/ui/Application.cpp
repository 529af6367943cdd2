#include "platform/ui/Application.h"
#include "platform/core/Error.h"
#include "platform/ui/FieldEvents.h"
#include <QWidget>

namespace ui {

namespace {
EventErrorHandler& handler() {
    static EventErrorHandler h;
    return h;
}

QString whereOf(QObject* receiver) {
    QString where;
    if (auto* w = qobject_cast<QWidget*>(receiver); w && w->window() != w)
        where = w->window()->objectName() + QLatin1Char('.');
    const QString own = receiver->objectName();
    return where + (own.isEmpty() ? QString::fromLatin1(receiver->metaObject()->className()) : own);
}
} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv), m_fields(nullptr) {
    // made in the body: its own construction already goes through notify(), which must then find
    // no filter rather than a pointer not yet set
    m_fields = new FieldEvents(this);
    installEventFilter(m_fields);
}

bool Application::notify(QObject* receiver, QEvent* e) {
    const FieldEvents::Delivery delivery(m_fields, receiver, e);
    if (!handler()) return QApplication::notify(receiver, e);
    QString message, detail;
    try {
        return QApplication::notify(receiver, e);
    } catch (const core::Error& err) {
        message = err.message();
        detail = err.detail();
    } catch (const std::exception& err) {
        message = detail = QString::fromLocal8Bit(err.what());
    } catch (...) {
        message = detail = QStringLiteral("?");
    }
    // The handler may show a window and so deliver events itself: a failure there must not recurse.
    static bool handling = false;
    if (handling) return true;
    handling = true;
    try {
        handler()(whereOf(receiver), message, detail);
    } catch (...) {
    }
    handling = false;
    return true;
}

void setEventErrorHandler(EventErrorHandler h) {
    handler() = std::move(h);
}

} // namespace ui
