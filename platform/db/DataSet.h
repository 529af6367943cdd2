#pragma once
#include "platform/db/Query.h"
#include <QHash>
#include <QSet>
#include <functional>
#include <memory>
#include <vector>

namespace db {

class DataSet;

// One column of a data set: a column of the select (or a defined one), or a
// calculated column filled by onCalcFields.
struct FieldDef {
    QString name; // upper case
    FieldType type = FieldType::Text;
    int size = 0;          // characters of a text column; 0 when unknown
    bool dateOnly = false; // a date column without time of day (data files tell them apart)
    bool binary = false;   // a large object of bytes rather than text
    bool calculated = false;
};

// A handle to one field of the data set's current record (or, inside
// onCalcFields, of the record being calculated). NULL reads as "", 0 or the zero date.
class DataField {
public:
    DataField(DataSet* ds, int index) : m_ds(ds), m_i(index) {}
    const QString& name() const;
    FieldType type() const;
    int index() const { return m_i; }
    bool isNull() const { return value().isNull(); }
    Value value() const;
    QString asString() const { return value().toString(); }
    qint64 asInt64() const { return value().toInt64(); }
    int asInt() const { return value().toInt(); }
    double asDouble() const { return value().toDouble(); }
    QDateTime asDateTime() const { return value().toDateTime(); }
    QDate asDate() const { return asDateTime().date(); }
    QByteArray asBytes() const { return value().toBytes(); }
    // The value as shown: with the field's display mask, "" for NULL.
    QString displayText() const;
    // The value when the record was loaded (before the pending edit).
    Value oldValue() const;
    // Writes into the pending edit (or a calculated field inside onCalcFields).
    void setValue(const Value& v) { setValue(Value(v)); }
    void setValue(Value&& v);
    void clear() { setValue(Value()); }

private:
    DataSet* m_ds;
    int m_i;
};

// What a data set tells its views (the grid model) about changes. UpdateRecord:
// a post begins, bound edits hand over what they still hold (throwing stops the
// post); Destroyed: the data set is going away and views drop it.
enum class DataChange {
    BeginReset,
    EndReset,
    BeginInsert,
    EndInsert,
    BeginRemove,
    EndRemove,
    RowChanged,
    Scrolled,
    Fetched, // rows read from the cursor were added at the end, from `row` on
    UpdateRecord,
    Destroyed
};

// An editable, buffered cursor. The select's rows are read in blocks: open() reads the
// first, a grid asks for more as it scrolls, and whatever needs every row (count(),
// last(), append(), locate() or row access past the rows read) reads the rest. The
// cursor stays open in its transaction across commit-retaining; after a hard commit or
// rollback (a save of the shared transaction ends it) the select is run again and the rows
// already read are passed over by their key column. A select without one reads the rest of its
// rows just before its transaction ends hard, so it never has to find its place again. Edits go
// into a pending record and post() writes them with the update statements (parameters
// :FIELD take the new values, :OLD_FIELD those read); a row posted while rows remain
// unread is not added again when the cursor meets it. Committing after a post is the
// caller's business.
class DataSet {
public:
    enum class State { Inactive, Browse, Edit, Insert };

    DataSet();
    explicit DataSet(Connection& c, Transaction* tr = nullptr);
    virtual ~DataSet();
    DataSet(const DataSet&) = delete;
    DataSet& operator=(const DataSet&) = delete;

    void setConnection(Connection& c, Transaction* tr = nullptr);
    Connection* connection() const { return m_conn; }

    void setSelectSql(const QString& sql);
    const QString& selectSql() const { return m_selectSql; }
    // Parameters of the select (kept over re-opens).
    void setParam(const QString& name, const Value& v) { m_params.set(name, v); }
    void clearParams() { m_params = Params(); }
    const Params& params() const { return m_params; }
    // Statements that post() and remove() run; any may be empty.
    void setUpdateSql(const QString& insertSql, const QString& updateSql, const QString& deleteSql,
                      const QString& refreshSql);
    // The column that identifies a row (refresh keeps it, grids mark by it).
    void setKeyField(const QString& name) { m_keyField = name.toUpper(); }
    const QString& keyField() const { return m_keyField; }

    void addCalcField(const QString& name, FieldType type, int size = 0);
    void setDisplayFormat(QStringView field, const QString& mask);
    QString displayFormat(QStringView field) const;

    std::function<void(DataSet&)> onCalcFields;
    // Throwing from beforePost stops the post; the pending edit stays.
    std::function<void(DataSet&)> beforePost;
    std::function<void(DataSet&)> afterPost;
    std::function<void(DataSet&)> afterScroll;
    std::function<void(DataSet&)> afterOpen;
    // Where set, opening takes the fields and rows from here instead of running the select: for
    // rows the program makes itself from statements of its own (summed or merged as they are read)
    // where one select would make the engine do that work far more slowly. Calculated fields follow.
    std::function<void(std::vector<FieldDef>& fields, std::vector<std::vector<Value>>& rows)> loadRows;

    void open();
    void close();
    // Reads the rows again and stands on the same key when it is still there.
    void refresh();
    bool active() const { return m_state != State::Inactive; }
    State state() const { return m_state; }
    bool editing() const { return m_state == State::Edit || m_state == State::Insert; }

    // Every row: reads the rest of the select first.
    int count() const;
    bool isEmpty() const;
    // Rows read so far, and whether the select has handed over all of them.
    int fetchedCount() const { return int(m_rows.size()); }
    bool allFetched() const { return !m_cursor; }
    // Reads up to `rows` more rows; returns how many were added.
    int fetchMore(int rows = FetchBlock);
    // Whether the select gives at least `rows` rows: known from the rows read when they suffice or
    // the select is read out, else counted up to `rows` with the order and page left out, so that a
    // large list is known without sorting or reading it.
    bool holdsAtLeast(int rows);
    void fetchAll();
    // Runs onCalcFields again over every row read, so a calculation can use what was loaded from
    // those rows (keys gathered first, then looked up at once); views see the new values.
    void recalculate();
    // Puts the rows read in the order given (a permutation of 0 … fetchedCount() - 1: the row that is
    // to stand at each place), once every row is read; stands on the first. For an order the engine
    // would pay for dearly, as a sort carrying long texts through every row.
    void arrangeRows(const std::vector<int>& order);
    // Rows read on open and by each fetchMore().
    static constexpr int FetchBlock = 200;
    int row() const { return m_row; } // -1 when empty
    // Moves to a row (a pending edit is posted first).
    void setRow(int row);
    void first();
    void last();
    void next();
    void prior();
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    // How locate() compares texts: ignoring case, and/or the field only beginning with the value.
    enum LocateOption { CaseInsensitive = 1, PartialKey = 2 };
    // Moves to the first row whose field equals the value (texts case-sensitive
    // unless asked, numbers by value, dates as moments); false and no move when none.
    bool locate(QStringView field, const Value& v, int options = 0);
    // Where a reopened list finds the row it stood on: among the rows read, further on in the
    // select, or nowhere in it.
    enum class KeyPlace { Read, Further, Absent };
    // Stands on the row whose field equals the value when it is among the rows read so far, and
    // reads no further rows: a reopened list of a million rows stays at its first block. When it
    // is not there, the database is asked whether the select holds it at all (the row stays at
    // the top); the rows before it are never read.
    KeyPlace locateKey(QStringView field, const Value& v);
    // Stands on the row whose field equals the value when it is among the rows read so far; reads no
    // further rows and asks the database nothing. For a reopened list that stays at its top whether
    // the row lies further on or not at all, where locateKey's question would go unused.
    bool locateRead(QStringView field, const Value& v);

    void edit();
    // A new empty record at the end (append) or before the current row (insert).
    void append();
    void insert();
    void post();
    // Whether posting now would change the row as it was loaded: always for an insert; for an edit,
    // whether a stored column but those in `ignore` (upper case) differs by sameStoredValue. The bound
    // edits hand over what they hold first, as a post does. So a save can leave an untouched row alone.
    bool pendingChanges(const QSet<QString>& ignore = {});
    void cancel();
    // Cancels an edit that was started and not posted; nothing when browsing.
    void cancelPending();
    void remove();

    int fieldCount() const { return int(m_defs.size()); }
    int fieldIndex(QStringView name) const; // -1 when absent
    const FieldDef& fieldDef(int i) const { return m_defs.at(size_t(i)); }
    DataField field(QStringView name);
    DataField field(int i) { return DataField(this, i); }
    bool hasField(QStringView name) const { return fieldIndex(name) >= 0; }

    // Any row's values without moving (the pending edit for the row being edited).
    Value value(int row, int col) const;
    Value value(int row, QStringView field) const;
    QString displayText(int row, int col) const;
    // The text of a value under a mask ("#0.00" for numbers, "dd.mm.yyyy" for dates).
    static QString formatValue(const Value& v, const FieldDef& def, const QString& mask);

    // Bound views stop following moves and edits until enabled again (nested);
    // the hooks still run. Enabling shows the present row.
    void disableControls() { ++m_disabled; }
    void enableControls();
    bool controlsDisabled() const { return m_disabled > 0; }

    // Views listen here; returns an id for removeListener.
    int addListener(std::function<void(DataChange, int row)> fn);
    void removeListener(int id);

protected:
    using Record = std::vector<Value>;
    // Reads the field definitions and rows; the base runs the select.
    virtual void load(std::vector<FieldDef>& defs, std::vector<Record>& rows);
    // Writes a posted record; the base runs the insert or update statement, then refresh.
    virtual void write(Record& rec, const Record& old, bool inserting);
    virtual void erase(const Record& rec);
    void setDefinitions(std::vector<FieldDef> defs);
    std::vector<FieldDef>& definitions() { return m_defs; }
    std::vector<Record>& records() { return m_rows; }
    void calcRecord(Record& rec);
    void notify(DataChange c, int row);
    void openWith(std::vector<FieldDef> defs, std::vector<Record> rows);
    void requireState(bool ok, const char* what) const;

private:
    friend class DataField;
    void bindRecord(Query& q, const Record& rec, const Record& old) const;
    void scrolled();
    void rebuildIndex();
    // The select's parameters, by name whatever their case, into a statement over it.
    void bindParams(Query& q) const;
    std::unique_ptr<Query> openCursor();
    void readRows(std::vector<Record>& rows, int n);
    bool ensureRow(int row) const;
    QString keyText(const Record& rec) const;
    Value& slot(int i);
    const Value& current(int i) const;

    Connection* m_conn = nullptr;
    Transaction* m_tr = nullptr;
    QString m_selectSql, m_insertSql, m_updateSql, m_deleteSql, m_refreshSql;
    Params m_params;
    QString m_keyField = QStringLiteral("ISN");
    std::vector<FieldDef> m_calc; // calculated fields as added
    QHash<QString, QString> m_masks;
    std::vector<FieldDef> m_defs;
    QHash<QString, int> m_index;
    // Names asked again and again (a literal per row in a calculation) found by where they stand;
    // a slot counts only for the index generation it was filled in and the same text.
    struct NameSlot {
        const QChar* data = nullptr;
        qsizetype size = 0;
        int index = -1;
        quint32 gen = 0;
    };
    mutable NameSlot m_nameSlots[64];
    quint32 m_indexGen = 1;
    std::vector<Record> m_rows;
    void dropCursor();
    void watchHardEnd();
    std::unique_ptr<Query> m_cursor; // while rows of the select remain unread
    // the transaction a keyless cursor reads the rest in before it ends hard
    Transaction* m_endTr = nullptr;
    std::weak_ptr<const int> m_endLife;
    int m_endId = 0;
    qint64 m_cursorRows = 0;        // rows the cursor handed over, including those passed over
    QSet<QString> m_postedKeys;     // keys posted while rows remained unread
    QHash<QString, int> m_passOver; // keys read before the cursor ran again, and how many of each
    int m_row = -1;
    bool m_eof = true, m_bof = true;
    State m_state = State::Inactive;
    Record m_buffer, m_old;         // pending edit and the record as loaded
    Record* m_calcTarget = nullptr; // inside onCalcFields
    std::vector<std::pair<int, std::function<void(DataChange, int)>>> m_listeners;
    int m_nextListener = 1;
    int m_disabled = 0;
};

} // namespace db
