#pragma once
#include <QObject>
#include <QPointer>

class QEvent;
class QKeyEvent;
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
//   Every date edit types a date as ui::datePicker's does (ui::typeDatesOver), whoever made it.
// - A line edit or spin box reached by Tab, by Enter in the field before it (the window moves the
//   focus on) or by a window's own move of the focus offers what it holds to be typed over whole: the
//   quantity's proposed 1 is replaced by the 12 typed, not made 112.
// - A date typed over a part of a date field (a double-click chose its day) replaces the whole date
//   once it goes past that part: the next section typed after a separator, or a key the full field
//   would drop, makes what was typed since the part was chosen the field's text.
// - Enter in a field that moves on (ui::enterMovesOn: the kit's field table, a FieldLink's line)
//   reaches the field and its window's own handlers first; what the field leaves of it moves the
//   focus on, as Tab does, instead of pressing the window's default button. A number or date
//   that cannot be read is refused there, with a message naming the field.
// - A number field (ui::setFieldKind, ui::declareFieldKind, a FieldLink's number column) drops a
//   letter typed into it and says beside it that it takes a number.
// - A text field bounded by its column (ui::limitToColumns, a FieldLink's line) that drops a key or
//   cuts a paste because it is full says so beside it, naming how many characters it holds.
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
    // Enter on its way: true when it is taken here.
    bool enter(QWidget* w, const QKeyEvent* k);
    // A key typed into a date field over a part of it: true when it is taken here.
    bool typeOverPart(QWidget* w, const QKeyEvent* k);
    // A key or paste that a full text field would drop: it says so.
    static void sayWhenFull(QWidget* w, const QKeyEvent* k);
    // A key a number field drops, a letter: it says what the field takes.
    static void sayWhenNoNumber(QWidget* w, const QKeyEvent* k);

    QPointer<QWidget> m_untouched; // the date field in focus, not clicked or typed in since
    QPointer<QWidget> m_enterFrom; // the field the Enter being delivered was pressed in
    QPointer<QWidget> m_overPart;  // the date field being typed over a part of it
    QString m_overPartTyped;       // what was typed there since the part was chosen
    const QEvent* m_enterEvent = nullptr;
};

} // namespace ui
