#pragma once
#include <QDate>
#include <QString>
#include <initializer_list>
#include <optional>
#include <utility>

class QLineEdit;
class QWidget;
namespace db {
class Connection;
}

namespace ui {

// What a field holds: how it is read, and what is refused in it.
enum class FieldKind { Text, Number, Date };

// Line-edit fields of a window from a table, as ButtonSpec makes buttons: each stored where `into`
// points, named, of its kind, read-only where asked. In every field so made Enter moves on to the
// next field (a field that opens a window on Enter catches Enter itself, before the kit sees it). A
// text field naming its column ("O_APMAKS.APMAKS_DOK") takes no more characters than the schema
// gives the column; a number or date that cannot be read is refused when the clerk leaves the
// field, with a message naming it by its caption.
//     ui::addFields(this, {{&APMAKS_DOK, "APMAKS_DOK", ui::FieldKind::Text, "Apmaksas Nr.",
//                           "O_APMAKS.APMAKS_DOK"},
//                          {&APMAKS_SUM, "APMAKS_SUM", ui::FieldKind::Number, "Summa"}},
//                   Sesija.ZOVADE_DB);
struct FieldSpec {
    QLineEdit** into;
    const char* name;
    FieldKind kind = FieldKind::Text;
    const char* caption = nullptr; // as the clerk knows the field (UTF-8); else its label's text
    const char* column = nullptr;  // TABLE.COLUMN whose length bounds a text field
    bool readOnly = false;
};
// `schema`, when given, is asked for the columns' lengths; without it the fields take any length.
void addFields(QWidget* parent, std::initializer_list<FieldSpec> fields, db::Connection* schema = nullptr);

// The same rules for a field made another way.
void setFieldKind(QLineEdit* field, FieldKind kind, const QString& caption = {});
void enterMovesOn(QWidget* field);
// The kind a field was given (by its spec, or by the column a FieldLink binds it to); Text when none.
FieldKind fieldKind(const QWidget* field);
// Records the kind (and the caption messages name it by) alone, for a field whose window reads it
// itself through fieldNumber()/fieldDate() on leaving it, or that a FieldLink reads.
void declareFieldKind(QWidget* field, FieldKind kind, const QString& caption = {});
// Moves the focus on from the field, as Tab does.
void moveOn(QWidget* field);
// Text fields made another way, each bounded by its column ("TABLE.COLUMN") as the schema gives it.
void limitToColumns(db::Connection& schema, std::initializer_list<std::pair<QLineEdit*, const char*>> fields);
// Every line edit of `parent` (an editable combo box's line too) named after a text column of `table`
// takes no more characters than the column holds: a window whose fields carry their columns' names.
void limitToTable(db::Connection& schema, QWidget* parent, const QString& table);
// Says that Enter in the field opens a window (the goods window from a line's article), so Enter
// does not move on there.
void opensWindowOnEnter(QWidget* field);
bool opensOnEnter(const QWidget* field);

// The field as the clerk knows it: the caption its spec gave, else the text of its label (a form
// row's label, a label whose buddy it is, the label left of it in its grid or on its row, or the label
// of the field before it on its row), else the title of the frame it stands in, else its object name.
QString fieldCaption(const QWidget* field);

// The value of a number or date field: nullopt, after a message naming the field, when its text is
// no number (or one beyond ±1e12) or no real date; an empty field reads as 0 or a null date.
std::optional<double> fieldNumber(QLineEdit* field);
std::optional<QDate> fieldDate(QLineEdit* field);
// Whether the field's exit has just told the clerk that its present text is no value of its kind
// (a field of setFieldKind); the mark goes with the answer, so a window that refuses the same text
// again (its save) tells it once, not twice in one step, and tells it again at the next.
bool refusalTold(QLineEdit* field);
// A number field (its kind given by setFieldKind, declareFieldKind, its spec or its column) takes
// only what a number is written with: whether it drops the character `c` typed into it.
bool refusesCharacter(const QWidget* field, QChar c);
// Whether `text` is a value of the kind (blank is: an empty field).
bool readableAs(FieldKind kind, const QString& text);
// The message for a text that is no value of the kind, naming the field.
QString badValueMessage(const QString& caption, FieldKind kind, const QString& text);
// The note for a text field that takes no more characters, naming it and what it holds.
QString fieldFullMessage(const QString& caption, int length);

} // namespace ui
