#include "platform/ui/DatePicker.h"
#include <QDateEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace ui {

namespace {

bool isDateSeparator(QChar c) {
    return c == u'.' || c == u',' || c == u'/' || c == u'-';
}

// Typing a date as the clerk writes it, "05.03.2026" or "5.3.2026": the field moves on by itself once a
// section is full, so a separator typed then would skip the next section; it is taken as already
// done. A click leaves the cursor where it fell, and what is typed then goes nowhere: a click, like
// the whole text selected, makes the next digit type the date over from its day, on the first of
// January of its year, so that no day is refused for the month that stood there before.
class DateTyping : public QObject {
public:
    DateTyping(QDateTimeEdit* d, QLineEdit* e) : QObject(d), m_d(d), m_e(e) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == m_d && e->type() == QEvent::FocusOut) m_over = false;
        if (o == m_d && e->type() == QEvent::KeyPress &&
            (m_d->displayedSections() & QDateTimeEdit::DaySection)) {
            const QString t = static_cast<QKeyEvent*>(e)->text();
            if (t.size() == 1 && t[0].isDigit()) {
                if (m_e->hasSelectedText() && m_e->selectedText() == m_e->text()) m_over = true;
                if (m_over) {
                    m_over = false;
                    // a date edit showing its lowest date as a blank (an empty date) starts from the
                    // day after it, which shows its sections to type into
                    QDate start(m_d->date().year(), 1, 1);
                    if (!m_d->specialValueText().isEmpty() && start <= m_d->minimumDate())
                        start = m_d->minimumDate().addDays(1);
                    m_d->setDate(start);
                    firstSection(m_d);
                }
            }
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

private:
    static void firstSection(QDateTimeEdit* d) {
        d->setCurrentSectionIndex(0);
        d->setSelectedSection(d->sectionAt(0));
    }
    QDateTimeEdit* m_d;
    QLineEdit* m_e;
    bool m_over = false; // the next digit types the date over
};

} // namespace

void typeDatesOver(QDateTimeEdit* d) {
    static const char* const kTaken = "ui.typesDatesOver";
    if (!d || d->property(kTaken).toBool()) return;
    auto* e = d->findChild<QLineEdit*>();
    if (!e) return;
    d->setProperty(kTaken, true);
    auto* f = new DateTyping(d, e);
    d->installEventFilter(f);
    e->installEventFilter(f);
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
