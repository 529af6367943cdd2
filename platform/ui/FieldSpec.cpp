#include "platform/ui/FieldSpec.h"
#include "platform/core/DayNumber.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Texts.h"
#include "platform/db/Sql.h"
#include "platform/ui/Messages.h"
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>
#include <cmath>

namespace ui {

namespace {

const char* const kFieldKindProperty = "ui.fieldKind";
const char* const kFieldCaptionProperty = "ui.fieldCaption";
const char* const kRefusedProperty = "ui.refusedText";
// A number a clerk types into a field of this system is far inside this (a sum, a price, a count).
constexpr double kLargestFieldNumber = 1e12;

// A date field with an input mask reads ".." while nothing is typed in it.
bool blankDate(const QString& s) {
    return s.count(QLatin1Char('.')) == s.size();
}

bool fieldReadable(FieldKind kind, const QString& text) {
    const QString s = text.trimmed();
    if (s.isEmpty()) return true;
    if (kind == FieldKind::Date && blankDate(s)) return true;
    if (kind == FieldKind::Number) {
        const auto n = core::parseNumber(s);
        return n && std::isfinite(*n) && std::abs(*n) <= kLargestFieldNumber;
    }
    if (kind == FieldKind::Date) return core::parseDate(s).isValid();
    return true;
}

FieldKind fieldKindOf(const QWidget* w) {
    const QVariant k = w->property(kFieldKindProperty);
    return k.isValid() ? FieldKind(k.toInt()) : FieldKind::Text;
}

QHash<QString, int> columnLengthsOf(db::Connection& c, const QString& table,
                                    QHash<QString, QHash<QString, int>>& seen) {
    auto it = seen.find(table);
    if (it == seen.end()) it = seen.insert(table, db::textColumnLengths(c, table));
    return *it;
}

// The label just left of the field on its row of a grid, as a window lays a caption beside its field.
QString gridLabelOf(QWidget* parent, const QWidget* field) {
    for (QGridLayout* g : parent->findChildren<QGridLayout*>()) {
        const int at = g->indexOf(field);
        if (at < 0) continue;
        int row = 0, col = 0, rows = 0, cols = 0;
        g->getItemPosition(at, &row, &col, &rows, &cols);
        for (int c = col - 1; c >= 0; --c)
            if (QLayoutItem* i = g->itemAtPosition(row, c);
                i && i->widget() && i->widget()->isVisibleTo(parent))
                return qobject_cast<QLabel*>(i->widget()) ? static_cast<QLabel*>(i->widget())->text()
                                                          : QString();
    }
    return {};
}

// A number field takes the characters a number is written with (digits, either decimal mark, a
// sign, an exponent, blanks between groups) and drops any other key, a letter first of all. Every
// text it is left with is acceptable to it, so Enter and leaving the field still reach the window,
// whose reading of the value tells what is no number.
class NumberCharacters : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& text, int&) const override {
        for (const QChar c : text)
            if (!c.isDigit() && !c.isSpace() && c != u'.' && c != u',' && c != u'-' && c != u'+' &&
                c != u'e' && c != u'E')
                return Invalid;
        return Acceptable;
    }
};

void takesNumbersOnly(QWidget* field) {
    auto* e = qobject_cast<QLineEdit*>(field);
    if (e && !e->validator()) e->setValidator(new NumberCharacters(e));
}

} // namespace

bool refusesCharacter(const QWidget* field, QChar c) {
    auto* e = qobject_cast<const QLineEdit*>(field);
    if (!e || !dynamic_cast<const NumberCharacters*>(e->validator())) return false;
    QString t(c);
    int at = 0;
    return e->validator()->validate(t, at) == QValidator::Invalid;
}

bool readableAs(FieldKind kind, const QString& text) {
    return fieldReadable(kind, text);
}

QString badValueMessage(const QString& caption, FieldKind kind, const QString& text) {
    const QString t = text.trimmed();
    if (kind == FieldKind::Date)
        return core::tl(QStringLiteral("FieldSpec"), QStringLiteral("BadDate"),
                        QStringLiteral("Laukā \"%1\" jāievada datums dd.mm.gggg; \"%2\" nav pareizs datums."))
            .arg(caption, t);
    const auto n = core::parseNumber(t);
    if (n && std::isfinite(*n))
        return core::tl(QStringLiteral("FieldSpec"), QStringLiteral("NumberTooLarge"),
                        QStringLiteral("Laukā \"%1\" skaitlis \"%2\" ir par lielu."))
            .arg(caption, t);
    return core::tl(QStringLiteral("FieldSpec"), QStringLiteral("BadNumber"),
                    QStringLiteral("Laukā \"%1\" jāievada skaitlis; \"%2\" nav pareizs skaitlis."))
        .arg(caption, t);
}

QString fieldFullMessage(const QString& caption, int length) {
    return core::tl(QStringLiteral("FieldSpec"), QStringLiteral("FieldFull"),
                    QStringLiteral("Laukā \"%1\" ietilpst ne vairāk kā %2 zīmes."))
        .arg(caption)
        .arg(length);
}

namespace {

// The label the field has of its own: its form row's label, a label whose buddy it is, or the label
// just left of it in its grid.
QString ownLabelOf(QWidget* p, const QWidget* field) {
    QString label;
    for (QFormLayout* f : p->findChildren<QFormLayout*>())
        if (auto* l = qobject_cast<QLabel*>(f->labelForField(const_cast<QWidget*>(field)))) label = l->text();
    if (p->layout())
        if (auto* f = qobject_cast<QFormLayout*>(p->layout()); f && label.isEmpty())
            if (auto* l = qobject_cast<QLabel*>(f->labelForField(const_cast<QWidget*>(field))))
                label = l->text();
    if (label.isEmpty())
        for (QLabel* l : p->findChildren<QLabel*>())
            if (l->buddy() == field) label = l->text();
    if (label.isEmpty()) label = gridLabelOf(p, field);
    return label;
}

// A field standing in a row after others without a label of its own (the end of a period beside its
// start): the nearest label before it on that row, or the label of the field before it.
QString rowLabelOf(QWidget* p, const QWidget* field) {
    QList<QBoxLayout*> rows = p->findChildren<QBoxLayout*>();
    if (auto* b = qobject_cast<QBoxLayout*>(p->layout())) rows.prepend(b);
    for (QBoxLayout* b : rows) {
        if (b->direction() != QBoxLayout::LeftToRight && b->direction() != QBoxLayout::RightToLeft) continue;
        const int at = b->indexOf(const_cast<QWidget*>(field));
        for (int i = at - 1; at > 0 && i >= 0; --i) {
            QWidget* w = b->itemAt(i)->widget();
            if (!w || !w->isVisibleTo(p)) continue;
            if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
            const QString label = ownLabelOf(p, w);
            if (!label.isEmpty()) return label;
        }
    }
    return {};
}

} // namespace

QString fieldCaption(const QWidget* field) {
    if (!field) return {};
    const QString own = field->property(kFieldCaptionProperty).toString();
    if (!own.isEmpty()) return own;
    QString label;
    if (QWidget* p = field->parentWidget()) {
        label = ownLabelOf(p, field);
        if (label.isEmpty()) label = rowLabelOf(p, field);
        // else the frame it stands in, as a period's two dates under "Laika periods"
        for (QWidget* a = p; label.isEmpty() && a && !a->isWindow(); a = a->parentWidget())
            if (auto* g = qobject_cast<QGroupBox*>(a)) label = g->title();
    }
    label.remove(QLatin1Char('&'));
    label = label.trimmed();
    while (label.endsWith(QLatin1Char(':')))
        label.chop(1);
    label = label.trimmed();
    return label.isEmpty() ? field->objectName() : label;
}

void setFieldKind(QLineEdit* field, FieldKind kind, const QString& caption) {
    field->setProperty(kFieldKindProperty, int(kind));
    if (!caption.isEmpty()) field->setProperty(kFieldCaptionProperty, caption);
    if (kind == FieldKind::Text) return;
    if (kind == FieldKind::Number) takesNumbersOnly(field);
    QObject::connect(field, &QLineEdit::editingFinished, field, [field] {
        if (!field->isModified()) return;
        if (fieldReadable(fieldKindOf(field), field->text())) {
            // a date typed "1.2.2026" shows as the system writes dates
            if (fieldKindOf(field) == FieldKind::Date && !blankDate(field->text().trimmed()))
                if (const QString t = core::dateText(core::parseDate(field->text()));
                    !t.isEmpty() && t != field->text()) {
                    field->setText(t);
                    field->setModified(true); // still what the clerk typed, for whoever stores it
                }
            return;
        }
        field->setModified(false);
        field->setProperty(kRefusedProperty, field->text());
        msg().show(badValueMessage(fieldCaption(field), fieldKindOf(field), field->text()), {}, Icon::Error);
    });
}

bool refusalTold(QLineEdit* field) {
    const QVariant t = field->property(kRefusedProperty);
    field->setProperty(kRefusedProperty, QVariant());
    return t.isValid() && t.toString() == field->text();
}

FieldKind fieldKind(const QWidget* field) {
    return fieldKindOf(field);
}

void declareFieldKind(QWidget* field, FieldKind kind, const QString& caption) {
    field->setProperty(kFieldKindProperty, int(kind));
    if (!caption.isEmpty()) field->setProperty(kFieldCaptionProperty, caption);
    if (kind == FieldKind::Number) takesNumbersOnly(field);
}

void moveOn(QWidget* field) {
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(field, &tab);
}

void limitToColumns(db::Connection& schema,
                    std::initializer_list<std::pair<QLineEdit*, const char*>> fields) {
    QHash<QString, QHash<QString, int>> lengths;
    for (const auto& [e, column] : fields) {
        const QString c = QString::fromLatin1(column);
        const int n = columnLengthsOf(schema, c.section(QLatin1Char('.'), 0, 0), lengths)
                          .value(c.section(QLatin1Char('.'), 1).toUpper());
        if (n > 0) e->setMaxLength(n);
    }
}

void limitToTable(db::Connection& schema, QWidget* parent, const QString& table) {
    const QHash<QString, int> lengths = db::textColumnLengths(schema, table);
    for (QLineEdit* e : parent->findChildren<QLineEdit*>()) {
        const auto* box = qobject_cast<const QComboBox*>(e->parentWidget());
        const int n = lengths.value((box ? box->objectName() : e->objectName()).toUpper());
        if (n > 0) e->setMaxLength(n);
    }
}

void opensWindowOnEnter(QWidget* field) {
    field->setProperty("ui.opensOnEnter", true);
}

bool opensOnEnter(const QWidget* field) {
    return field->property("ui.opensOnEnter").toBool();
}

void enterMovesOn(QWidget* field) {
    // the application's field events (ui::FieldEvents) read it
    field->setProperty("ui.enterMovesOn", true);
}

void addFields(QWidget* parent, std::initializer_list<FieldSpec> fields, db::Connection* schema) {
    for (const FieldSpec& f : fields) {
        auto* e = new QLineEdit(parent);
        e->setObjectName(QLatin1String(f.name));
        e->setReadOnly(f.readOnly);
        setFieldKind(e, f.kind, f.caption ? QString::fromUtf8(f.caption) : QString());
        enterMovesOn(e);
        if (schema && f.column && f.kind == FieldKind::Text) limitToColumns(*schema, {{e, f.column}});
        *f.into = e;
    }
}

std::optional<double> fieldNumber(QLineEdit* field) {
    const QString s = field->text().trimmed();
    if (s.isEmpty()) return 0.0;
    if (!fieldReadable(FieldKind::Number, s)) {
        msg().show(badValueMessage(fieldCaption(field), FieldKind::Number, s), {}, Icon::Error);
        field->setFocus();
        return std::nullopt;
    }
    return core::parseNumber(s);
}

std::optional<QDate> fieldDate(QLineEdit* field) {
    const QString s = field->text().trimmed();
    if (blankDate(s)) return QDate();
    const QDate d = core::parseDate(s);
    if (!d.isValid()) {
        msg().show(badValueMessage(fieldCaption(field), FieldKind::Date, s), {}, Icon::Error);
        field->setFocus();
        return std::nullopt;
    }
    return d;
}

} // namespace ui
