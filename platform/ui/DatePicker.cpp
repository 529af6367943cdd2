#include "platform/ui/DatePicker.h"
#include "platform/core/DayNumber.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Messages.h"
#include <QApplication>
#include <QDateEdit>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <algorithm>

namespace ui {

bool isDateSeparator(QChar c) {
    return c == u'.' || c == u',' || c == u'/' || c == u'-';
}

namespace {

// Typing a date as the clerk writes it, "05.03.2026" or "5.3.2026": the field moves on by itself once a
// section is full, so a separator typed then would skip the next section; it is taken as already
// done. A click leaves the cursor where it fell, and what is typed then goes nowhere: a click, like
// the whole text selected, makes the next digit type the date over from its day, on the first of
// January of its year, so that no day is refused for the month that stood there before.
// The date edit makes a typed day fit the month typed after it (31.02 shows 28.02): a date shown
// otherwise than typed is taken as typed where it is a real day, else refused with a message naming
// the field, which goes back to the date it held before the typing.
class DateTyping : public QObject {
public:
    DateTyping(QDateTimeEdit* d, QLineEdit* e) : QObject(d), m_d(d), m_e(e) {
        connect(d, &QDateTimeEdit::dateTimeChanged, this, [this] {
            // changed by the code, the wheel or the calendar: the typing is no longer what it shows
            if (!m_keyTyping) {
                m_typed.clear();
                m_whole = false;
            }
        });
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == m_d && clickIntoText(e)) return true;
        if ((o == m_d && e->type() == QEvent::FocusOut) ||
            (o == m_e && e->type() == QEvent::MouseButtonPress))
            m_run.clear();
        if (o == m_d && e->type() == QEvent::FocusOut) {
            m_over = false;
            holdsTyped();
        }
        if (o == m_d && e->type() == QEvent::Wheel) {
            m_typed.clear();
            m_whole = false;
        }
        if (o == m_d && e->type() == QEvent::KeyPress &&
            (m_d->displayedSections() & QDateTimeEdit::DaySection)) {
            const auto* k = static_cast<QKeyEvent*>(e);
            const QString t = k->text();
            switch (k->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                if (!holdsTyped()) return true;
                break;
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
                holdsTyped();
                break;
            case Qt::Key_Backspace:
            case Qt::Key_Delete:
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
                m_typed.clear(); // the clerk edits what is shown
                m_whole = false;
                m_run.clear();
                break;
            default:
                break;
            }
            const bool digit = t.size() == 1 && t[0].isDigit();
            if (digit) {
                if (m_typed.isEmpty()) m_before = m_d->date();
                m_keyTyping = true;
                QTimer::singleShot(0, this, [this] { m_keyTyping = false; });
                if (m_e->hasSelectedText() && m_e->selectedText() == m_e->text()) m_over = true;
                if (m_over) {
                    m_over = false;
                    typeOverFromDay();
                }
                if (m_run.isEmpty()) m_runFrom = m_d->currentSectionIndex();
                if (!m_replaying && m_runFrom > 0 && !m_run.isEmpty() && isDateSeparator(m_run.back())) {
                    // typed on past the part the clerk chose: a whole date, typed again from its day
                    const QString again = m_run + t;
                    typeOverFromDay();
                    m_replaying = true;
                    for (const QChar c : again) {
                        QKeyEvent k(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
                        QApplication::sendEvent(m_d, &k);
                    }
                    m_replaying = false;
                    return true;
                }
                const QDateTimeEdit::Section s = m_d->currentSection();
                if (s != m_lastSection) m_typed.remove(s);
                m_lastSection = s;
                m_typed[s] += t;
            }
            if (t.size() == 1 && (digit || isDateSeparator(t[0]))) m_run += t;
            if (t.size() == 1 && isDateSeparator(t[0])) {
                const int p = m_e->cursorPosition();
                const QString s = m_e->text();
                if (p > 0 && p <= s.size() && isDateSeparator(s[p - 1])) return true;
            }
        }
        if (o == m_e && e->type() == QEvent::MouseButtonRelease && !m_e->hasSelectedText()) {
            // after the line edit has placed its cursor for this click
            QPointer<QDateTimeEdit> d(m_d);
            QTimer::singleShot(0, this, [this, d] {
                if (!d || !d->hasFocus()) return;
                firstSection(d);
                m_over = true;
            });
        }
        return false;
    }

    bool take() {
        m_run.clear();
        return holdsTyped();
    }

private:
    // A click on the date edit's own frame, beside its text rather than on its arrow, is a click into
    // the text: Qt reads it on a date edit with a calendar as one on a spin box's down arrow and steps
    // the date back a day, which the clerk never sees done and which a refused date then went back to.
    bool clickIntoText(QEvent* e) {
        if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonRelease &&
            e->type() != QEvent::MouseButtonDblClick)
            return false;
        const auto* m = static_cast<QMouseEvent*>(e);
        const QPoint p = m->position().toPoint();
        if (m->button() != Qt::LeftButton || p.x() > m_e->geometry().right()) return false;
        const QPointF at(std::clamp(p.x() - m_e->x(), 0, m_e->width() - 1),
                         std::clamp(p.y() - m_e->y(), 0, m_e->height() - 1));
        QMouseEvent into(m->type(), at, m_e->mapToGlobal(at), m->button(), m->buttons(), m->modifiers(),
                         m->pointingDevice());
        QApplication::sendEvent(m_e, &into);
        return true;
    }
    // The date as typed, section by section over what the field shows, read as every date field
    // reads a typed date (core::parseDate): a year of fewer than four digits is no year of the field
    // shown, and a date typed over whole has all its parts typed; false when it was refused.
    bool holdsTyped() {
        if (m_typed.isEmpty()) return true;
        const QHash<QDateTimeEdit::Section, QString> typed = m_typed;
        const bool whole = m_whole;
        m_typed.clear();
        m_whole = false;
        const QDate shown = m_d->date();
        QStringList parts;
        bool complete = true;
        const auto part = [&](QDateTimeEdit::Section s, int shownValue, int digits) {
            const QString v = typed.value(s);
            if (!v.isEmpty())
                parts << v;
            else if (!whole)
                parts << QString::number(shownValue).rightJustified(digits, QLatin1Char('0'));
            else
                complete = false;
        };
        part(QDateTimeEdit::DaySection, shown.day(), 2);
        part(QDateTimeEdit::MonthSection, shown.month(), 2);
        part(QDateTimeEdit::YearSection, shown.year(), 4);
        const QString text = parts.join(QLatin1Char('.'));
        const QDate want = complete ? core::parseDate(text) : QDate();
        if (want.isValid() && want == shown) return true;
        if (want.isValid() && want >= m_d->minimumDate() && want <= m_d->maximumDate()) {
            m_d->setDate(want);
            return true;
        }
        m_d->setDate(m_before);
        msg().show(badValueMessage(fieldCaption(m_d), FieldKind::Date, text), {}, Icon::Error);
        return false;
    }
    // The date typed over from its day, on the first of January of its year, so that no day is refused
    // for the month that stood there before; a date edit showing its lowest date as a blank (an empty
    // date) starts from the day after it, which shows its sections to type into.
    void typeOverFromDay() {
        QDate start(m_d->date().year(), 1, 1);
        if (!m_d->specialValueText().isEmpty() && start <= m_d->minimumDate())
            start = m_d->minimumDate().addDays(1);
        m_d->setDate(start);
        firstSection(m_d);
        m_whole = true;
        m_typed.clear();
        m_run.clear();
        m_runFrom = 0;
    }
    static void firstSection(QDateTimeEdit* d) {
        d->setCurrentSectionIndex(0);
        d->setSelectedSection(d->sectionAt(0));
    }
    QDateTimeEdit* m_d;
    QLineEdit* m_e;
    bool m_over = false;                            // the next digit types the date over
    bool m_whole = false;                           // the date is being typed over from its day
    QHash<QDateTimeEdit::Section, QString> m_typed; // the digits typed into each section
    QDateTimeEdit::Section m_lastSection = QDateTimeEdit::NoSection;
    QDate m_before; // what the field held before the typing
    bool m_keyTyping = false;
    QString m_run;      // the digits and separators typed since the clerk came into the field
    int m_runFrom = -1; // the section they began in
    bool m_replaying = false;
};

const char* const kTyping = "ui.dateTyping";

} // namespace

void typeDatesOver(QDateTimeEdit* d) {
    static const char* const kTaken = "ui.typesDatesOver";
    if (!d || d->property(kTaken).toBool()) return;
    auto* e = d->findChild<QLineEdit*>();
    if (!e) return;
    d->setProperty(kTaken, true);
    auto* f = new DateTyping(d, e);
    d->setProperty(kTyping, QVariant::fromValue<QObject*>(f));
    d->installEventFilter(f);
    e->installEventFilter(f);
}

bool takeTypedDate(QDateTimeEdit* d) {
    auto* f = d ? static_cast<DateTyping*>(d->property(kTyping).value<QObject*>()) : nullptr;
    return !f || f->take();
}

QDateEdit* datePicker(QWidget* parent, const QString& name) {
    auto* d = new QDateEdit(parent);
    d->setObjectName(name);
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    d->setCalendarPopup(true);
    typeDatesOver(d);
    d->setMinimumDate(QDate(1900, 1, 1));
    d->setMaximumDate(QDate(3000, 12, 31));
    return d;
}

} // namespace ui
