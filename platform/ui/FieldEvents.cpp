#include "platform/ui/FieldEvents.h"
#include "platform/core/DayNumber.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Messages.h"
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QToolTip>

namespace ui {

namespace {

// A line edit's length when nothing bounds it.
constexpr int kUnboundedLength = 32767;

// Fields whose value the wheel turns.
bool turnsWithWheel(const QObject* o) {
    return qobject_cast<const QComboBox*>(o) || qobject_cast<const QAbstractSpinBox*>(o);
}

// dd.MM.yyyy as the system writes dates, a time after it allowed; or a mask made for one.
bool isDateField(const QWidget* w) {
    if (auto* d = qobject_cast<const QDateTimeEdit*>(w)) return !d->isReadOnly();
    auto* le = qobject_cast<const QLineEdit*>(w);
    if (!le || le->isReadOnly()) return false;
    static const QRegularExpression dateMask(QStringLiteral("^[09]{2}\\.[09]{2}\\.[09]{4}$"));
    if (!le->inputMask().isEmpty()) return dateMask.match(le->inputMask().section(u';', 0, 0)).hasMatch();
    static const QRegularExpression dateText(
        QStringLiteral("^\\s*(\\d{1,2}\\.\\d{1,2}\\.\\d{4})(\\s+\\d{1,2}:\\d{2}(:\\d{2})?)?\\s*$"));
    const QRegularExpressionMatch m = dateText.match(le->text());
    return m.hasMatch() && core::parseDate(m.capturedView(1)).isValid();
}

void selectWhole(QWidget* field) {
    if (auto* sb = qobject_cast<QAbstractSpinBox*>(field)) {
        auto* le = sb->findChild<QLineEdit*>();
        if (!le || !le->hasSelectedText()) sb->selectAll();
    } else if (auto* le = qobject_cast<QLineEdit*>(field)) {
        if (!le->hasSelectedText()) le->selectAll(); // what a drag chose stays chosen
    }
}

// A field the clerk reaches by Tab, or by Enter in the field before (the window moves the focus on):
// what it holds (a proposed quantity of 1) is typed over whole, not added to. A window activated
// again gives the focus back to where it stood: a field the clerk had typed in keeps its cursor, one
// the window put the focus into while another window was in front (after a picker) is offered whole.
bool reachedByKey(const QWidget* w, Qt::FocusReason r) {
    const auto* le = qobject_cast<const QLineEdit*>(w);
    const auto* sb = qobject_cast<const QAbstractSpinBox*>(w);
    if (le && (le->isReadOnly() || qobject_cast<const QAbstractSpinBox*>(le->parentWidget()))) return false;
    if (sb && sb->isReadOnly()) return false;
    if (!le && !sb) return false;
    switch (r) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        return true;
    case Qt::ActiveWindowFocusReason:
        return le && !le->isModified();
    default:
        return false;
    }
}

// The focus coming back from a menu or a pop-up (a calendar, a completer) finds the field as the
// clerk left it.
bool offersDate(Qt::FocusReason r) {
    return r != Qt::PopupFocusReason && r != Qt::MenuBarFocusReason;
}

// The date edit the focus is in, when a click on `w` falls outside it in its own window: its pop-ups
// (the calendar, a menu) are its own part of the typing.
QDateTimeEdit* dateEditLeftBy(QWidget* w) {
    QWidget* f = QApplication::focusWidget();
    if (f && !qobject_cast<QDateTimeEdit*>(f)) f = f->parentWidget();
    auto* d = qobject_cast<QDateTimeEdit*>(f);
    if (!d || d == w || d->isAncestorOf(w) || (w->window()->windowType() == Qt::Popup)) return nullptr;
    return d;
}

// Whether the click on `w` may go on: the typed date of a date edit it leaves is taken first.
bool takesDateAt(QWidget* w) {
    QDateTimeEdit* d = dateEditLeftBy(w);
    return !d || takeTypedDate(d);
}

} // namespace

bool FieldEvents::enter(QWidget* w, const QKeyEvent* k) {
    if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) || (k->modifiers() & ~Qt::KeypadModifier))
        return false;
    if (k == m_enterEvent && m_enterFrom && w != m_enterFrom && w->isAncestorOf(m_enterFrom)) {
        // passed on by the field to its window: the field and the window's handlers are done with it
        m_enterEvent = nullptr;
        QWidget* from = m_enterFrom;
        m_enterFrom.clear();
        if (from && from->isVisible() && QApplication::focusWidget() == from) moveOn(from);
        return true;
    }
    m_enterEvent = nullptr;
    auto* le = qobject_cast<QLineEdit*>(w);
    if (!le || !le->property("ui.enterMovesOn").toBool()) return false;
    if (!readableAs(fieldKind(le), le->text())) {
        msg().show(badValueMessage(fieldCaption(le), fieldKind(le), le->text()), {}, Icon::Error);
        return true;
    }
    m_enterFrom = le;
    m_enterEvent = k;
    return false;
}

bool FieldEvents::typeOverPart(QWidget* w, const QKeyEvent* k) {
    const int key = k->key();
    if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
        key == Qt::Key_AltGr)
        return false;
    auto* le = qobject_cast<QLineEdit*>(w);
    const QString t = k->text();
    const bool typed = le && t.size() == 1 && t[0].isPrint() &&
                       !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!typed || le != m_overPart) m_overPart.clear();
    // a date edit's own line takes its keys from the date edit, which types its sections itself
    if (!typed || qobject_cast<QAbstractSpinBox*>(le->parentWidget())) return false;
    if (!m_overPart) {
        if (!le->hasSelectedText() || le->selectedText() == le->text() || !isDateField(le)) return false;
        m_overPart = le;
        m_overPartTyped.clear();
    }
    m_overPartTyped += t;
    const bool nextSection =
        m_overPartTyped.size() >= 2 && isDateSeparator(m_overPartTyped[m_overPartTyped.size() - 2]);
    const bool full = !le->hasSelectedText() &&
                      (le->inputMask().isEmpty() ? le->text().size() >= le->maxLength()
                                                 : le->cursorPosition() >= le->displayText().size());
    if (!nextSection && !full) return false;
    m_overPart.clear();
    le->selectAll();
    le->insert(m_overPartTyped);
    return true;
}

void FieldEvents::sayWhenFull(QWidget* w, const QKeyEvent* k) {
    auto* le = qobject_cast<QLineEdit*>(w);
    // a masked field has a place for every character it takes
    if (!le || le->isReadOnly() || le->maxLength() >= kUnboundedLength || !le->inputMask().isEmpty()) return;
    qsizetype adds = 0;
    if (k->matches(QKeySequence::Paste))
        adds = QGuiApplication::clipboard()->text().size();
    else if (k->text().size() == 1 && k->text()[0].isPrint() &&
             !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        adds = 1;
    if (adds == 0 || le->text().size() - le->selectedText().size() + adds <= le->maxLength()) return;
    QToolTip::showText(le->mapToGlobal(QPoint(0, le->height())),
                       fieldFullMessage(fieldCaption(le), le->maxLength()), le);
}

void FieldEvents::sayWhenNoNumber(QWidget* w, const QKeyEvent* k) {
    auto* le = qobject_cast<QLineEdit*>(w);
    if (!le || le->isReadOnly() || k->text().size() != 1 || !k->text()[0].isPrint() ||
        (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) ||
        !refusesCharacter(le, k->text()[0]))
        return;
    QToolTip::showText(le->mapToGlobal(QPoint(0, le->height())),
                       badValueMessage(fieldCaption(le), FieldKind::Number, k->text()), le);
}

FieldEvents::Delivery::Delivery(FieldEvents* f, QObject* receiver, const QEvent* e) {
    if (!f || e->type() != QEvent::FocusIn || !receiver->isWidgetType()) return;
    const Qt::FocusReason r = static_cast<const QFocusEvent*>(e)->reason();
    auto* w = static_cast<QWidget*>(receiver);
    // a click brings its selection at its release, after the press has put the cursor
    if (r != Qt::MouseFocusReason && offersDate(r) && isDateField(w))
        m_focused = w;
    else if (reachedByKey(w, r))
        m_focused = w;
}

FieldEvents::Delivery::~Delivery() {
    if (m_focused && m_focused->hasFocus()) selectWhole(m_focused);
}

bool FieldEvents::eventFilter(QObject* o, QEvent* e) {
    switch (e->type()) {
    case QEvent::Polish:
        // Qt lets the wheel give these fields the focus (and with it the wheel's next turns)
        if (turnsWithWheel(o)) {
            auto* w = static_cast<QWidget*>(o);
            if (w->focusPolicy() == Qt::WheelFocus) w->setFocusPolicy(Qt::StrongFocus);
        }
        // a date edit a window made itself types a date as the shared date field does
        if (auto* d = qobject_cast<QDateTimeEdit*>(o)) typeDatesOver(d);
        break;
    case QEvent::Wheel:
        // ignored and handled: the application passes it on to the widget beneath
        if (turnsWithWheel(o) && !static_cast<QWidget*>(o)->hasFocus()) {
            e->ignore();
            return true;
        }
        break;
    case QEvent::FocusIn:
        if (o->isWidgetType() && offersDate(static_cast<QFocusEvent*>(e)->reason()) &&
            isDateField(static_cast<QWidget*>(o)))
            m_untouched = static_cast<QWidget*>(o);
        break;
    case QEvent::KeyPress:
        if (o->isWidgetType() && enter(static_cast<QWidget*>(o), static_cast<QKeyEvent*>(e))) return true;
        if (o->isWidgetType() && typeOverPart(static_cast<QWidget*>(o), static_cast<QKeyEvent*>(e)))
            return true;
        if (o->isWidgetType()) {
            sayWhenFull(static_cast<QWidget*>(o), static_cast<QKeyEvent*>(e));
            sayWhenNoNumber(static_cast<QWidget*>(o), static_cast<QKeyEvent*>(e));
        }
        [[fallthrough]];
    case QEvent::FocusOut:
        if (e->type() == QEvent::FocusOut && o == m_overPart) m_overPart.clear();
        if (m_untouched && o->isWidgetType() &&
            (o == m_untouched || m_untouched->isAncestorOf(static_cast<QWidget*>(o))))
            m_untouched.clear();
        break;
    case QEvent::MouseButtonPress:
        if (o == m_overPart) m_overPart.clear();
        // a click that leaves the focus in a date edit being typed into still ends its typing; a date
        // refused so keeps the click from pressing what it fell on
        if (o->isWidgetType() && !takesDateAt(static_cast<QWidget*>(o))) return true;
        break;
    case QEvent::MouseButtonRelease:
        // after the press has put the cursor where the click was
        if (m_untouched && o->isWidgetType() &&
            (o == m_untouched || m_untouched->isAncestorOf(static_cast<QWidget*>(o)))) {
            QWidget* field = m_untouched;
            m_untouched.clear();
            selectWhole(field);
        }
        break;
    default:
        break;
    }
    return false;
}

} // namespace ui
