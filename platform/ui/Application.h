#pragma once
#include <QApplication>
#include <functional>

namespace ui {

class FieldEvents;

// The application object. An exception thrown by a handler while an event is delivered (a click,
// a key, a timer, a queued call) is passed to the error handler set below and the event counts as
// handled, so the window stays open and the program goes on; Qt alone would end the program.
// It also gives every field the shared mouse behaviour of ui::FieldEvents.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* e) override;

private:
    FieldEvents* m_fields;
};

// `where` names the receiver (its window's and its own object name); `message` is the
// exception's text for the screen, `detail` what the error log keeps (core::Error::detail). With
// no handler set an exception passes on as Qt handles it.
using EventErrorHandler =
    std::function<void(const QString& where, const QString& message, const QString& detail)>;
void setEventErrorHandler(EventErrorHandler h);

} // namespace ui
