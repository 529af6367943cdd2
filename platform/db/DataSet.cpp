/*
 * Keeps the rows of a select in memory as a browsable, editable list and writes changes back with
 * separate insert, update, delete and refresh statements. Rows are read from the cursor in blocks,
 * pass through calcRecord for their calculated fields, join m_rows and are announced to listeners.
 * An edit lives in m_buffer, with m_old beside it, until post writes it or cancel drops it. Reads
 * by field go through current() and writes through slot(), which choose between the record being
 * calculated, the buffer and the stored row. Moving to another row posts a pending edit first.
 */
#include "platform/db/DataSet.h"
#include "platform/core/DayNumber.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Sql.h"
#include <QRegularExpression>
#include <algorithm>
#include <climits>
#include <cmath>

namespace db {

namespace {

// A value brought to the column's type, as a data-aware field stores what it is
// given; a text that is no number or date is refused, not stored as NULL.
Value coerceToField(Value&& v, FieldType t) {
    // NULL suits every field type, so it passes before any conversion is tried.
    if (v.isNull()) return std::move(v);
    // texts are most of what calculated fields get: they go in as they are, without a copy
    if (t == FieldType::Text) return v.isString() ? std::move(v) : Value(v.toString());
    // Blank text clears a number or date field: "  " given to an Integer field becomes NULL and
    // not an error. A blob keeps its blanks as content.
    if (v.isString() && t != FieldType::Blob && v.toString().trimmed().isEmpty()) return Value();
    switch (t) {
    case FieldType::Integer:
    case FieldType::Real: {
        // A fractional number given to an Integer field is rounded, halves away from zero: 2.5 is
        // stored as 3 and -2.5 as -3. Text is stricter, see below.
        if (v.isDouble()) return t == FieldType::Real ? v : Value(qint64(std::llround(v.toDouble())));
        if (v.isInt()) return t == FieldType::Integer ? v : Value(v.toDouble());
        // Text must be a whole number to enter an Integer field: "12" is stored as 12, while
        // "12.5" differs from its floor of 12 and is refused.
        const auto d = core::parseNumber(v.toString());
        if (!d || (t == FieldType::Integer && *d != std::floor(*d)))
            throw Error(QStringLiteral("'%1' nav pareizs skaitlis").arg(v.toString()));
        return t == FieldType::Real ? Value(*d) : Value(qint64(*d));
    }
    case FieldType::DateTime: {
        if (v.isDateTime()) return v;
        if (!v.isString()) return v;
        const QString s = v.toString().trimmed();
        // The short form is tried first, and only text that is no plain date is read as a date
        // with time. Text that fits neither throws, so the field keeps its earlier value.
        const QDate day = core::parseDate(s);
        if (day.isValid()) return Value(day);
        const QDateTime moment = QDateTime::fromString(s, QStringLiteral("dd.MM.yyyy HH:mm:ss"));
        if (moment.isValid()) return Value(moment);
        throw Error(QStringLiteral("'%1' nav pareizs datums").arg(s));
    }
    default:
        return std::move(v);
    }
}

// The engine hands text objects over as text and byte objects as bytes.
void noteBinaryColumns(std::vector<FieldDef>& defs, const std::vector<std::vector<Value>>& rows) {
    // The inner loop stops at the first byte value found, and a column once marked binary is
    // skipped. A blob column holding only NULLs so far stays unmarked, which is why fetchMore
    // calls this again for each later block.
    for (size_t c = 0; c < defs.size(); ++c)
        for (size_t r = 0; r < rows.size() && defs[c].type == FieldType::Blob && !defs[c].binary; ++r)
            defs[c].binary = c < rows[r].size() && rows[r][c].isBytes();
}

// Equality for searching: NULL equals only NULL, and an integer equals a real of the same value,
// so 5 matches 5.0. If either side is a date both are compared as dates, otherwise as text with
// case counting.
bool sameValue(const Value& a, const Value& b) {
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    if ((a.isInt() || a.isDouble()) && (b.isInt() || b.isDouble())) return a.toDouble() == b.toDouble();
    if (a.isDateTime() || b.isDateTime()) return a.toDateTime() == b.toDateTime();
    return a.toString() == b.toString();
}

// Date masks as the forms write them ("dd.mm.yyyy hh:nn", "nn" for minutes) in Qt's notation.
QString qtDateMask(const QString& mask) {
    // Works through the mask in runs of the same letter: "dd.mm.yyyy hh:nn" gives "dd.MM.yyyy
    // HH:mm". An "m" run is the month unless the last letter run before it was the hour, so
    // "hh:mm" gives "HH:mm".
    QString out;
    bool afterHour = false;
    for (int i = 0; i < mask.size();) {
        QChar c = mask[i].toLower();
        int n = 1;
        while (i + n < mask.size() && mask[i + n].toLower() == c)
            ++n;
        // Quoted text is copied whole inside Qt's single quotes, so letters in it are not taken
        // for parts of the date.
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            int end = mask.indexOf(mask[i], i + 1);
            if (end < 0) end = mask.size() - 1;
            out += QLatin1Char('\'') + mask.mid(i + 1, end - i - 1) + QLatin1Char('\'');
            i = end + 1;
            continue;
        }
        QString run(n, c);
        if (c == QLatin1Char('m'))
            run = afterHour ? QString(n, QLatin1Char('m')) : QString(n, QLatin1Char('M'));
        else if (c == QLatin1Char('n'))
            run = QString(n, QLatin1Char('m'));
        else if (c == QLatin1Char('h'))
            run = QString(n, QLatin1Char('H'));
        else if (c == QLatin1Char('z'))
            run = QString(n, QLatin1Char('z'));
        else if (!(c == QLatin1Char('d') || c == QLatin1Char('y') || c == QLatin1Char('s')))
            run = mask.mid(i, n);
        // Only letters change the flag. The colon in "hh:mm" leaves it set, while a "d" or "y" run
        // after the hour makes a following "m" the month again.
        if (c == QLatin1Char('h'))
            afterHour = true;
        else if (c.isLetter())
            afterHour = false;
        out += run;
        i += n;
    }
    return out;
}

} // namespace

// --- DataField ---

const QString& DataField::name() const {
    return m_ds->m_defs.at(size_t(m_i)).name;
}

FieldType DataField::type() const {
    return m_ds->m_defs.at(size_t(m_i)).type;
}

// Goes through current(), so inside onCalcFields this is the value of the record being calculated
// and during an edit the value in the buffer.
Value DataField::value() const {
    return m_ds->current(m_i);
}

QString DataField::displayText() const {
    const FieldDef& d = m_ds->m_defs.at(size_t(m_i));
    return DataSet::formatValue(value(), d, m_ds->m_masks.value(d.name));
}

Value DataField::oldValue() const {
    // While a new row is being inserted m_old is empty, so every field reports NULL as its old
    // value. Outside an edit the old and the current value are the same.
    if (m_ds->editing()) return size_t(m_i) < m_ds->m_old.size() ? m_ds->m_old[size_t(m_i)] : Value();
    return value();
}

void DataField::setValue(Value&& v) {
    // slot() throws first if the field may not be written now. The conversion runs before the
    // assignment, so a refused value leaves the field unchanged.
    Value& s = m_ds->slot(m_i);
    s = coerceToField(std::move(v), type());
    // A write made by onCalcFields itself must not start another calculation, or the handler would
    // call itself without end. An ordinary edit recalculates the buffer at once, so dependent
    // fields follow each change.
    if (!m_ds->m_calcTarget) {
        m_ds->calcRecord(m_ds->m_buffer);
        m_ds->notify(DataChange::RowChanged, m_ds->m_row);
    }
}

// --- DataSet ---

DataSet::DataSet() = default;

DataSet::DataSet(Connection& c, Transaction* tr) : m_conn(&c), m_tr(tr) {}

DataSet::~DataSet() {
    // The cursor goes first because its hard-end hook captures this object. Listeners then get a
    // last notice so they can let go of the pointer they hold.
    dropCursor();
    notify(DataChange::Destroyed, -1);
}

void DataSet::dropCursor() {
    m_cursor.reset();
    // The transaction may have been destroyed before this data set. m_endTr is touched only while
    // its life token still stands; otherwise the hook went with it and there is nothing to remove.
    if (m_endId && !m_endLife.expired()) m_endTr->removeBeforeHardEnd(m_endId);
    m_endId = 0;
    m_endTr = nullptr;
}

void DataSet::watchHardEnd() {
    // One hook per cursor is enough. If the key column is among the select's columns none is
    // needed, because readRows can then run the select again and recognise the rows already read
    // by their keys.
    if (!m_cursor || m_endId) return;
    for (int i = 0; i < m_cursor->fieldCount(); ++i)
        if (m_cursor->fieldName(i).compare(m_keyField, Qt::CaseInsensitive) == 0) return;
    // a select run anew could only pass over as many rows as were read, and the saves between may
    // have taken some of them out of it: the rest is read while the cursor still stands
    m_endTr = &m_cursor->transaction();
    m_endLife = m_endTr->lifeToken();
    m_endId = m_endTr->addBeforeHardEnd([this] {
        if (active())
            fetchAll();
        else
            dropCursor();
    });
}

void DataSet::setConnection(Connection& c, Transaction* tr) {
    m_conn = &c;
    m_tr = tr;
}

void DataSet::setSelectSql(const QString& sql) {
    m_selectSql = sql;
}

void DataSet::setUpdateSql(const QString& insertSql, const QString& updateSql, const QString& deleteSql,
                           const QString& refreshSql) {
    // Empty texts are meaningful: write() refuses an insert or update without its statement,
    // erase() refuses without a delete, and an empty refresh statement just skips reading the row
    // back.
    m_insertSql = insertSql;
    m_updateSql = updateSql;
    m_deleteSql = deleteSql;
    m_refreshSql = refreshSql;
}

void DataSet::addCalcField(const QString& name, FieldType type, int size) {
    // The record width is settled when the set opens, with the calculated fields placed after the
    // select's columns, so the list may not grow while rows exist.
    if (active()) throw Error(QStringLiteral("Aprēķināto lauku var pievienot tikai aizvērtai datu kopai"));
    FieldDef d;
    d.name = name.toUpper();
    d.type = type;
    d.size = size;
    d.calculated = true;
    m_calc.push_back(d);
}

void DataSet::setDisplayFormat(QStringView field, const QString& mask) {
    m_masks.insert(field.toString().toUpper(), mask);
    if (active()) notify(DataChange::RowChanged, -1); // -1: every row
}

QString DataSet::displayFormat(QStringView field) const {
    return m_masks.value(field.toString().toUpper());
}

void DataSet::requireState(bool ok, const char* what) const {
    if (!ok) throw Error(QString::fromUtf8(what));
}

void DataSet::bindParams(Query& q) const {
    for (const QString& name : q.paramNames()) {
        Value v;
        // Names match whatever their case. A parameter of the select that was given no value is
        // bound as NULL.
        for (const auto& [n, val] : m_params.items())
            if (n.compare(name, Qt::CaseInsensitive) == 0) v = val;
        q.setParam(name, v);
    }
}

std::unique_ptr<Query> DataSet::openCursor() {
    requireState(m_conn != nullptr, "Datu kopai nav norādīts savienojums");
    auto q = std::make_unique<Query>(*m_conn, m_selectSql, m_tr);
    q->setReopenable(true); // readRows runs it again past the rows read
    bindParams(*q);
    q->open();
    return q;
}

void DataSet::load(std::vector<FieldDef>& defs, std::vector<Record>& rows) {
    // With a loader set, all rows come from it at once and no cursor exists, so the later fetch
    // calls find nothing more to read.
    if (loadRows) {
        loadRows(defs, rows);
        return;
    }
    m_cursor = openCursor();
    m_cursorRows = 0;
    const Query& q = *m_cursor;
    for (int i = 0; i < q.fieldCount(); ++i) {
        FieldDef d;
        d.name = q.fieldName(i).toUpper();
        d.type = q.fieldType(i);
        if (d.type == FieldType::Text) d.size = q.fieldSize(i); // so edits bound to it take no more
        defs.push_back(d);
    }
    readRows(rows, FetchBlock);
    noteBinaryColumns(defs, rows);
}

// Appends up to n rows to the given vector and leaves m_rows alone; the caller adds them. During
// the first load both key sets are empty, so no row is passed over.
void DataSet::readRows(std::vector<Record>& rows, int n) {
    if (!m_cursor) return;
    const int k = fieldIndex(m_keyField);
    if (m_cursor->cursorLost()) {
        // A hard commit or rollback closed it (a save ends the shared transaction): the select runs
        // again, past the rows read. By their keys where it has one, each key as many times as rows
        // of it were read (a list may repeat a key): the saves between may have taken rows read out
        // of the select (a loop approving a list of the unapproved) or moved others into the part
        // read, and passing over as many rows as were read would then skip rows never shown.
        if (k < 0) {
            // it was to be read out before the end and was not: passing over as many rows as were
            // read could skip rows never shown
            dropCursor();
            throw Error(QStringLiteral("Saraksta rindas vairs nevar nolasīt, jo transakcija ir beigusies: "
                                       "atveriet sarakstu vēlreiz"));
        }
        auto q = openCursor();
        m_passOver.clear();
        // Counts the rows held for each key. With keys 7, 7 and 9 read, the new cursor passes over
        // two rows with key 7 and one with key 9; a third row with key 7 is new and gets shown.
        for (const Record& r : m_rows)
            if (size_t(k) < r.size() && !r[size_t(k)].isNull()) ++m_passOver[r[size_t(k)].toString()];
        m_cursorRows = 0;
        m_cursor = std::move(q);
    }
    const bool passOver = k >= 0 && !(m_postedKeys.isEmpty() && m_passOver.isEmpty());
    // Only rows kept count towards n, so a block is full even when many rows are passed over. The
    // cursor moves on before the checks, so a skipped row cannot be met again.
    for (int added = 0; added < n && !m_cursor->eof();) {
        Record r = m_cursor->rowValues(int(m_calc.size())); // calcRecord fills in place
        ++m_cursorRows;
        m_cursor->next();
        if (passOver && size_t(k) < r.size() && !r[size_t(k)].isNull()) {
            const QString key = r[size_t(k)].toString();
            auto read = m_passOver.find(key);
            if (read != m_passOver.end()) {
                // The count drops with each row passed over and the entry goes at zero, so further
                // rows with this key are judged by m_postedKeys alone.
                if (--read.value() == 0) m_passOver.erase(read);
                continue;
            }
            // a row this data set posted is shown as posted, not a second time
            if (m_postedKeys.contains(key)) continue;
        }
        rows.push_back(std::move(r));
        ++added;
    }
    // With nothing left to read, the keys to pass over have no more use. The hook is needed only
    // while rows remain, and is set here because readRows may have just opened a new cursor.
    if (m_cursor->eof()) {
        dropCursor();
        m_postedKeys.clear();
        m_passOver.clear();
    } else {
        watchHardEnd();
    }
}

// Answers without reading rows into memory. The inner FIRST makes the engine stop early: for 1000
// rows it counts at most 1000, however long the select is, and order is dropped because it does
// not affect a count.
bool DataSet::holdsAtLeast(int rows) {
    if (fetchedCount() >= rows) return true;
    if (!active() || allFetched()) return false;
    Query q(*m_conn,
            QStringLiteral("SELECT COUNT(*) FROM (SELECT FIRST %1 1 AS N FROM (%2) R)")
                .arg(rows)
                .arg(withoutOrderAndPage(m_selectSql)),
            m_tr);
    bindParams(q);
    q.open();
    return q.field(0).asInt() >= rows;
}

// Returns the number of rows added, 0 when the cursor is gone or had only rows to pass over. A
// request below 1 is taken as 1.
int DataSet::fetchMore(int n) {
    if (!m_cursor || !active()) return 0;
    std::vector<Record> rows;
    readRows(rows, qMax(n, 1));
    if (rows.empty()) return 0;
    // Calculated while still outside m_rows, so listeners told of the new rows find their
    // calculated fields filled.
    for (Record& r : rows)
        calcRecord(r);
    noteBinaryColumns(m_defs, rows);
    // The index of the first new row: with 200 rows held it is 200, and the notice tells views
    // that everything from there on is new.
    const int from = fetchedCount();
    m_rows.insert(m_rows.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    notify(DataChange::Fetched, from);
    if (m_row < 0) {
        // every row read so far had been deleted: stand on the first new one
        m_row = from;
        m_eof = m_bof = false;
        scrolled();
    }
    return int(rows.size());
}

void DataSet::fetchAll() {
    // readRows drops the cursor at its end, and that ends this loop. A listener that closes the
    // set during a fetch ends it too.
    while (m_cursor && active())
        fetchMore(INT_MAX);
}

void DataSet::recalculate() {
    requireState(active(), "Datu kopa nav atvērta");
    requireState(!editing(), "Vispirms saglabājiet vai atceliet labojumu");
    // Listeners were told that a reset began, so the matching end must reach them even when a
    // calculation throws.
    notify(DataChange::BeginReset, -1);
    try {
        for (Record& r : m_rows)
            calcRecord(r);
    } catch (...) {
        // the rows stay, those not reached with their earlier values
        notify(DataChange::EndReset, -1);
        throw;
    }
    notify(DataChange::EndReset, -1);
}

void DataSet::arrangeRows(const std::vector<int>& order) {
    requireState(active(), "Datu kopa nav atvērta");
    requireState(!editing(), "Vispirms saglabājiet vai atceliet labojumu");
    requireState(allFetched(), "Datu kopa nav nolasīta līdz galam");
    // The order must name each row exactly once. For three rows {2, 0, 1} puts the third row
    // first, while {0, 0, 1} is refused. This is checked before anything changes, because a row
    // named twice would already have been moved out the second time.
    std::vector<char> seen(m_rows.size(), 0);
    bool whole = order.size() == m_rows.size();
    for (size_t i = 0; whole && i < order.size(); ++i) {
        const int r = order[i];
        whole = r >= 0 && size_t(r) < m_rows.size() && !seen[size_t(r)];
        if (whole) seen[size_t(r)] = 1;
    }
    requireState(whole, "Rindu secība neatbilst datu kopas rindām");
    notify(DataChange::BeginReset, -1);
    std::vector<Record> rows;
    rows.reserve(m_rows.size());
    for (int r : order)
        rows.push_back(std::move(m_rows[size_t(r)]));
    m_rows = std::move(rows);
    // The cursor goes to the new first row and does not follow the row it stood on.
    m_row = m_rows.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.empty();
    notify(DataChange::EndReset, -1);
    scrolled();
}

bool DataSet::ensureRow(int row) const {
    auto* self = const_cast<DataSet*>(this); // reading further changes no row already seen
    // Reads at least FetchBlock rows, or more to reach a distant row in one go: with 100 rows
    // held, row 5000 asks for 4901 if that is the larger. The sum is done in 64 bits because row
    // may be as large as INT_MAX. A negative row reads nothing and gives false.
    while (row >= fetchedCount() && self->m_cursor && active())
        if (self->fetchMore(int(std::clamp<qint64>(qint64(row) - fetchedCount() + 1, FetchBlock, INT_MAX))) ==
            0)
            break;
    return row >= 0 && row < fetchedCount();
}

int DataSet::count() const {
    // An exact count needs the whole select in memory. Use holdsAtLeast or fetchedCount where a
    // limit or the rows read so far will do.
    const_cast<DataSet*>(this)->fetchAll();
    return fetchedCount();
}

bool DataSet::isEmpty() const {
    return !ensureRow(0);
}

QString DataSet::keyText(const Record& rec) const {
    const int k = fieldIndex(m_keyField);
    // An empty text means no usable key: there is no key field, the record is too short or the key
    // is NULL. post() then remembers nothing for the row.
    if (k < 0 || size_t(k) >= rec.size() || rec[size_t(k)].isNull()) return {};
    return rec[size_t(k)].toString();
}

void DataSet::setDefinitions(std::vector<FieldDef> defs) {
    m_defs = std::move(defs);
    // Calculated fields follow the select's columns, so the field index of a select column equals
    // its position in the cursor row.
    for (const FieldDef& c : m_calc)
        m_defs.push_back(c);
    rebuildIndex();
}

void DataSet::rebuildIndex() {
    m_index.clear();
    // The new generation makes every remembered name slot stale at once. When two columns share a
    // name the first one keeps it, and the later one is reachable only by index.
    ++m_indexGen;
    for (int i = 0; i < int(m_defs.size()); ++i)
        if (!m_index.contains(m_defs[size_t(i)].name)) m_index.insert(m_defs[size_t(i)].name, i);
}

void DataSet::calcRecord(Record& rec) {
    // The record must have full width before the handler runs, since current() and slot() index it
    // directly.
    rec.resize(m_defs.size());
    if (!onCalcFields || m_calc.empty()) return;
    // Calculated values are cleared first, so a field the handler does not set ends up NULL and
    // not with a leftover from the last calculation.
    for (size_t i = 0; i < m_defs.size(); ++i)
        if (m_defs[i].calculated) rec[i] = Value();
    // While m_calcTarget is set, field reads and writes go to this record whatever row is current.
    // The earlier target is put back even on an exception, so one calculation may run inside
    // another.
    Record* saved = m_calcTarget;
    m_calcTarget = &rec;
    try {
        onCalcFields(*this);
    } catch (...) {
        m_calcTarget = saved;
        throw;
    }
    m_calcTarget = saved;
}

void DataSet::openWith(std::vector<FieldDef> defs, std::vector<Record> rows) {
    notify(DataChange::BeginReset, -1);
    // The definitions come before the rows are calculated, because calcRecord sizes each record by
    // them.
    setDefinitions(std::move(defs));
    m_rows = std::move(rows);
    try {
        for (Record& r : m_rows)
            calcRecord(r);
    } catch (...) {
        // a failing calculation leaves the data set closed, and its views told so
        dropCursor();
        m_rows.clear();
        m_defs.clear();
        m_index.clear();
        ++m_indexGen;
        m_row = -1;
        m_eof = m_bof = true;
        m_state = State::Inactive;
        notify(DataChange::EndReset, -1);
        throw;
    }
    // The set opens on its first row with m_bof already true. Without rows m_row is -1 and both
    // ends are true.
    m_row = m_rows.empty() ? -1 : 0;
    m_eof = m_rows.empty();
    m_bof = true;
    m_state = State::Browse;
    m_buffer.clear();
    m_old.clear();
    notify(DataChange::EndReset, -1);
}

void DataSet::open() {
    if (active()) return;
    dropCursor();
    m_postedKeys.clear();
    m_passOver.clear();
    std::vector<FieldDef> defs;
    std::vector<Record> rows;
    // The rows are loaded before openWith touches anything, so a failing select leaves the set
    // closed as it was and the listeners hear nothing.
    try {
        load(defs, rows);
    } catch (...) {
        dropCursor();
        throw;
    }
    openWith(std::move(defs), std::move(rows));
    if (afterOpen) afterOpen(*this);
    scrolled();
}

void DataSet::close() {
    if (!active()) return;
    // An edit in progress is dropped here without being posted or asked about.
    notify(DataChange::BeginReset, -1);
    dropCursor();
    m_postedKeys.clear();
    m_passOver.clear();
    m_rows.clear();
    m_defs.clear();
    m_index.clear();
    ++m_indexGen;
    m_buffer.clear();
    m_old.clear();
    m_row = -1;
    m_eof = m_bof = true;
    m_state = State::Inactive;
    notify(DataChange::EndReset, -1);
}

void DataSet::refresh() {
    if (!active()) {
        open();
        return;
    }
    requireState(!editing(), "Vispirms saglabājiet vai atceliet labojumu");
    // The key and position are taken before loading, because openWith replaces the rows and puts
    // the cursor at the start. If loading throws, the old rows stay on show, but no further ones
    // can be fetched.
    const int oldRow = m_row;
    const int hadRows = fetchedCount();
    const int k = fieldIndex(m_keyField);
    // a derived set may have emptied its rows already: no key is read from a row that is gone
    Value key = (k >= 0 && m_row >= 0 && m_row < fetchedCount()) ? m_rows[size_t(m_row)][size_t(k)] : Value();
    dropCursor();
    m_postedKeys.clear();
    m_passOver.clear();
    std::vector<FieldDef> defs;
    std::vector<Record> rows;
    try {
        load(defs, rows);
    } catch (...) {
        dropCursor();
        throw;
    }
    openWith(std::move(defs), std::move(rows));
    // as many rows as were read before, so the key is found where the user left it
    ensureRow(qMax(hadRows, oldRow + 1) - 1);
    int target = -1;
    const int k2 = fieldIndex(m_keyField);
    if (k2 >= 0 && !key.isNull())
        for (int i = 0; i < fetchedCount() && target < 0; ++i)
            if (sameValue(m_rows[size_t(i)][size_t(k2)], key)) target = i;
    // A row whose key is gone leaves the cursor at its old position, held within the list: old row
    // 9 in a set now of five rows gives row 4.
    if (target < 0 && !m_rows.empty()) target = qBound(0, oldRow, fetchedCount() - 1);
    m_row = target;
    m_eof = m_rows.empty();
    m_bof = m_row <= 0;
    scrolled();
}

void DataSet::scrolled() {
    notify(DataChange::Scrolled, m_row);
    if (afterScroll) afterScroll(*this);
}

void DataSet::setRow(int row) {
    requireState(active(), "Datu kopa nav atvērta");
    // If the post throws, the move does not happen and the edit stays open. The same order holds
    // in first, last, next and prior.
    if (editing()) post();
    ensureRow(row);
    if (m_rows.empty()) return;
    row = qBound(0, row, fetchedCount() - 1);
    m_eof = false;
    m_bof = false;
    // Going to the row already current clears both end flags but sends no scroll notice.
    if (row != m_row) {
        m_row = row;
        scrolled();
    }
}

void DataSet::first() {
    requireState(active(), "Datu kopa nav atvērta");
    if (editing()) post();
    m_bof = true;
    m_eof = isEmpty();
    if (!m_rows.empty() && m_row != 0) {
        m_row = 0;
        scrolled();
    }
}

void DataSet::last() {
    requireState(active(), "Datu kopa nav atvērta");
    if (editing()) post();
    // The last row is known only once the select has been read to its end, so this can be slow on
    // a long one.
    fetchAll();
    m_eof = true;
    m_bof = m_rows.empty();
    if (!m_rows.empty() && m_row != fetchedCount() - 1) {
        m_row = fetchedCount() - 1;
        scrolled();
    }
}

void DataSet::next() {
    requireState(active(), "Datu kopa nav atvērta");
    if (editing()) post();
    m_bof = false;
    // At the last row the cursor stays where it is and only m_eof turns true, so a loop running
    // until the end finishes standing on the last row. ensureRow fetches the next block when
    // needed.
    if (ensureRow(m_row + 1)) {
        ++m_row;
        m_eof = false;
        scrolled();
    } else {
        m_eof = true;
    }
}

void DataSet::prior() {
    requireState(active(), "Datu kopa nav atvērta");
    if (editing()) post();
    m_eof = false;
    if (m_row > 0) {
        --m_row;
        m_bof = false;
        scrolled();
    } else {
        m_bof = true;
    }
}

bool DataSet::locate(QStringView field, const Value& v, int options) {
    const int k = fieldIndex(field);
    if (k < 0 || !active()) return false;
    const Qt::CaseSensitivity cs = (options & CaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    // Any option turns the search into a text comparison: "ab" with PartialKey and CaseInsensitive
    // finds "ABC". Without options, or when looking for NULL, values are compared by sameValue.
    const bool asText = options != 0 && !v.isNull();
    const QString text = v.toString();
    // Reads on block by block until a match, so a value that is absent costs reading the whole
    // select. The cursor then stays where it was.
    for (int i = 0; ensureRow(i); ++i) {
        bool match;
        if (asText) {
            const Value x = value(i, k);
            const QString s = x.isDateTime() ? core::dateTimeText(x.toDateTime()) : x.toString();
            match =
                !x.isNull() && ((options & PartialKey) ? s.startsWith(text, cs) : s.compare(text, cs) == 0);
        } else {
            match = sameValue(value(i, k), v);
        }
        if (match) {
            setRow(i);
            return true;
        }
    }
    return false;
}

bool DataSet::locateRead(QStringView field, const Value& v) {
    const int k = fieldIndex(field);
    if (k < 0 || !active() || v.isNull()) return false;
    // Looks only through rows already in memory and never fetches, which lets locateKey try it
    // cheaply before asking the database.
    for (int i = 0; i < fetchedCount(); ++i)
        if (sameValue(value(i, k), v)) {
            setRow(i);
            return true;
        }
    return false;
}

// Read means the row is in memory and is now current, Further means the select has it but it is
// not read yet and the cursor has not moved, and Absent means it is not there.
DataSet::KeyPlace DataSet::locateKey(QStringView field, const Value& v) {
    const int k = fieldIndex(field);
    if (k < 0 || !active() || v.isNull()) return KeyPlace::Absent;
    if (locateRead(field, v)) return KeyPlace::Read;
    if (!m_cursor) return KeyPlace::Absent;
    // the select as a derived table: the engine takes the key condition into it, so only the
    // key's own row is looked at; its column name is the select's own, checked as a plain name.
    // Without its order: a derived table keeps it, and the engine would walk the order's index up
    // to the key (to the end of a million rows for the last one) rather than reach it by its own.
    static const QRegularExpression plain(QStringLiteral("^[A-Z][A-Z0-9_$]*$"));
    const QString name = fieldDef(k).name;
    // The name goes into the statement as text, so only a plain one is used. A calculated field is
    // unknown to the engine and has to be searched row by row.
    if (!fieldDef(k).calculated && plain.match(name).hasMatch()) {
        try {
            Query q(
                *m_conn,
                QStringLiteral("SELECT FIRST 1 1 FROM (%1) LOCATED_ROWS WHERE LOCATED_ROWS.%2 = :LOCATED_KEY")
                    .arg(withoutOrder(m_selectSql), name),
                m_tr);
            for (const QString& p : q.paramNames()) {
                // The select's own parameters are bound as in bindParams; this one is left for the
                // key value set after the loop.
                if (p.compare(QLatin1String("LOCATED_KEY"), Qt::CaseInsensitive) == 0) continue;
                Value x;
                for (const auto& [n, val] : m_params.items())
                    if (n.compare(p, Qt::CaseInsensitive) == 0) x = val;
                q.setParam(p, x);
            }
            q.setParam(u"LOCATED_KEY", v);
            q.open();
            return q.eof() ? KeyPlace::Absent : KeyPlace::Further;
        } catch (const core::Error&) {
            // a select that cannot stand as a derived table (a column named twice) is searched row by row
        }
    }
    // The search by rows makes a found row current, so this path never answers Further.
    return locate(field, v) ? KeyPlace::Read : KeyPlace::Absent;
}

void DataSet::edit() {
    requireState(active(), "Datu kopa nav atvērta");
    if (editing()) return;
    // Editing an empty set begins a new row instead, so callers may find themselves inserting
    // after this call.
    if (isEmpty()) {
        append();
        return;
    }
    // The stored row stays untouched during the edit. m_old supplies the OLD_ parameters and the
    // comparison in pendingChanges, while changes go to m_buffer.
    m_old = m_rows[size_t(m_row)];
    m_buffer = m_old;
    m_state = State::Edit;
}

void DataSet::append() {
    requireState(active(), "Datu kopa nav atvērta");
    if (editing()) post();
    fetchAll(); // the new row goes after every row of the select
    const int pos = fetchedCount();
    notify(DataChange::BeginInsert, pos);
    // An empty record holds the new row's place in the list. The values live in m_buffer until
    // post() puts the finished record here or cancel() removes it.
    m_rows.insert(m_rows.begin() + pos, Record(m_defs.size()));
    m_row = pos;
    m_buffer = Record(m_defs.size());
    m_old.clear();
    calcRecord(m_buffer);
    m_state = State::Insert;
    m_eof = m_bof = false;
    notify(DataChange::EndInsert, pos);
    scrolled();
}

void DataSet::insert() {
    requireState(active(), "Datu kopa nav atvērta");
    if (editing()) post();
    // The new row goes before the current one, or to position 0 in an empty set. No further rows
    // need reading, unlike in append().
    const int pos = qMax(m_row, 0);
    notify(DataChange::BeginInsert, pos);
    m_rows.insert(m_rows.begin() + pos, Record(m_defs.size()));
    m_row = pos;
    m_buffer = Record(m_defs.size());
    m_old.clear();
    calcRecord(m_buffer);
    m_state = State::Insert;
    m_eof = m_bof = false;
    notify(DataChange::EndInsert, pos);
    scrolled();
}

void DataSet::bindRecord(Query& q, const Record& rec, const Record& old) const {
    for (const QString& name : q.paramNames()) {
        Value v;
        int i = -1;
        // OLD_NAME takes the earlier value of field NAME. If no such field exists the whole name
        // is tried as a field, so a column really called OLD_NAME still binds. A parameter
        // matching nothing becomes NULL.
        if (name.startsWith(QLatin1String("OLD_")) && (i = fieldIndex(QStringView(name).mid(4))) >= 0)
            v = size_t(i) < old.size() ? old[size_t(i)] : Value();
        else if ((i = fieldIndex(name)) >= 0)
            v = rec[size_t(i)];
        q.setParam(name, v);
    }
}

void DataSet::write(Record& rec, const Record& old, bool inserting) {
    const QString& sql = inserting ? m_insertSql : m_updateSql;
    requireState(m_conn != nullptr && !sql.isEmpty(), "Šos datus nevar labot");
    Query q(*m_conn, sql, m_tr);
    bindRecord(q, rec, old);
    q.exec();
    // INSERT … RETURNING hands back the key the database gave the row
    for (int c = 0; c < q.fieldCount(); ++c) {
        const int i = fieldIndex(q.fieldName(c));
        if (i >= 0 && !m_defs[size_t(i)].calculated) rec[size_t(i)] = q.field(c).value();
    }
    if (m_refreshSql.isEmpty()) return;
    Query r(*m_conn, m_refreshSql, m_tr);
    // The record serves as both new and old values, so the row is found by its present key even if
    // the edit changed it or the database just gave it. If no row comes back, the record stays as
    // written.
    bindRecord(r, rec, rec);
    r.open();
    if (r.eof()) return;
    for (int c = 0; c < r.fieldCount(); ++c) {
        const int i = fieldIndex(r.fieldName(c));
        if (i >= 0 && !m_defs[size_t(i)].calculated) rec[size_t(i)] = r.field(c).value();
    }
}

void DataSet::erase(const Record& rec) {
    requireState(m_conn != nullptr && !m_deleteSql.isEmpty(), "Šos datus nevar dzēst");
    Query q(*m_conn, m_deleteSql, m_tr);
    // Both the plain and the OLD_ parameters get the stored values, so the delete statement may
    // use either form.
    bindRecord(q, rec, rec);
    q.exec();
}

void DataSet::post() {
    if (!editing()) return;
    // Listeners may still hold typed text that has not reached the buffer, so they are asked for
    // it before beforePost sees the record.
    notify(DataChange::UpdateRecord, m_row);
    if (beforePost) beforePost(*this);
    const bool inserting = m_state == State::Insert;
    // Works on a copy. If the write or the calculation throws, the buffer and the editing state
    // remain and the user can correct the entry and post again.
    Record rec = m_buffer;
    write(rec, m_old, inserting);
    calcRecord(rec);
    // The key matters only while rows are still to be read: the open cursor could bring this row
    // again, and readRows then leaves it out.
    if (m_cursor) {
        const QString key = keyText(rec);
        if (!key.isEmpty()) m_postedKeys.insert(key);
    }
    m_rows[size_t(m_row)] = std::move(rec);
    m_buffer.clear();
    m_old.clear();
    m_state = State::Browse;
    notify(DataChange::RowChanged, m_row);
    if (afterPost) afterPost(*this);
}

bool DataSet::pendingChanges(const QSet<QString>& ignore) {
    if (m_state == State::Insert) return true;
    if (m_state != State::Edit) return false;
    // Typed text still held by listeners has to reach the buffer first, or a change just made
    // would be missed. A new row counts as pending even when nothing was entered.
    notify(DataChange::UpdateRecord, m_row);
    for (size_t i = 0; i < m_defs.size() && i < m_buffer.size() && i < m_old.size(); ++i) {
        // Calculated fields follow from the others and are not stored, so they do not count as
        // changes. Names in the ignore set must be spelled as in the definitions.
        if (m_defs[i].calculated || ignore.contains(m_defs[i].name)) continue;
        if (!sameStoredValue(m_old[i], m_buffer[i])) return true;
    }
    return false;
}

void DataSet::cancel() {
    if (!editing()) return;
    if (m_state == State::Insert) {
        const int pos = m_row;
        // browsing before the views hear of the removal: a view that moves its cursor then must not
        // post the row being cancelled
        m_state = State::Browse;
        m_buffer.clear();
        notify(DataChange::BeginRemove, pos);
        m_rows.erase(m_rows.begin() + pos);
        // The cursor takes the row that moved up into this place, or the new last one: removing
        // row 4 of five leaves it on row 3.
        m_row = m_rows.empty() ? -1 : qMin(pos, fetchedCount() - 1);
        m_eof = m_rows.empty();
        notify(DataChange::EndRemove, pos);
        scrolled();
        return;
    }
    // The list still holds the stored row, so dropping the buffer is enough to undo the edit.
    m_state = State::Browse;
    m_buffer.clear();
    m_old.clear();
    notify(DataChange::RowChanged, m_row);
}

void DataSet::cancelPending() {
    cancel();
}

void DataSet::remove() {
    requireState(active(), "Datu kopa nav atvērta");
    // A new row has not reached the database, so taking it out of the list is all that is needed.
    if (m_state == State::Insert) {
        cancel();
        return;
    }
    if (m_state == State::Edit) cancel();
    if (isEmpty()) return;
    // The database comes first: if the delete fails, the exception leaves the row in the list and
    // no listener is told of a removal.
    erase(m_rows[size_t(m_row)]);
    const int pos = m_row;
    notify(DataChange::BeginRemove, pos);
    m_rows.erase(m_rows.begin() + pos);
    m_row = m_rows.empty() ? -1 : qMin(pos, fetchedCount() - 1);
    m_eof = m_rows.empty();
    notify(DataChange::EndRemove, pos);
    scrolled();
}

int DataSet::fieldIndex(QStringView name) const {
    // Remembers recent lookups in 64 slots chosen by the address and length of the name, so
    // repeated calls with the same literal skip building an upper-case string. The address alone
    // proves nothing, since memory can be reused for another name, so the characters are compared
    // too.
    NameSlot& s = m_nameSlots[((quintptr(name.data()) >> 4) ^ quintptr(name.size())) & 63];
    if (s.gen == m_indexGen && s.data == name.data() && s.size == name.size() &&
        size_t(s.index) < m_defs.size()) {
        // the same text as the field's stored (upper-case) name, ASCII letters folded
        const QString& stored = m_defs[size_t(s.index)].name;
        bool same = stored.size() == name.size();
        for (qsizetype i = 0; same && i < name.size(); ++i) {
            char16_t c = name[i].unicode();
            if (c >= u'a' && c <= u'z') c = char16_t(c - 32);
            // Names with characters beyond ASCII fail here and go through the map, where Qt does
            // the upper-casing. For the rest, "a" (97) less 32 gives "A" (65).
            same = c < 0x80 && c == stored[i].unicode();
        }
        if (same) return s.index;
    }
    auto it = m_index.constFind(name.toString().toUpper());
    if (it == m_index.cend()) return -1;
    s = {name.data(), name.size(), *it, m_indexGen};
    return *it;
}

DataField DataSet::field(QStringView name) {
    const int i = fieldIndex(name);
    if (i < 0) throw Error(QStringLiteral("Lauks %1 nav atrasts").arg(name));
    // The returned field holds an index, not a name, so it should not be kept across a reopening
    // that may change the columns.
    return DataField(this, i);
}

const Value& DataSet::current(int i) const {
    static const Value none;
    // The order matters: a calculation may run over any row while another one is being edited, so
    // its record comes before the buffer, and the buffer before the stored row.
    if (m_calcTarget) return (*m_calcTarget)[size_t(i)];
    if (editing()) return m_buffer[size_t(i)];
    if (m_row < 0 || m_row >= fetchedCount()) return none;
    return m_rows[size_t(m_row)][size_t(i)];
}

Value& DataSet::slot(int i) {
    // Two separate rules: a calculation may write only calculated fields, and an edit only the
    // others, so neither can overwrite what the other is responsible for.
    if (m_calcTarget) {
        requireState(m_defs[size_t(i)].calculated, "Aprēķinos var mainīt tikai aprēķinātos laukus");
        return (*m_calcTarget)[size_t(i)];
    }
    requireState(editing(), "Datu kopa nav labošanas režīmā");
    requireState(!m_defs[size_t(i)].calculated, "Aprēķināto lauku nevar labot");
    return m_buffer[size_t(i)];
}

Value DataSet::value(int row, int col) const {
    // May fetch rows to reach the one asked for. A position outside the set gives NULL and no
    // error, and an unknown field name ends here too as column -1.
    if (col < 0 || col >= fieldCount() || !ensureRow(row)) return {};
    // The row being edited shows its unsaved values, so a grid and the edit controls agree.
    if (row == m_row && editing()) return m_buffer[size_t(col)];
    return m_rows[size_t(row)][size_t(col)];
}

Value DataSet::value(int row, QStringView field) const {
    return value(row, fieldIndex(field));
}

QString DataSet::displayText(int row, int col) const {
    if (col < 0 || col >= fieldCount()) return {};
    const FieldDef& d = m_defs[size_t(col)];
    return formatValue(value(row, col), d, m_masks.value(d.name));
}

QString DataSet::formatValue(const Value& v, const FieldDef& def, const QString& mask) {
    if (v.isNull()) return {};
    // The field's type and not the value's decides the form. NULL shows as empty text, and text
    // and blob fields ignore the mask.
    switch (def.type) {
    case FieldType::Integer:
        return mask.isEmpty() ? QString::number(v.toInt64()) : core::formatFloat(mask, v.toDouble());
    case FieldType::Real:
        return mask.isEmpty() ? core::shortestText(v.toDouble()) : core::formatFloat(mask, v.toDouble());
    case FieldType::DateTime:
        if (mask.isEmpty())
            return def.dateOnly ? core::dateText(v.toDateTime().date()) : core::dateTimeText(v.toDateTime());
        return v.toDateTime().toString(qtDateMask(mask));
    default:
        return v.toString();
    }
}

int DataSet::addListener(std::function<void(DataChange, int)> fn) {
    m_listeners.emplace_back(m_nextListener, std::move(fn));
    // Each number is given out once and never reused, so a late removeListener cannot hit a newer
    // listener.
    return m_nextListener++;
}

void DataSet::removeListener(int id) {
    std::erase_if(m_listeners, [id](const auto& l) { return l.first == id; });
}

void DataSet::enableControls() {
    // Disabling nests: after two disables only the second enable gets past this line, and an
    // enable too many is ignored. The two notices that follow stand in for all those held back.
    if (m_disabled == 0 || --m_disabled > 0) return;
    notify(DataChange::RowChanged, -1);
    notify(DataChange::Scrolled, m_row);
}

void DataSet::notify(DataChange c, int row) {
    // Only these two kinds can be made good by a single later notice. Inserts, removals, resets
    // and fetches still go out, since views must follow each change in the number of rows.
    if (m_disabled > 0 && (c == DataChange::Scrolled || c == DataChange::RowChanged)) return;
    // The copy lets a listener add or remove listeners while it is being called without disturbing
    // this loop; the change counts from the next notice.
    const auto copy = m_listeners;
    for (const auto& l : copy)
        l.second(c, row);
}

} // namespace db
