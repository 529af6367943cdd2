/*
 * Keeps a widget and one field of a data set in step, in both directions. Data set changes arrive
 * through a listener and end in load(), which writes the field into the widget; user edits arrive
 * through widget signals and end in store(), which writes to the field, line edits going through
 * storeText() to be parsed first. Both directions share m_loading, which is set while one side is
 * written so that the resulting signals are not taken for a new change.
 */
#include "platform/ui/FieldLink.h"
#include "platform/core/DayNumber.h"
#include "platform/core/NumberFormat.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Messages.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QToolTip>

namespace ui {

namespace {
// Stands for null in a QDateEdit, which has no empty state of its own: load() shows a null as this
// date, and the dateChanged handler stores this date as null.
const QDate kEmptyDate(1899, 12, 30);
}

FieldLink::FieldLink(QWidget* w, db::DataSet& ds, const QString& field)
    : QObject(w), m_w(w), m_ds(&ds), m_field(field.toUpper()) {
    // The data set calls back for as long as the listener is registered, so the destructor must
    // remove it while the data set still exists.
    m_listener = ds.addListener([this](db::DataChange c, int) {
        switch (c) {
        case db::DataChange::Destroyed:
            // From here on store(), storeText(), load() and the destructor see null and leave the
            // data set alone.
            m_ds = nullptr;
            break;
        case db::DataChange::UpdateRecord:
            // A post can come while the focus is still in the box, before editingFinished has
            // fired. Text that typing left unstored, such as "12x" for a number, is therefore
            // settled here, and the error thrown for it stops the post.
            if (auto e = qobject_cast<QLineEdit*>(m_w); e && e->isModified()) {
                storeText(e->text(), Typed::Posting);
                e->setModified(false);
            }
            break;
        case db::DataChange::EndReset:
        case db::DataChange::Scrolled:
        case db::DataChange::RowChanged:
        case db::DataChange::EndRemove:
            // A change raised by this link's own store() is skipped; reloading then would rewrite
            // the box while the user is typing in it.
            if (!m_loading) load();
            break;
        default:
            break;
        }
    });
}

FieldLink::~FieldLink() {
    if (m_ds) m_ds->removeListener(m_listener);
}

FieldLink* FieldLink::bind(QWidget* w, db::DataSet& ds, const QString& field) {
    auto link = new FieldLink(w, ds, field);
    if (auto d = qobject_cast<QDateEdit*>(w)) {
        d->setMinimumDate(kEmptyDate);
        // Qt shows the special text when the date equals the minimum, so the minimum must be
        // kEmptyDate. The text is a blank because an empty string would turn the feature off.
        d->setSpecialValueText(QStringLiteral(" "));
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        d->setCalendarPopup(true);
    }
    // a data-bound line moves on with Enter, as every field made from the kit's field table does
    if (qobject_cast<QLineEdit*>(w)) enterMovesOn(w);
    link->connectWidget();
    link->load();
    return link;
}

FieldLink* FieldLink::bindLookup(QComboBox* box, db::DataSet& ds, const QString& field,
                                 const std::vector<std::pair<db::Value, QString>>& items) {
    box->clear();
    // A null key becomes an invalid QVariant, which load() and the activated handler both
    // recognise as null, so a "none" entry can be offered in the list.
    for (const auto& [key, text] : items)
        box->addItem(text, key.isNull() ? QVariant() : QVariant(key.toString()));
    auto link = new FieldLink(box, ds, field);
    link->connectWidget();
    link->load();
    return link;
}

FieldLink* FieldLink::bindLookup(QComboBox* box, db::DataSet& ds, const QString& field,
                                 const db::DataSet& list, const QString& keyField, const QString& textField) {
    std::vector<std::pair<db::Value, QString>> items;
    const int k = list.fieldIndex(keyField), t = list.fieldIndex(textField);
    // Rows are read by index, so the list's current row does not move. If either field is missing,
    // the box is bound with no entries.
    if (k >= 0 && t >= 0)
        for (int r = 0; r < list.count(); ++r)
            items.emplace_back(list.value(r, k), list.value(r, t).toString());
    return bindLookup(box, ds, field, items);
}

void FieldLink::connectWidget() {
    if (auto e = qobject_cast<QLineEdit*>(m_w)) {
        // textEdited fires for the user's typing and not for setText(), so no m_loading check is
        // needed.
        connect(e, &QLineEdit::textEdited, this, [this](const QString& t) { storeText(t, Typed::Typing); });
        connect(e, &QLineEdit::editingFinished, this, [this, e] {
            // Passing through an untouched box stores nothing. Clearing the flag afterwards also
            // makes a second editingFinished, as when Enter is followed by loss of focus, do
            // nothing.
            if (e->isModified()) storeText(e->text(), Typed::Finished);
            e->setModified(false);
        });
    } else if (auto d = qobject_cast<QDateEdit*>(m_w)) {
        connect(d, &QDateEdit::dateChanged, this, [this](const QDate& v) {
            // setDate() in load() fires this signal too; without the check, showing a record would
            // put it into editing.
            if (!m_loading) store(v == kEmptyDate ? db::Value() : db::Value(v));
        });
    } else if (auto c = qobject_cast<QCheckBox*>(m_w)) {
        connect(c, &QCheckBox::toggled, this, [this](bool on) {
            if (!m_loading) store(on ? QStringLiteral("T") : QStringLiteral("F"));
        });
    } else if (auto m = qobject_cast<QPlainTextEdit*>(m_w)) {
        connect(m, &QPlainTextEdit::textChanged, this, [this, m] {
            if (m_loading) return;
            // Must come before the store, which reads the text again and so gets the shortened
            // one.
            limitMemo(m);
            store(m->toPlainText());
        });
    } else if (auto b = qobject_cast<QComboBox*>(m_w)) {
        // activated fires for the user's choice and not for setCurrentIndex(), so load() cannot
        // trigger a store here.
        connect(b, &QComboBox::activated, this, [this, b](int i) {
            const QVariant k = b->itemData(i);
            store(k.isValid() ? db::Value(k.toString()) : db::Value());
        });
    }
}

void FieldLink::limitMemo(QPlainTextEdit* m) {
    if (!m_ds || !m_ds->hasField(m_field)) return;
    const db::FieldDef& def = m_ds->fieldDef(m_ds->fieldIndex(m_field));
    const qsizetype over = m->toPlainText().size() - def.size;
    if (def.type != db::FieldType::Text || def.size <= 0 || over <= 0) return;
    // a memo has no length of its own: what was typed or pasted past the column's length is taken
    // back where it went in, and the clerk is told beside the field
    QTextCursor c = m->textCursor();
    const int at = c.position();
    // Removing text fires textChanged again, and the flag keeps that handler from re-entering.
    m_loading = true;
    // With a length of 10, 13 characters and the caret at 8, over is 3 and positions 5 to 8 are
    // removed, which is what was just typed. With the caret at 2 there are not enough characters
    // before it, so the end is cut from position 10.
    if (at >= over) {
        c.setPosition(int(at - over));
        c.setPosition(at, QTextCursor::KeepAnchor);
    } else {
        c.setPosition(def.size);
        c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    }
    c.removeSelectedText();
    m->setTextCursor(c);
    m_loading = false;
    QToolTip::showText(m->mapToGlobal(QPoint(0, m->height())), fieldFullMessage(fieldCaption(m), def.size),
                       m);
}

bool FieldLink::store(const db::Value& v) {
    if (!m_ds || !m_ds->active() || !m_ds->hasField(m_field)) return false;
    // Set before edit() and setValue(), whose notifications would otherwise call load() in the
    // middle of the write. Both ways out below have to clear it.
    m_loading = true;
    try {
        if (!m_ds->editing()) m_ds->edit();
        m_ds->field(m_field).setValue(v);
    } catch (const core::Error& e) {
        m_loading = false;
        msg().show(e.message(), {}, Icon::Error);
        return false;
    }
    m_loading = false;
    return true;
}

void FieldLink::refuse(const QString& message, bool posting) {
    if (posting) {
        if (m_w) m_w->setFocus();
        // The throw skips the listener's setModified(false) and no load() runs, so the text stays
        // in the box, still marked as modified, and is tried again at the next post.
        throw core::Error(message);
    }
    msg().show(message, {}, Icon::Error);
    load();
}

// While typing, unreadable text is passed over silently, since it may be halfway to a value; the
// field keeps the last readable one. In an Integer field "12" stores 12, then "12.5" stores
// nothing because 12.5 differs from 12, and it is refused once the user leaves the box or posts.
void FieldLink::storeText(const QString& text, Typed when) {
    if (!m_ds || !m_ds->hasField(m_field)) return;
    const db::FieldType t = m_ds->fieldDef(m_ds->fieldIndex(m_field)).type;
    const QString s = text.trimmed();
    if (t == db::FieldType::Integer || t == db::FieldType::Real) {
        // Below, readableAs() is tested before the cast to qint64, so the cast never meets an
        // infinity or a number beyond 1e12.
        auto n = core::parseNumber(s);
        if (s.isEmpty()) {
            store(db::Value());
        } else if (n && readableAs(FieldKind::Number, s) &&
                   (t == db::FieldType::Real || *n == double(qint64(*n)))) {
            store(t == db::FieldType::Real ? db::Value(*n) : db::Value(qint64(*n)));
        } else if (when != Typed::Typing) {
            refuse(badValueMessage(fieldCaption(m_w), FieldKind::Number, s), when == Typed::Posting);
        }
        return;
    }
    if (t == db::FieldType::DateTime) {
        const QDate d = core::parseDate(s);
        if (s.isEmpty())
            store(db::Value());
        else if (d.isValid())
            store(db::Value(d));
        else if (when != Typed::Typing)
            refuse(badValueMessage(fieldCaption(m_w), FieldKind::Date, s), when == Typed::Posting);
        return;
    }
    // Text is stored as typed, with its outer blanks, unlike numbers and dates.
    store(text);
}

void FieldLink::load() {
    // Without a data set, an open one, a current row or the field itself, the widget is shown
    // empty.
    const bool has = m_ds && m_ds->active() && m_ds->row() >= 0 && m_ds->hasField(m_field);
    const db::DataField f = has ? m_ds->field(m_field) : db::DataField(nullptr, -1);
    const db::Value v = has ? f.value() : db::Value();
    m_loading = true;
    if (auto e = qobject_cast<QLineEdit*>(m_w)) {
        // a text column's length is enforced where it is typed, not by the database's refusal
        if (has) {
            const db::FieldDef& def = m_ds->fieldDef(m_ds->fieldIndex(m_field));
            if (def.type == db::FieldType::Text && def.size > 0 && e->maxLength() != def.size)
                e->setMaxLength(def.size);
            // The column's type decides the kind. Doing this on each load is harmless: the same
            // kind is set again and an existing validator is kept.
            if (def.type == db::FieldType::Integer || def.type == db::FieldType::Real)
                declareFieldKind(e, FieldKind::Number);
            else if (def.type == db::FieldType::DateTime)
                declareFieldKind(e, FieldKind::Date);
        }
        const QString text = has ? f.displayText() : QString();
        // setText() moves the caret to the end, so equal text is left alone.
        if (e->text() != text) e->setText(text);
        e->setModified(false);
    } else if (auto d = qobject_cast<QDateEdit*>(m_w)) {
        d->setDate(v.isNull() ? kEmptyDate : v.toDateTime().date());
    } else if (auto c = qobject_cast<QCheckBox*>(m_w)) {
        // Anything but "T", null included, shows as unchecked.
        c->setChecked(v.toString() == QLatin1String("T"));
    } else if (auto m = qobject_cast<QPlainTextEdit*>(m_w)) {
        if (m->toPlainText() != v.toString()) m->setPlainText(v.toString());
    } else if (auto l = qobject_cast<QLabel*>(m_w)) {
        l->setText(has ? f.displayText() : QString());
    } else if (auto b = qobject_cast<QComboBox*>(m_w)) {
        // The first entry with a matching key wins; if there is none, -1 leaves the box without a
        // selection.
        int at = -1;
        for (int i = 0; i < b->count() && at < 0; ++i) {
            const QVariant k = b->itemData(i);
            if (v.isNull() ? !k.isValid() : (k.isValid() && k.toString() == v.toString())) at = i;
        }
        b->setCurrentIndex(at);
    }
    m_loading = false;
}

} // namespace ui
