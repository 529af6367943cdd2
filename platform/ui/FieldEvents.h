#pragma once
#include <QObject>
#include <QPointer>

class QEvent;
class QWidget;

namespace ui {

// How every field of every window takes the mouse, kept in one place: the application object
// (ui::Application) installs it for the whole program, so no window has to.
// - The wheel changes a combo box, spin box or date edit only while the clerk is in it; over any
//   other one it scrolls the page beneath, so the pointer passing over a field never changes it,
//   and the wheel alone never moves the focus into a field.
// - A click that brings the focus into a date field (a date edit, a box masked for a date, a box
//   showing a date) selects the whole date, so the date typed next replaces it instead of being
//   added to it. A click in the field the clerk is already in places the cursor as usual.
class FieldEvents : public QObject {
public:
    using QObject::QObject;

    // Marks the delivery of one event by the application object: a mouse press is known while it
    // is delivered, so only the focus it gives counts as a click into a field.
    class Delivery {
    public:
        Delivery(FieldEvents* f, QObject* receiver, const QEvent* e);
        ~Delivery();
        Delivery(const Delivery&) = delete;
        Delivery& operator=(const Delivery&) = delete;

    private:
        FieldEvents* m_f = nullptr;
        QPointer<QWidget> m_previous;
    };

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QPointer<QWidget> m_pressed;     // the widget a mouse press is being delivered to
    QPointer<QWidget> m_clickedInto; // a date field that took the focus from that press
};

} // namespace ui
