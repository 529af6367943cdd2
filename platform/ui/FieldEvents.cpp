#include "platform/ui/FieldEvents.h"
#include "platform/core/DayNumber.h"
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QLineEdit>
#include <QRegularExpression>

namespace ui {

namespace {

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

} // namespace

FieldEvents::Delivery::Delivery(FieldEvents* f, QObject* receiver, const QEvent* e) {
    if (!f || e->type() != QEvent::MouseButtonPress || !e->spontaneous() || !receiver->isWidgetType()) return;
    m_f = f;
    m_previous = f->m_pressed;
    f->m_pressed = static_cast<QWidget*>(receiver);
}

FieldEvents::Delivery::~Delivery() {
    if (m_f) m_f->m_pressed = m_previous;
}

bool FieldEvents::eventFilter(QObject* o, QEvent* e) {
    switch (e->type()) {
    case QEvent::Polish:
        // Qt lets the wheel give these fields the focus (and with it the wheel's next turns)
        if (turnsWithWheel(o)) {
            auto* w = static_cast<QWidget*>(o);
            if (w->focusPolicy() == Qt::WheelFocus) w->setFocusPolicy(Qt::StrongFocus);
        }
        break;
    case QEvent::Wheel:
        // ignored and handled: the application passes it on to the widget beneath
        if (turnsWithWheel(o) && !static_cast<QWidget*>(o)->hasFocus()) {
            e->ignore();
            return true;
        }
        break;
    case QEvent::FocusIn:
        if (static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason && m_pressed &&
            o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            if ((w == m_pressed || w->isAncestorOf(m_pressed)) && isDateField(w)) m_clickedInto = w;
        }
        break;
    case QEvent::FocusOut:
        if (o == m_clickedInto) m_clickedInto.clear();
        break;
    case QEvent::MouseButtonRelease:
        // after the press has put the cursor where the click was
        if (m_clickedInto && o->isWidgetType() &&
            (o == m_clickedInto || m_clickedInto->isAncestorOf(static_cast<QWidget*>(o)))) {
            QWidget* field = m_clickedInto;
            m_clickedInto.clear();
            selectWhole(field);
        }
        break;
    default:
        break;
    }
    return false;
}

} // namespace ui
