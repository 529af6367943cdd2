#pragma once
#include "platform/db/DataSet.h"
#include <QObject>
#include <utility>
#include <vector>

class QComboBox;
class QPlainTextEdit;
class QWidget;

namespace ui {

// Binds an edit box to a field of a data set's current record: the box shows
// the field after every move, refresh or post, and what the user types goes
// into the record (the data set enters editing by itself, as data-aware edits
// do). Kinds: QLineEdit (text, numbers, dates typed dd.mm.yyyy), QDateEdit
// (the minimum date is empty), QCheckBox ("T"/"F"), QPlainTextEdit (memo),
// QLabel (shows only), QComboBox through bindLookup. A text box takes no more characters than its
// text column holds (a memo takes back what goes past it), saying so beside it. Enter in a bound line edit
// moves on to the next field (ui::enterMovesOn). A number or date that cannot be read is refused: with a
// message when the user leaves the box (the box shows the field again), as an error of post() when the record
// is posted first.
class FieldLink : public QObject {
public:
    // The link is owned by the widget.
    static FieldLink* bind(QWidget* w, db::DataSet& ds, const QString& field);
    // A list of (key, text); the field holds the key of the chosen text.
    static FieldLink* bindLookup(QComboBox* box, db::DataSet& ds, const QString& field,
                                 const std::vector<std::pair<db::Value, QString>>& items);
    // The same with the list read from a data set's rows (keyField, textField); the list is not followed
    // later.
    static FieldLink* bindLookup(QComboBox* box, db::DataSet& ds, const QString& field,
                                 const db::DataSet& list, const QString& keyField, const QString& textField);
    ~FieldLink() override;

    const QString& fieldName() const { return m_field; }
    // Shows the field's present value.
    void load();

private:
    FieldLink(QWidget* w, db::DataSet& ds, const QString& field);
    void connectWidget();
    bool store(const db::Value& v);
    enum class Typed { Typing, Finished, Posting };
    void storeText(const QString& text, Typed when);
    void refuse(const QString& message, bool posting);
    // A memo bound to a text column of a length keeps no more than it holds, saying so.
    void limitMemo(QPlainTextEdit* m);

    QWidget* m_w;
    db::DataSet* m_ds;
    QString m_field;
    int m_listener = 0;
    bool m_loading = false;
};

} // namespace ui
