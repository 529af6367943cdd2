/*
 * Runs SQL on a Firebird connection within a transaction and hands out rows as Values. setSql
 * turns names into markers and maps each marker to a value slot, prepare gets a statement and
 * describes its columns, buildInput packs the values into a message, and execute opens a cursor or
 * runs the statement. decode then turns the current row's bytes into a Value, which Field reads
 * through. Rows arrive one by one in a single buffer until fetchAll keeps copies. Statements are
 * borrowed from the transaction's cache and handed back, and a cursor counts as usable only while
 * its transaction's life token and generation still match.
 */
#include "platform/db/Query.h"
#include "platform/core/CodePage.h"
#include "platform/db/Fb.h"
#include <algorithm>
#include <cmath>
#include <cstring>

namespace db {

using namespace Firebird;

namespace {
// Character set numbers as the engine's metadata reports them. Column text in a set other than
// these three Unicode or byte sets is decoded as code page 1257.
constexpr unsigned CS_NONE = 0, CS_OCTETS = 1, CS_UNICODE_FSS = 3, CS_UTF8 = 4;

// A digit cannot start a name, so a colon followed by a digit is left in the SQL as it stands.
bool isIdentStart(QChar c) {
    return c.isLetter() || c == QLatin1Char('_');
}
bool isIdentChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// Divisor for scaled integers: a stored 12345 with scale -2 is divided by t[2] = 100 and gives
// 123.45. The table avoids a std::pow call per value for the scales a 64-bit number can hold.
double pow10i(int n) {
    static const double t[] = {1,    10,   100,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                               1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};
    return (n >= 0 && n <= 18) ? t[n] : std::pow(10.0, n);
}

QString decodeCp1257(const char* p, int len) {
    return core::fromCp1257(QByteArray(p, len));
}

} // namespace

// Building a local date-time asks the C library for the zone, which checks the zone file each time
// (microseconds apiece); rows repeat the same moments, so one run of a statement keeps those it built,
// by the engine's own encoding. Copies of a built value are exactly what building it again gives, and a
// fresh run builds anew, so a change of the machine's zone is seen from the next run on. (Outside the
// anonymous namespace: the query's own state, declared in the header, holds one.)
class MomentCache {
public:
    // A date and a timestamp at its midnight carry the same numbers; the kind keeps their entries
    // apart.
    enum Kind : quint64 { Timestamp = 0, Date = 1, Time = 2 };
    // `time` is in the engine's ten-thousandths of a second, below 2^30; the kind takes the two bits above
    template <class Make> QDateTime get(Kind kind, quint32 date, quint32 time, Make make) {
        // given up, or a time past a day's end, which would reach into the kind's bits
        if (m_off || time >= 1u << 30) return make();
        // Date in the upper 32 bits, kind in bits 30 and 31, time in the lower 30. A whole day is
        // 864,000,000 units, below 2^30 = 1,073,741,824, so valid times fit.
        const quint64 key = quint64(date) << 32 | quint64(kind) << 30 | time;
        auto it = m_built.constFind(key);
        if (it != m_built.constEnd()) {
            ++m_hits;
            return *it;
        }
        // a run whose moments hardly repeat (a log with seconds) is better served building each
        if (++m_misses % 4096 == 0 && m_hits < m_misses / 4) {
            // Looked at once in 4096 misses: with 4096 misses and fewer than 1024 hits the cache
            // is given up, and stays so until clear().
            m_off = true;
            m_built.clear();
            return make();
        }
        // A full cache is emptied as a whole, which bounds memory without tracking the age of
        // entries.
        if (m_built.size() >= Limit) m_built.clear();
        return *m_built.insert(key, make());
    }
    // Called at the start of each execution, so a run that gave up caching does not decide for the
    // next one.
    void clear() {
        m_built.clear();
        m_hits = m_misses = 0;
        m_off = false;
    }

private:
    static constexpr qsizetype Limit = 1 << 16;
    QHash<quint64, QDateTime> m_built;
    qint64 m_hits = 0, m_misses = 0;
    bool m_off = false;
};

// Replaces each :NAME by a question mark and lists the upper-cased names in marker order, repeats
// included. "A = :x AND B = ':y'" becomes "A = ? AND B = ':y'" with the single name X, since
// quoted text and comments are copied unchanged.
QByteArray translateParams(const QString& sql, std::vector<QString>& names) {
    names.clear();
    QString out;
    out.reserve(sql.size());
    const int n = int(sql.size());
    for (int i = 0; i < n;) {
        QChar c = sql[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            int j = i + 1;
            while (j < n) {
                if (sql[j] == c) {
                    // A doubled quote belongs to the literal: 'it''s' is skipped as one piece, and
                    // a colon after the doubled quote is still inside it.
                    if (j + 1 < n && sql[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // With no closing quote j has reached n; the minimum then takes the rest of the text
            // and the loop ends.
            out += QStringView(sql).mid(i, std::min(j + 1, n) - i);
            i = j + 1;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            int j = int(sql.indexOf(QLatin1Char('\n'), i));
            if (j < 0) j = n;
            out += QStringView(sql).mid(i, j - i);
            // The line end itself is left to the next round, which copies it, so the comment stays
            // closed in the output.
            i = j;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            int j = int(sql.indexOf(QLatin1String("*/"), i + 2));
            // An unclosed comment runs to the end of the text.
            j = j < 0 ? n : j + 2;
            out += QStringView(sql).mid(i, j - i);
            i = j;
        } else if (c == QLatin1Char(':') && i + 1 < n && isIdentStart(sql[i + 1])) {
            int j = i + 1;
            while (j < n && isIdentChar(sql[j]))
                ++j;
            names.push_back(sql.mid(i + 1, j - i - 1).toUpper());
            out += QLatin1Char('?');
            i = j;
        } else {
            out += c;
            ++i;
        }
    }
    return out.toUtf8();
}

struct Query::Impl {
    IStatement* stmt = nullptr;
    IMessageMetadata* inMeta = nullptr; // as prepared
    IMessageMetadata* outMeta = nullptr;
    IResultSet* rs = nullptr;
    unsigned stmtType = 0;
    // the transaction whose statement cache takes the statement back when the query is done with it
    Transaction* stmtTr = nullptr;
    std::weak_ptr<const int> stmtLife;
    // Noted when the statement was prepared. If the transaction reports another number at release,
    // the statement is freed and not put back in its cache.
    quint64 stmtGeneration = 0;
    // The transaction's generation when the cursor was opened; a different one later means the
    // cursor ended with it.
    quint64 generation = 0;
    Transaction* cursorTr = nullptr;
    bool fixed = false;                  // counted among cursorTr's cursors that cannot run again
    std::weak_ptr<const int> cursorLife; // of cursorTr
    // Raw message of the current row, overwritten by each fetch.
    QByteArray outBuf;
    std::vector<QByteArray> blobs; // current row's blob contents, by column
    bool hasBlobs = false;
    MomentCache moments; // of the present run
    // The input message as last built, for the next execution with values of the same kinds: a
    // statement run once per line then builds its message layout once, not once per line.
    IMessageMetadata* inBuilt = nullptr;
    // One key per marker; inBuilt and the offsets below hold good only while the new values give
    // the same keys.
    std::vector<quint64> inKey;
    std::vector<unsigned> inOffset, inNullOffset, inType;
    unsigned inLength = 0;
};

// Holds a reference of its own to the metadata for one execution, given back on return and on a
// throw alike.
struct InMsg {
    IMessageMetadata* meta = nullptr;
    QByteArray buf;
    ~InMsg() {
        if (meta) meta->release();
    }
};

Query::Query(Connection& c, Transaction* tr) : m_conn(c), m_tr(tr), d(std::make_unique<Impl>()) {}

Query::Query(Connection& c, const QString& sql, Transaction* tr) : Query(c, tr) {
    setSql(sql);
}

Query::~Query() {
    // A destructor must not throw. The cursor is closed first because releaseStatement does not
    // hand back a statement that still has one.
    try {
        close();
    } catch (...) {
    }
    releaseStatement();
}

// Gives the statement back to its transaction's cache, or frees it when the cache cannot take it.
// m_fbSql must still be the text it was prepared from, as that is the cache key; hence setSql
// calls this before it changes the text.
void Query::releaseStatement() {
    fb::Status st;
    if (d->inMeta) d->inMeta->release();
    if (d->outMeta) d->outMeta->release();
    if (d->inBuilt) d->inBuilt->release();
    d->inMeta = d->outMeta = d->inBuilt = nullptr;
    d->inKey.clear();
    Transaction* keeper = d->stmtTr;
    d->stmtTr = nullptr;
    // The life token is tested before keeper is used, as the pointer may belong to a transaction
    // already destroyed. When keepStatement accepts, the cache owns the statement and it must not
    // be freed here.
    if (d->stmt && !d->rs && keeper && !d->stmtLife.expired() &&
        keeper->statementGeneration() == d->stmtGeneration && keeper->keepStatement(m_fbSql, d->stmt))
        d->stmt = nullptr;
    if (d->stmt) {
        try {
            d->stmt->free(&st);
        } catch (...) {
            // When the engine cannot free it, for instance after a lost connection, at least the
            // client's own reference is let go.
            d->stmt->release();
        }
        d->stmt = nullptr;
    }
    m_fields.clear();
    m_fieldIndex.clear();
}

namespace {
struct Translated {
    QByteArray fbSql;
    std::vector<QString> names;
};

// The engine's text of a statement, from the texts this thread translated lately: a loop over lines
// or goods makes the same few queries again and again, and their texts run to kilobytes.
void translateCached(const QString& sql, QByteArray& fbSql, std::vector<QString>& names) {
    // One cache per thread, so no lock is needed; at 256 texts it is emptied as a whole.
    thread_local QHash<QString, Translated> cache;
    auto it = cache.constFind(sql);
    if (it == cache.constEnd()) {
        if (cache.size() >= 256) cache.clear();
        Translated t;
        t.fbSql = translateParams(sql, t.names);
        it = cache.insert(sql, std::move(t));
    }
    // Handed out as copies, because a later call may empty the cache.
    fbSql = it->fbSql;
    names = it->names;
}
} // namespace

// Setting the same text again while a statement is prepared changes nothing: values and an open
// cursor stay. Any other call closes the cursor and gives the statement up first.
void Query::setSql(const QString& sql) {
    if (sql == m_sql && d->stmt) return;
    close();
    releaseStatement();
    m_sql = sql;
    translateCached(sql, m_fbSql, m_posNames);
    // keep values of parameters that the new text still uses
    std::vector<QString> names;
    std::vector<Value> values;
    QHash<QString, int> index;
    // Maps marker positions to value slots: markers :A, :B, :A give the names A, B and the slots
    // 0, 1, 0, so a repeated name is stored once.
    m_posSlot.clear();
    for (const QString& n : m_posNames) {
        auto at = index.constFind(n);
        if (at == index.constEnd()) {
            const auto old = m_nameIndex.constFind(n);
            values.push_back(old == m_nameIndex.constEnd() ? Value() : m_values[size_t(*old)]);
            at = index.insert(n, int(names.size()));
            names.push_back(n);
        }
        m_posSlot.push_back(*at);
    }
    // Replaced only now, because the loop above looks up the old values through the old index.
    m_names = std::move(names);
    m_nameIndex = std::move(index);
    m_values = std::move(values);
}

int Query::paramIndex(QStringView name) const {
    return m_nameIndex.value(name.toString().toUpper(), -1);
}

// The index counts distinct names in order of first appearance, not markers.
Query& Query::setParam(int index, const Value& v) {
    if (index < 0 || size_t(index) >= m_values.size())
        throw Error(QStringLiteral("Vaicājumā nav parametra nr. %1").arg(index));
    m_values[size_t(index)] = v;
    return *this;
}

Query& Query::setParam(QStringView name, const Value& v) {
    const int i = paramIndex(name);
    if (i < 0) throw Error(QStringLiteral("Vaicājumā nav parametra %1").arg(name.toString().toUpper()));
    m_values[size_t(i)] = v;
    return *this;
}

// An unknown name throws, and the values set before it stay set.
Query& Query::setParams(const Params& p) {
    for (const auto& [n, v] : p.items())
        setParam(n, v);
    return *this;
}

// Sets every value to NULL; names and the prepared statement remain.
void Query::clearParams() {
    std::fill(m_values.begin(), m_values.end(), Value());
}

QStringList Query::paramNames() const {
    return QStringList(m_names.begin(), m_names.end());
}

// Does nothing when a statement is at hand, so execute and plan can both call it freely.
void Query::prepare() {
    if (d->stmt) return;
    if (m_sql.trimmed().isEmpty()) throw Error(QStringLiteral("Vaicājuma teksts ir tukšs"));
    fb::Status st;
    try {
        Transaction& tr = transaction();
        ITransaction* h = tr.handle();
        // An idle statement with the same engine text is taken over from the transaction; only
        // without one does the server prepare anew, which m_prepared counts.
        d->stmt = tr.takeStatement(m_fbSql);
        if (!d->stmt) {
            d->stmt = m_conn.handle()->prepare(&st, h, unsigned(m_fbSql.size()), m_fbSql.constData(),
                                               unsigned(m_conn.params().dialect),
                                               IStatement::PREPARE_PREFETCH_METADATA);
            ++m_conn.m_prepared;
        }
        d->stmtType = d->stmt->getType(&st);
        d->inMeta = d->stmt->getInputMetadata(&st);
        d->outMeta = d->stmt->getOutputMetadata(&st);
        unsigned n = d->outMeta->getCount(&st);
        m_fields.resize(n);
        d->hasBlobs = false;
        for (unsigned i = 0; i < n; ++i) {
            Col& c = m_fields[i];
            const char* alias = d->outMeta->getAlias(&st, i);
            c.name = QString::fromUtf8(alias && *alias ? alias : d->outMeta->getField(&st, i)).toUpper();
            // The lowest bit of a type code says only that the column may be NULL; it is cleared
            // so that the code compares equal to the SQL_ constants.
            c.type = d->outMeta->getType(&st, i) & ~1u;
            c.subType = d->outMeta->getSubType(&st, i);
            c.scale = d->outMeta->getScale(&st, i);
            c.length = d->outMeta->getLength(&st, i);
            c.charset = d->outMeta->getCharSet(&st, i);
            c.offset = d->outMeta->getOffset(&st, i);
            c.nullOffset = d->outMeta->getNullOffset(&st, i);
            if (c.type == SQL_BLOB) d->hasBlobs = true;
            // Of columns with the same name the first is found by name; later ones are reached by
            // index.
            if (!m_fieldIndex.contains(c.name)) m_fieldIndex.insert(c.name, int(i));
        }
        d->outBuf = QByteArray(int(d->outMeta->getMessageLength(&st)), 0);
        // DDL statements get no keeper, so releaseStatement frees them and they never enter the
        // cache.
        if (d->stmtType != isc_info_sql_stmt_ddl) {
            d->stmtTr = &tr;
            d->stmtLife = tr.lifeToken();
            d->stmtGeneration = tr.statementGeneration();
        }
    } catch (const FbException& e) {
        // Drops whatever was half set up, so the next call starts from nothing.
        releaseStatement();
        fb::rethrow(e, m_sql.trimmed(), fb::serverOf(m_conn));
    }
}

namespace {
// How one value travels in the input message: its kind and the message field's length and character set.
enum class InKind : quint64 { Null, Blob, Int, Double, Moment, Text, Bytes };
// Packs the layout of one value into a number: kind in bits 0 to 7, length in bits 8 to 39,
// character set from bit 40. buildInput unpacks it with the same shifts when it builds the
// metadata.
quint64 inKey(InKind k, unsigned length, unsigned charset) {
    return quint64(k) | quint64(length) << 8 | quint64(charset) << 40;
}
} // namespace

// Works in three steps: find each value's key and encode its text, rebuild the layout if a key
// differs from the last run, then fill the buffer. Without parameters it returns an empty buffer
// and leaves m.meta null, and execute falls back to the statement's own metadata.
QByteArray Query::buildInput(InMsg& m) {
    fb::Status st;
    unsigned n = d->inMeta->getCount(&st);
    if (n == 0) return {};
    if (n != m_posNames.size()) throw Error(QStringLiteral("Parametru skaits neatbilst vaicājumam"));
    std::vector<const Value*> values(n);
    std::vector<QByteArray> texts(n);
    std::vector<quint64> key(n);
    for (unsigned i = 0; i < n; ++i) {
        const Value& v = m_values[size_t(m_posSlot[i])];
        values[i] = &v;
        const unsigned orig = d->inMeta->getType(&st, i) & ~1u;
        if (orig == SQL_BLOB)
            key[i] = inKey(v.isNull() ? InKind::Null : InKind::Blob, 0, 0);
        else if (v.isNull())
            key[i] = inKey(InKind::Null, 0, 0);
        else if (v.isInt())
            key[i] = inKey(InKind::Int, 8, 0);
        else if (v.isDouble())
            key[i] = inKey(InKind::Double, 8, 0);
        else if (v.isDateTime())
            key[i] = inKey(InKind::Moment, 8, 0);
        else {
            const bool bytes = v.isBytes();
            texts[i] = bytes ? v.toBytes() : m_conn.encode(v.toString());
            // at least the parameter's own length (a short one: a long one would be a large message
            // to clear per run), so that texts of other lengths keep the layout
            const unsigned own = d->inMeta->getLength(&st, i);
            // For a parameter of 40 bytes, a 3-byte text gets length 40 and a 60-byte text gets
            // 60, which forces a new layout. For a parameter of 2000 bytes a 5-byte text gets just
            // 5. The length is never 0.
            const unsigned length =
                unsigned(std::max<qsizetype>({1, texts[i].size(), own <= 1024 ? qsizetype(own) : 0}));
            key[i] = inKey(bytes ? InKind::Bytes : InKind::Text, length,
                           bytes ? CS_OCTETS : (m_conn.utf8() ? CS_UTF8 : CS_NONE));
        }
    }
    // With equal keys, say another integer in the same place, the layout and offsets of the
    // previous run are used as they are.
    if (!d->inBuilt || key != d->inKey) {
        // the metadata of the values as they are: the engine converts them to the statement's types
        IMetadataBuilder* b = d->inMeta->getBuilder(&st);
        for (unsigned i = 0; i < n; ++i) {
            const auto kind = InKind(key[i] & 0xff);
            const unsigned orig = d->inMeta->getType(&st, i) & ~1u;
            switch (kind) {
            case InKind::Null:
                // Adding 1 marks the field as nullable, so the engine heeds its null indicator.
                if (orig != SQL_BLOB) b->setType(&st, i, orig | 1);
                break;
            case InKind::Blob:
                break;
            case InKind::Int:
                // the length must be set too: the remote protocol sends what the metadata says
                b->setType(&st, i, SQL_INT64 | 1);
                b->setLength(&st, i, 8);
                b->setScale(&st, i, 0);
                break;
            case InKind::Double:
                b->setType(&st, i, SQL_DOUBLE | 1);
                b->setLength(&st, i, 8);
                b->setScale(&st, i, 0);
                break;
            case InKind::Moment:
                b->setType(&st, i, SQL_TIMESTAMP | 1);
                b->setLength(&st, i, 8);
                b->setScale(&st, i, 0);
                break;
            case InKind::Text:
            case InKind::Bytes:
                b->setType(&st, i, SQL_VARYING | 1);
                b->setScale(&st, i, 0);
                b->setLength(&st, i, unsigned(key[i] >> 8 & 0xffffffff));
                b->setCharSet(&st, i, unsigned(key[i] >> 40));
                break;
            }
        }
        IMessageMetadata* built = b->getMetadata(&st);
        b->release();
        if (d->inBuilt) d->inBuilt->release();
        d->inBuilt = built;
        d->inKey = key;
        d->inLength = built->getMessageLength(&st);
        d->inOffset.resize(n);
        d->inNullOffset.resize(n);
        d->inType.resize(n);
        for (unsigned i = 0; i < n; ++i) {
            d->inOffset[i] = built->getOffset(&st, i);
            d->inNullOffset[i] = built->getNullOffset(&st, i);
            d->inType[i] = built->getType(&st, i) & ~1u;
        }
    }
    m.meta = d->inBuilt;
    // A second reference, which InMsg releases; the one in inBuilt stays for the next execution.
    m.meta->addRef();
    QByteArray buf(int(d->inLength), 0);
    char* base = buf.data();
    for (unsigned i = 0; i < n; ++i) {
        const Value& v = *values[i];
        char* p = base + d->inOffset[i];
        // The indicator is -1 for NULL and 0 for a value. A NULL field's data bytes stay zero from
        // the buffer's creation.
        short* nul = reinterpret_cast<short*>(base + d->inNullOffset[i]);
        *nul = v.isNull() ? -1 : 0;
        if (v.isNull()) continue;
        switch (d->inType[i]) {
        // The content is written first as a blob of the same transaction, and the message carries
        // only its id. It goes in pieces because a segment's length is limited to 16 bits: 70,000
        // bytes are sent as 32,768, 32,768 and 4,464. An empty value makes an empty blob, not
        // NULL.
        case SQL_BLOB: {
            QByteArray data = v.isBytes() ? v.toBytes() : m_conn.encode(v.toString());
            ISC_QUAD id;
            IBlob* blob = m_conn.handle()->createBlob(&st, transaction().handle(), &id, 0, nullptr);
            for (qsizetype off = 0; off < data.size(); off += 32768) {
                unsigned len = unsigned(std::min<qsizetype>(32768, data.size() - off));
                blob->putSegment(&st, len, data.constData() + off);
            }
            blob->close(&st);
            std::memcpy(p, &id, sizeof id);
            break;
        }
        case SQL_INT64: {
            qint64 x = v.toInt64();
            std::memcpy(p, &x, sizeof x);
            break;
        }
        case SQL_DOUBLE: {
            double x = v.toDouble();
            std::memcpy(p, &x, sizeof x);
            break;
        }
        case SQL_TIMESTAMP: {
            QDateTime dt = v.toDateTime();
            ISC_TIMESTAMP ts;
            QDate dd = dt.date();
            QTime tt = dt.time();
            ts.timestamp_date =
                fb::util()->encodeDate(unsigned(dd.year()), unsigned(dd.month()), unsigned(dd.day()));
            // The engine counts ten-thousandths of a second, so 250 milliseconds are passed as
            // 2500.
            ts.timestamp_time = fb::util()->encodeTime(unsigned(tt.hour()), unsigned(tt.minute()),
                                                       unsigned(tt.second()), unsigned(tt.msec()) * 10);
            std::memcpy(p, &ts, sizeof ts);
            break;
        }
        // The field is a two-byte length followed by the bytes themselves.
        case SQL_VARYING: {
            const QByteArray& t = texts[i];
            unsigned short len = static_cast<unsigned short>(t.size());
            std::memcpy(p, &len, 2);
            std::memcpy(p + 2, t.constData(), size_t(t.size()));
            break;
        }
        default:
            break;
        }
    }
    return buf;
}

// The statement's type decides what happens, not whether open or exec was called: a SELECT opens a
// cursor and fetches its first row, anything else runs at once. The old cursor is closed before
// prepare, so running the same query again reuses its statement.
void Query::execute(bool wantCursor) {
    close();
    d->moments.clear();
    prepare();
    fb::Status st;
    Transaction& tr = transaction();
    try {
        InMsg in;
        QByteArray inBuf = buildInput(in);
        bool isSelect =
            d->stmtType == isc_info_sql_stmt_select || d->stmtType == isc_info_sql_stmt_select_for_upd;
        if (isSelect) {
            d->rs = d->stmt->openCursor(&st, tr.handle(), in.meta ? in.meta : d->inMeta,
                                        inBuf.isEmpty() ? nullptr : inBuf.data(), d->outMeta, 0);
            // Remembered with the cursor so that cursorLost can tell when the transaction has
            // ended or begun anew.
            d->generation = tr.generation();
            d->cursorTr = &tr;
            d->cursorLife = tr.lifeToken();
            // A cursor that cannot be reopened is counted in its transaction while it is open;
            // d->fixed records this so that releaseCursor takes it off exactly once.
            if (!m_reopenable) {
                ++tr.m_fixedCursors;
                d->fixed = true;
            }
            if (d->stmtType == isc_info_sql_stmt_select_for_upd) tr.m_wrote = true; // it locks rows
            m_open = true;
            m_rowsAffected = 0;
            fetchOne();
            (void)wantCursor;
            return;
        }
        // Idle cached statements can keep a table in use and make the DDL fail, so they are
        // dropped before it runs.
        if (d->stmtType == isc_info_sql_stmt_ddl) tr.dropStatements();
        bool hasOut = !m_fields.empty();
        d->stmt->execute(&st, tr.handle(), in.meta ? in.meta : d->inMeta,
                         inBuf.isEmpty() ? nullptr : inBuf.data(), hasOut ? d->outMeta : nullptr,
                         hasOut ? d->outBuf.data() : nullptr);
        m_rowsAffected = int(d->stmt->getAffectedRecords(&st));
        tr.m_wrote = true;
        // A statement with output but no cursor, such as INSERT ... RETURNING, has put its one row
        // in outBuf. It is shown as an open result, and the following next() finds no cursor and
        // ends it.
        if (hasOut) {
            d->cursorTr = &tr;
            m_open = true;
            m_eof = false;
            readBlobs();
        }
        // its output is read (blobs included); a self-committing transaction ends here
        tr.afterStatement();
    } catch (const FbException& e) {
        fb::rethrow(e, m_sql.trimmed(), fb::serverOf(m_conn));
    }
}

void Query::open() {
    execute(true);
}

void Query::exec() {
    execute(false);
}

void Query::fetchOne() {
    fb::Status st;
    if (!d->rs) {
        m_eof = true;
        return;
    }
    // Checked before the cursor is touched: rows cannot be read on once the transaction it
    // belonged to has ended.
    if (cursorLost())
        throw Error(QStringLiteral("Vaicājuma kursors ir aizvērts, jo transakcija ir beigusies"));
    try {
        if (d->rs->fetchNext(&st, d->outBuf.data()) != IStatus::RESULT_OK) {
            m_eof = true;
            // read out: closed now, so that it keeps its transaction going no longer than it reads
            d->rs->close(&st);
            // Cleared before releaseCursor, which may let a self-committing transaction end.
            d->rs = nullptr;
            releaseCursor();
            return;
        }
        m_eof = false;
        readBlobs();
    } catch (const FbException& e) {
        fb::rethrow(e, m_sql.trimmed(), fb::serverOf(m_conn));
    }
}

// Reads the blobs together with their row, since the row holds only ids that need the transaction
// to open. decode and the rows kept by fetchAll then work from the bytes alone.
void Query::readBlobs() {
    if (!d->hasBlobs) return;
    fb::Status st;
    d->blobs.assign(m_fields.size(), {});
    for (size_t i = 0; i < m_fields.size(); ++i) {
        const Col& c = m_fields[i];
        if (c.type != SQL_BLOB) continue;
        // A NULL blob leaves an empty entry; decode looks at the null flag first, so it still
        // differs from an empty blob.
        if (*reinterpret_cast<const short*>(d->outBuf.constData() + c.nullOffset)) continue;
        ISC_QUAD id;
        std::memcpy(&id, d->outBuf.constData() + c.offset, sizeof id);
        IBlob* blob = m_conn.handle()->openBlob(&st, transaction().handle(), &id, 0, nullptr);
        QByteArray data;
        char chunk[32768];
        for (;;) {
            unsigned got = 0;
            int rc = blob->getSegment(&st, sizeof chunk, chunk, &got);
            // A segment longer than the chunk comes in several pieces, each with its bytes, so
            // only the end of data stops the loop.
            if (rc == IStatus::RESULT_NO_DATA) break;
            data.append(chunk, int(got));
        }
        blob->close(&st);
        d->blobs[i] = data;
    }
}

void Query::next() {
    // m_rowPos is -1 while rows come straight from the cursor; from 0 up it is the position among
    // the kept rows.
    if (m_rowPos >= 0) {
        ++m_rowPos;
        m_eof = m_rowPos >= int(m_rows.size());
        return;
    }
    if (!m_eof) fetchOne();
}

// Keeps the current row and those after it, then stands on the first of them; rows already passed
// by next() are not included. A second call only returns the count.
int Query::fetchAll() {
    if (m_rowPos >= 0) return int(m_rows.size());
    while (!m_eof) {
        // The copy shares its bytes with outBuf until the next fetch writes there, at which point
        // QByteArray detaches and the kept row stays as it was.
        m_rows.push_back(Row{d->outBuf, d->hasBlobs ? d->blobs : std::vector<QByteArray>{}});
        fetchOne();
    }
    m_rowPos = 0;
    m_eof = m_rows.empty();
    return int(m_rows.size());
}

// Kept rows are simply rewound. A cursor only moves forward, so without them the statement is
// executed again with the parameter values set at that time.
void Query::first() {
    if (m_rowPos >= 0) {
        m_rowPos = 0;
        m_eof = m_rows.empty();
    } else {
        open();
    }
}

bool Query::cursorLost() const {
    if (!d->rs || !d->cursorTr) return false;
    // The token comes first: once it has expired, cursorTr must not be dereferenced.
    return d->cursorLife.expired() || d->cursorTr->generation() != d->generation;
}

// Takes the cursor off its transaction's count and gives a self-committing one the chance to end.
// A transaction that is gone or has started anew is left alone, as the count no longer concerns
// this cursor.
void Query::releaseCursor() {
    if (!d->fixed) return;
    d->fixed = false;
    if (d->cursorTr && !d->cursorLife.expired() && d->cursorTr->generation() == d->generation) {
        --d->cursorTr->m_fixedCursors;
        d->cursorTr->afterStatement();
    }
}

// Ends the result but keeps the statement and the parameter values, so the query can run again;
// calling it twice does no harm. A cursor whose transaction has ended cannot be closed on the
// server, and only the client's reference is released.
void Query::close() {
    if (d->rs) {
        fb::Status st;
        if (!cursorLost() && d->cursorTr && d->cursorTr->active()) {
            try {
                d->rs->close(&st);
            } catch (...) {
                d->rs->release();
            }
        } else {
            d->rs->release();
        }
        d->rs = nullptr;
        releaseCursor();
    }
    m_rows.clear();
    m_rowPos = -1;
    m_open = false;
    m_eof = true;
}

// Prepares the statement if need be but does not execute it, so parameters need no values.
QString Query::plan() {
    prepare();
    fb::Status st;
    return fb::call([&] { return QString::fromUtf8(d->stmt->getPlan(&st, false)).trimmed(); });
}

int Query::fieldIndex(QStringView name) const {
    return m_fieldIndex.value(name.toString().toUpper(), -1);
}

// The Field holds a pointer to this query and a column number, not a value: it follows next() to
// the new row and must not outlive the query.
Field Query::field(QStringView name) const {
    int i = fieldIndex(name);
    if (i < 0) throw Error(QStringLiteral("Vaicājumā nav lauka %1").arg(name.toString().toUpper()));
    return Field(this, i);
}

QString Query::fieldName(int index) const {
    return m_fields.at(size_t(index)).name;
}

FieldType Query::fieldType(int index) const {
    switch (m_fields.at(size_t(index)).type) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
        // NUMERIC and DECIMAL columns are stored as integers with a negative scale, so they count
        // as real numbers.
        return m_fields[size_t(index)].scale < 0 ? FieldType::Real : FieldType::Integer;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return FieldType::Real;
    case SQL_TEXT:
    case SQL_VARYING:
        return FieldType::Text;
    case SQL_TIMESTAMP:
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME:
        return FieldType::DateTime;
    case SQL_BLOB:
        return FieldType::Blob;
    default:
        return FieldType::Other;
    }
}

// Size in characters: a UTF8 VARCHAR(10) reports 40 bytes and gives 10, a UNICODE_FSS one reports
// 30 and gives 10 as well. Columns other than text give 0.
int Query::fieldSize(int index) const {
    const Col& c = m_fields.at(size_t(index));
    if (c.type != SQL_TEXT && c.type != SQL_VARYING) return 0;
    // UTF8 columns report bytes: four for every character
    return (c.charset == CS_UTF8 || c.charset == CS_UNICODE_FSS)
               ? int(c.length / (c.charset == CS_UTF8 ? 4 : 3))
               : int(c.length);
}

// extra only reserves room for values the caller will append; the returned vector has one element
// per field.
std::vector<Value> Query::rowValues(int extra) const {
    std::vector<Value> out;
    out.reserve(m_fields.size() + size_t(std::max(extra, 0)));
    for (int i = 0; i < fieldCount(); ++i)
        out.push_back(decode(i));
    return out;
}

// The kept row when fetchAll has been used, otherwise the buffer of the last fetch.
const char* Query::rowData() const {
    return m_rowPos >= 0 && m_rowPos < int(m_rows.size()) ? m_rows[size_t(m_rowPos)].buf.constData()
                                                          : d->outBuf.constData();
}

// Reads one column of the current row by the type, offset and scale noted in prepare. A closed
// query, a position past the end and a null flag all give NULL.
Value Query::decode(int i) const {
    if (!m_open || m_eof) return {};
    const Col& c = m_fields.at(size_t(i));
    const char* row = rowData();
    if (*reinterpret_cast<const short*>(row + c.nullOffset)) return {};
    const char* p = row + c.offset;
    switch (c.type) {
    case SQL_TEXT: {
        int len = int(c.length);
        // Bytes come back at full length, since a trailing blank may be data there.
        if (c.charset == CS_OCTETS) return QByteArray(p, len);
        while (len > 0 && p[len - 1] == ' ')
            --len; // CHAR pads with blanks
        return (c.charset == CS_UTF8 || c.charset == CS_UNICODE_FSS) ? QString::fromUtf8(p, len)
                                                                     : decodeCp1257(p, len);
    }
    case SQL_VARYING: {
        unsigned short len;
        // Copied with memcpy, as the numbers below are, so that the code does not depend on the
        // alignment of the row buffer.
        std::memcpy(&len, p, 2);
        if (c.charset == CS_OCTETS) return QByteArray(p + 2, len);
        return (c.charset == CS_UTF8 || c.charset == CS_UNICODE_FSS) ? QString::fromUtf8(p + 2, len)
                                                                     : decodeCp1257(p + 2, len);
    }
    case SQL_SHORT: {
        qint16 x;
        std::memcpy(&x, p, 2);
        return c.scale < 0 ? Value(x / pow10i(-c.scale)) : Value(qint64(x));
    }
    case SQL_LONG: {
        qint32 x;
        std::memcpy(&x, p, 4);
        return c.scale < 0 ? Value(x / pow10i(-c.scale)) : Value(qint64(x));
    }
    case SQL_INT64: {
        qint64 x;
        std::memcpy(&x, p, 8);
        return c.scale < 0 ? Value(double(x) / pow10i(-c.scale)) : Value(x);
    }
    case SQL_FLOAT: {
        float x;
        std::memcpy(&x, p, 4);
        return double(x);
    }
    case SQL_DOUBLE:
    case SQL_D_FLOAT: {
        double x;
        std::memcpy(&x, p, 8);
        return x;
    }
    case SQL_TIMESTAMP: {
        ISC_TIMESTAMP ts;
        std::memcpy(&ts, p, sizeof ts);
        // The function is called only when the moment is not in the cache. It divides the engine's
        // fraction by 10 to get milliseconds: 2500 becomes 250.
        return d->moments.get(MomentCache::Timestamp, quint32(ts.timestamp_date), ts.timestamp_time, [&] {
            unsigned y, m, dd, h, mi, s, frac;
            fb::util()->decodeDate(ts.timestamp_date, &y, &m, &dd);
            fb::util()->decodeTime(ts.timestamp_time, &h, &mi, &s, &frac);
            return QDateTime(QDate(int(y), int(m), int(dd)), QTime(int(h), int(mi), int(s), int(frac / 10)));
        });
    }
    case SQL_TYPE_DATE: {
        ISC_DATE dt;
        std::memcpy(&dt, p, sizeof dt);
        return d->moments.get(MomentCache::Date, quint32(dt), 0, [&] {
            unsigned y, m, dd;
            fb::util()->decodeDate(dt, &y, &m, &dd);
            return Value(QDate(int(y), int(m), int(dd))).toDateTime();
        });
    }
    case SQL_TYPE_TIME: {
        ISC_TIME t;
        std::memcpy(&t, p, sizeof t);
        // A time alone has no day, so it is put on the date of zeroDateTime(); the key's date part
        // is 0 for all such values.
        return d->moments.get(MomentCache::Time, 0, t, [&] {
            unsigned h, mi, s, frac;
            fb::util()->decodeTime(t, &h, &mi, &s, &frac);
            return QDateTime(zeroDateTime().date(), QTime(int(h), int(mi), int(s), int(frac / 10)));
        });
    }
    case SQL_BLOB: {
        // Chosen by the same test as in rowData, so that blobs and plain columns come from the
        // same row.
        const std::vector<QByteArray>& blobs =
            m_rowPos >= 0 && m_rowPos < int(m_rows.size()) ? m_rows[size_t(m_rowPos)].blobs : d->blobs;
        QByteArray data = size_t(i) < blobs.size() ? blobs[size_t(i)] : QByteArray();
        // Subtype 1 is text and is decoded by the connection's character set; other blobs are
        // returned as bytes.
        if (c.subType == 1) return m_conn.decode(data.constData(), int(data.size()));
        return data;
    }
    case SQL_BOOLEAN:
        return qint64(*p ? 1 : 0);
    default:
        return {};
    }
}

// ---- Field

QString Field::name() const {
    return m_q->fieldName(m_i);
}
// Like the accessors below, this decodes the column anew from the current row, so code that needs
// a large value twice does better to keep the result of value().
bool Field::isNull() const {
    return m_q->decode(m_i).isNull();
}
QString Field::asString() const {
    return m_q->decode(m_i).toString();
}
qint64 Field::asInt64() const {
    return m_q->decode(m_i).toInt64();
}
double Field::asDouble() const {
    return m_q->decode(m_i).toDouble();
}
QDateTime Field::asDateTime() const {
    Value v = m_q->decode(m_i);
    // NULL reads as the zero date here; isNull tells the two apart.
    return v.isNull() ? zeroDateTime() : v.toDateTime();
}
QByteArray Field::asBytes() const {
    return m_q->decode(m_i).toBytes();
}
Value Field::value() const {
    return m_q->decode(m_i);
}

} // namespace db
