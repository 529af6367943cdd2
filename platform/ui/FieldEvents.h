#pragma once
#include <QObject>
#include <QPointer>

class QEvent;
class QWidget;

namespace ui {

// How every field of every window takes the mouse and the focus, kept in one place: the
// application object (ui::Application) installs it for the whole program, so no window has to.
// - The wheel changes a combo box, spin box or date edit only while the clerk is in it; over any
//   other one it scrolls the page beneath, so the pointer passing over a field never changes it,
//   and the wheel alone never moves the focus into a field.
// - A date field (a date edit, a box masked for a date, a box showing a date) offers its whole
//   date to be typed over: when it takes the focus, and again at the first click into it since
//   then (whether that click brought the focus or code put the focus there before), so a date
//   typed after it replaces the old one instead of being added to it. Once the clerk has clicked
//   or typed in the field, clicks place the cursor as usual, and a drag selects what it covers.
class FieldEvents : public QObject {
public:
    using QObject::QObject;

    // Wraps the delivery of one event by the application object: a date field that took the
    // focus selects its date after its own handling of the focus (which puts the cursor).
    class Delivery {
    public:
        Delivery(FieldEvents* f, QObject* receiver, const QEvent* e);
        ~Delivery();
        Delivery(const Delivery&) = delete;
        Delivery& operator=(const Delivery&) = delete;

    private:
        QPointer<QWidget> m_focused;
    };

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QPointer<QWidget> m_untouched; // the date field in focus, not clicked or typed in since
};

} // namespace ui
