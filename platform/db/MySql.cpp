/*
 * Runs parameterised SQL on a MySQL or MariaDB server through the client library's
 * prepared-statement calls. A query turns its :NAME markers into question marks when it is built;
 * each run lays the named values out in marker order and passes them to runStatement, which binds,
 * executes and reads the complete result into memory. The inserter goes through the same function
 * with a text it builds from its pending rows. Queries and inserters hold a reference to their
 * connection, so the connection must outlive them. Failures come out as db::Error with the
 * library's own text.
 */
#include "platform/db/MySql.h"
#include "platform/db/Query.h"
#include <mysql.h>
#include <cstring>

namespace db {

namespace {

QString serverText(MYSQL* my) { return QString::fromUtf8(mysql_error(my)); }
QString stmtText(MYSQL_STMT* s) { return QString::fromUtf8(mysql_stmt_error(s)); }

// The SQL goes only into the detail text, so the message itself holds no more than the caller's
// words and the engine's. Code 0 is passed where there is no statement error number to report.
[[noreturn]] void fail(const QString& message, long code, const QString& engine, const QByteArray& sql = {}) {
    QString detail = message + QStringLiteral(": ") + engine;
    if (!sql.isEmpty()) detail += QStringLiteral("\n") + QString::fromUtf8(sql);
    throw Error(message + QStringLiteral(": ") + engine, code, detail);
}

// Input values kept alive for the length of one execution.
struct Inputs {
    // The binds hold raw pointers into the vectors below. Those are sized once in the constructor
    // and must not grow or be copied elsewhere afterwards, or the binds would point at memory that
    // is not theirs.
    std::vector<MYSQL_BIND> binds;
    std::vector<QByteArray> texts;
    std::vector<long long> ints;
    std::vector<double> reals;
    std::vector<MYSQL_TIME> times;
    std::vector<my_bool> nulls;

    // Every vector gets one slot per value, so index i means the same parameter in all of them;
    // slots of other kinds stay zero.
    explicit Inputs(const std::vector<Value>& values) {
        const size_t n = values.size();
        binds.assign(n, MYSQL_BIND{});
        texts.resize(n);
        ints.assign(n, 0);
        reals.assign(n, 0);
        times.assign(n, MYSQL_TIME{});
        nulls.assign(n, 0);
        for (size_t i = 0; i < n; ++i) {
            const Value& v = values[i];
            MYSQL_BIND& b = binds[i];
            if (v.isNull()) {
                nulls[i] = 1;
                b.buffer_type = MYSQL_TYPE_NULL;
                b.is_null = &nulls[i];
            } else if (v.isInt()) {
                ints[i] = v.toInt64();
                b.buffer_type = MYSQL_TYPE_LONGLONG;
                b.buffer = &ints[i];
            } else if (v.isDouble()) {
                reals[i] = v.toDouble();
                b.buffer_type = MYSQL_TYPE_DOUBLE;
                b.buffer = &reals[i];
            } else if (v.isDateTime()) {
                const QDateTime d = v.toDateTime();
                MYSQL_TIME& t = times[i];
                t.year = unsigned(d.date().year());
                t.month = unsigned(d.date().month());
                t.day = unsigned(d.date().day());
                t.hour = unsigned(d.time().hour());
                t.minute = unsigned(d.time().minute());
                // Whole seconds only: the fraction in MYSQL_TIME stays zero from the
                // initialisation.
                t.second = unsigned(d.time().second());
                t.time_type = MYSQL_TIMESTAMP_DATETIME;
                b.buffer_type = MYSQL_TYPE_DATETIME;
                b.buffer = &t;
            } else {
                // Text travels as UTF-8, matching the utf8mb4 set chosen at connecting. The
                // encoded bytes are kept in texts because the bind stores only their address.
                texts[i] = v.isBytes() ? v.toBytes() : v.toString().toUtf8();
                b.buffer_type = v.isBytes() ? MYSQL_TYPE_BLOB : MYSQL_TYPE_STRING;
                b.buffer = texts[i].data();
                b.buffer_length = (unsigned long)texts[i].size();
            }
        }
    }
};

// runStatement fetches every column as text, and this turns the text back into a value by the
// column's declared type: "42" of an INT becomes the integer 42, "12.50" of a DECIMAL the double
// 12.5.
Value readValue(const MYSQL_FIELD& f, const QByteArray& raw) {
    switch (f.type) {
    case MYSQL_TYPE_TINY:
    case MYSQL_TYPE_SHORT:
    case MYSQL_TYPE_LONG:
    case MYSQL_TYPE_INT24:
    case MYSQL_TYPE_LONGLONG:
    case MYSQL_TYPE_YEAR:
        return Value(raw.toLongLong());
    case MYSQL_TYPE_FLOAT:
    case MYSQL_TYPE_DOUBLE:
    case MYSQL_TYPE_DECIMAL:
    case MYSQL_TYPE_NEWDECIMAL:
        return Value(raw.toDouble());
    // Cutting at 19 characters keeps "2024-03-05 14:30:00" and drops a fraction behind it; a text
    // of 10 characters or fewer is parsed as a date alone.
    case MYSQL_TYPE_DATE:
    case MYSQL_TYPE_DATETIME:
    case MYSQL_TYPE_TIMESTAMP: {
        // the shop's "0000-00-00" reads as the zero date, as an empty date of ours does
        QDateTime d = QDateTime::fromString(QString::fromLatin1(raw.left(19)),
                                            raw.size() > 10 ? QStringLiteral("yyyy-MM-dd HH:mm:ss")
                                                            : QStringLiteral("yyyy-MM-dd"));
        return d.isValid() ? Value(d) : Value(zeroDateTime());
    }
    case MYSQL_TYPE_TINY_BLOB:
    case MYSQL_TYPE_MEDIUM_BLOB:
    case MYSQL_TYPE_LONG_BLOB:
    case MYSQL_TYPE_BLOB:
        // TEXT and BLOB columns share these type codes, and the character set number tells them
        // apart.
        if (f.charsetnr == 63) return Value(raw); // binary
        return Value(QString::fromUtf8(raw));
    default:
        return Value(QString::fromUtf8(raw));
    }
}

// Prepares, binds and runs one statement; reads its rows when it has a result.
struct Run {
    std::vector<QString> names;
    std::vector<std::vector<Value>> rows;
    qint64 affected = 0, insertId = 0;
};

// stmt is both input and output: null on the first call, when it is prepared here, and reused on
// later calls without preparing again. The caller owns it and closes it, also after a failed
// execution; only a failed prepare closes it here and sets it back to null.
void runStatement(MYSQL* my, MYSQL_STMT*& stmt, const QByteArray& text, const std::vector<Value>& values,
                  Run& out) {
    if (!stmt) {
        stmt = mysql_stmt_init(my);
        if (!stmt) fail(QStringLiteral("Veikala datu bāzes vaicājums neizdevās"), 0, serverText(my));
        if (mysql_stmt_prepare(stmt, text.constData(), (unsigned long)text.size()) != 0) {
            // The text and number live in the statement handle, so they are copied before it is
            // closed.
            const QString e = stmtText(stmt);
            const long code = long(mysql_stmt_errno(stmt));
            mysql_stmt_close(stmt);
            stmt = nullptr;
            fail(QStringLiteral("Veikala datu bāzes vaicājums neizdevās"), code, e, text);
        }
    }
    // mysql_stmt_bind_param reads as many binds as the statement has markers, whatever the
    // vector's length, so the counts must agree before it is called.
    if (mysql_stmt_param_count(stmt) != values.size())
        fail(QStringLiteral("Veikala datu bāzes vaicājums neizdevās"), 0,
             QStringLiteral("parametru skaits nesakrīt"), text);
    // Must stay alive until mysql_stmt_execute returns, since the buffers are read there and not
    // at binding.
    Inputs in(values);
    if (!values.empty() && mysql_stmt_bind_param(stmt, in.binds.data()) != 0)
        fail(QStringLiteral("Veikala datu bāzes vaicājums neizdevās"), long(mysql_stmt_errno(stmt)), stmtText(stmt), text);
    if (mysql_stmt_execute(stmt) != 0)
        fail(QStringLiteral("Veikala datu bāzes vaicājums neizdevās"), long(mysql_stmt_errno(stmt)), stmtText(stmt), text);
    out = Run{};
    // No metadata means a statement without columns, such as an INSERT; only then are the affected
    // rows and the new id taken.
    MYSQL_RES* meta = mysql_stmt_result_metadata(stmt);
    if (!meta) {
        out.affected = qint64(mysql_stmt_affected_rows(stmt));
        out.insertId = qint64(mysql_stmt_insert_id(stmt));
        return;
    }
    // Has to be set before the result is stored: it makes the library work out each column's
    // max_length, from which the buffers below are sized.
    my_bool update = 1;
    mysql_stmt_attr_set(stmt, STMT_ATTR_UPDATE_MAX_LENGTH, &update);
    if (mysql_stmt_store_result(stmt) != 0) {
        mysql_free_result(meta);
        fail(QStringLiteral("Veikala datu bāzes vaicājums neizdevās"), long(mysql_stmt_errno(stmt)), stmtText(stmt), text);
    }
    const unsigned nf = mysql_num_fields(meta);
    MYSQL_FIELD* fields = mysql_fetch_fields(meta);
    std::vector<MYSQL_BIND> binds(nf, MYSQL_BIND{});
    std::vector<QByteArray> bufs(nf);
    std::vector<unsigned long> lens(nf, 0);
    std::vector<my_bool> nulls(nf, 0);
    for (unsigned i = 0; i < nf; ++i) {
        out.names.push_back(QString::fromUtf8(fields[i].name));
        // Sized for the longest value of the stored result: 200 bytes give a buffer of 201, 10
        // bytes give 65.
        bufs[i].resize(qsizetype(std::max<unsigned long>(fields[i].max_length, 64) + 1));
        binds[i].buffer_type = MYSQL_TYPE_STRING;
        binds[i].buffer = bufs[i].data();
        binds[i].buffer_length = (unsigned long)bufs[i].size();
        binds[i].length = &lens[i];
        binds[i].is_null = &nulls[i];
    }
    if (mysql_stmt_bind_result(stmt, binds.data()) != 0) {
        mysql_free_result(meta);
        fail(QStringLiteral("Veikala datu bāzes vaicājums neizdevās"), long(mysql_stmt_errno(stmt)), stmtText(stmt), text);
    }
    for (;;) {
        const int r = mysql_stmt_fetch(stmt);
        if (r == MYSQL_NO_DATA) break;
        if (r == 1) {
            mysql_free_result(meta);
            fail(QStringLiteral("Veikala datu bāzes vaicājums neizdevās"), long(mysql_stmt_errno(stmt)), stmtText(stmt), text);
        }
        // A NULL column keeps the default Value. The reported length cuts each text to this row's
        // size, because the buffer may still hold the tail of a longer value from an earlier row.
        std::vector<Value> row(nf);
        for (unsigned i = 0; i < nf; ++i)
            if (!nulls[i]) row[i] = readValue(fields[i], QByteArray(bufs[i].constData(), qsizetype(lens[i])));
        out.rows.push_back(std::move(row));
    }
    mysql_free_result(meta);
    // Drops the stored rows but leaves the statement prepared for another execution.
    mysql_stmt_free_result(stmt);
}

// A name used twice in the SQL stands twice in posNames and so sends its value twice. A name that
// was never set goes as a default Value, that is NULL.
std::vector<Value> orderedValues(const std::vector<QString>& posNames, const QHash<QString, Value>& values) {
    std::vector<Value> v;
    v.reserve(posNames.size());
    for (const QString& n : posNames)
        v.push_back(values.value(n));
    return v;
}

} // namespace

// Only these spellings count as local. The machine's own network name counts as remote, and open
// then asks for TLS unless told otherwise.
bool isLocalMySqlHost(const QString& host) {
    return host.isEmpty() || host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
           host == QLatin1String("127.0.0.1") || host == QLatin1String("::1");
}

// The object owns the handle from mysql_init on, so a throw further down closes it through the
// destructor. The options only take effect when set before mysql_real_connect.
std::unique_ptr<MySqlConnection> MySqlConnection::open(const MySqlParams& p) {
    std::unique_ptr<MySqlConnection> c(new MySqlConnection(p));
    c->m_my = mysql_init(nullptr);
    if (!c->m_my) throw Error(QStringLiteral("Neizdevās sagatavot MySQL savienojumu"));
    MYSQL* my = c->m_my;
    const unsigned timeout = unsigned(std::max(1, p.timeoutSeconds));
    mysql_options(my, MYSQL_OPT_CONNECT_TIMEOUT, &timeout);
    mysql_options(my, MYSQL_OPT_READ_TIMEOUT, &timeout);
    mysql_options(my, MYSQL_OPT_WRITE_TIMEOUT, &timeout);
    mysql_options(my, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    // no file or folder of the client library's own configuration steers where we connect
    const unsigned protocol = MYSQL_PROTOCOL_TCP;
    const bool local = isLocalMySqlHost(p.host);
    // Without this the library on Unix takes the name localhost to mean its socket file and
    // disregards the port.
    if (!p.host.isEmpty() || p.port) mysql_options(my, MYSQL_OPT_PROTOCOL, &protocol);
    // A given authority file switches TLS on even for the local host or with allowPlain. Without
    // one, "localhost" connects plainly and a remote host does so only with allowPlain.
    const bool tls = !p.caFile.isEmpty() || !(local || p.allowPlain);
    if (tls) {
        const QByteArray ca = p.caFile.toLocal8Bit();
        if (!p.caFile.isEmpty()) mysql_options(my, MYSQL_OPT_SSL_CA, ca.constData());
        // Enforcing makes the connection fail when the server offers no TLS, instead of going on
        // in plain text.
        my_bool on = 1;
        mysql_options(my, MYSQL_OPT_SSL_ENFORCE, &on);
        mysql_options(my, MYSQL_OPT_SSL_VERIFY_SERVER_CERT, &on);
    }
    const QByteArray host = (p.host.isEmpty() ? QStringLiteral("127.0.0.1") : p.host).toUtf8();
    const QByteArray user = p.user.toUtf8(), pass = p.password.toUtf8(), dbName = p.database.toUtf8();
    if (!mysql_real_connect(my, host.constData(), user.constData(), pass.constData(),
                            dbName.isEmpty() ? nullptr : dbName.constData(), unsigned(p.port), nullptr,
                            CLIENT_MULTI_RESULTS)) {
        const long code = long(mysql_errno(my));
        const QString e = serverText(my);
        throw Error(QStringLiteral("Pieslēgties pie MySQL datu bāzes neizdevās: ") + e, code);
    }
    return c;
}

MySqlConnection::~MySqlConnection() {
    if (m_my) mysql_close(m_my);
}

// Prepares and closes a statement on each call; for a statement repeated many times, a MySqlQuery
// kept alive prepares it once.
qint64 MySqlConnection::execute(const QString& sql, const Params& params) {
    MySqlQuery q(*this, sql);
    q.setParams(params);
    q.exec();
    return q.rowsAffected();
}

// The whole result is read though one value is used, so the SQL should limit its own rows. A
// stored NULL and an empty result look the same to the caller.
Value MySqlConnection::scalar(const QString& sql, const Params& params) {
    MySqlQuery q(*this, sql);
    q.setParams(params);
    q.open();
    return q.eof() || q.fieldCount() == 0 ? Value() : q.value(0);
}

QString MySqlConnection::tlsCipher() const {
    const char* c = mysql_get_ssl_cipher(m_my);
    return c ? QString::fromLatin1(c) : QString();
}

// Nothing goes to the server yet; the statement is prepared at the first run.
MySqlQuery::MySqlQuery(MySqlConnection& c, const QString& sql) : m_conn(c), m_sql(sql) {
    m_text = translateParams(sql, m_posNames);
}

MySqlQuery::~MySqlQuery() {
    if (m_stmt) mysql_stmt_close(m_stmt);
}

// Names are upper-cased as translateParams does, so case does not matter. Values stay set from one
// run to the next.
MySqlQuery& MySqlQuery::setParam(QStringView name, const Value& v) {
    const QString n = name.toString().toUpper();
    if (std::find(m_posNames.begin(), m_posNames.end(), n) == m_posNames.end())
        throw Error(QStringLiteral("Vaicājumam nav parametra ") + n);
    m_values.insert(n, v);
    return *this;
}

MySqlQuery& MySqlQuery::setParams(const Params& p) {
    for (const auto& [n, v] : p.items())
        setParam(n, v);
    return *this;
}

QStringList MySqlQuery::paramNames() const {
    QStringList out;
    for (const QString& n : m_posNames)
        if (!out.contains(n)) out << n;
    return out;
}

// Results are gathered in a local Run first, so a run that throws leaves the previous rows and
// position untouched.
void MySqlQuery::run(bool) {
    Run r;
    runStatement(m_conn.handle(), m_stmt, m_text, orderedValues(m_posNames, m_values), r);
    m_names = std::move(r.names);
    m_index.clear();
    // When two columns have the same name, the later one takes the index entry; the earlier is
    // then reached by number only.
    for (int i = 0; i < int(m_names.size()); ++i)
        m_index.insert(m_names[size_t(i)].toLower(), i);
    m_rows = std::move(r.rows);
    m_pos = 0;
    m_affected = r.affected;
    m_insertId = r.insertId;
}

void MySqlQuery::open() { run(true); }
void MySqlQuery::exec() { run(false); }

int MySqlQuery::fieldIndex(QStringView name) const { return m_index.value(name.toString().toLower(), -1); }

Value MySqlQuery::value(QStringView name) const {
    const int i = fieldIndex(name);
    if (i < 0) throw Error(QStringLiteral("Vaicājuma rezultātā nav lauka ") + name.toString());
    return value(i);
}

// Past the last row this gives an empty value instead of failing. The column number is not checked
// and must lie in 0 to fieldCount() - 1.
Value MySqlQuery::value(int i) const {
    if (eof()) return Value();
    return m_rows[size_t(m_pos)][size_t(i)];
}

MySqlInserter::MySqlInserter(MySqlConnection& c, const QString& head, int columns, int package, const QString& tail)
    : m_conn(c), m_head(head), m_tail(tail), m_columns(columns), m_package(std::max(1, package)) {}

// A package goes out only when it fills up, and the destructor sends nothing, so the caller must
// call flush after the last row.
void MySqlInserter::add(std::vector<Value> row) {
    if (int(row.size()) != m_columns) throw Error(QStringLiteral("Rindai nav pareizā lauku skaita"));
    m_pending.push_back(std::move(row));
    if (int(m_pending.size()) >= m_package) flush();
}

// Three pending rows of two columns give " VALUES (?,?),(?,?),(?,?)" and six values in row order.
// The server takes at most 65535 markers in one statement, which bounds columns times package.
void MySqlInserter::flush() {
    if (m_pending.empty()) return;
    QByteArray one = "(";
    for (int i = 0; i < m_columns; ++i)
        one += i ? ",?" : "?";
    one += ")";
    QByteArray text = m_head.toUtf8() + " VALUES ";
    std::vector<Value> values;
    values.reserve(m_pending.size() * size_t(m_columns));
    for (size_t r = 0; r < m_pending.size(); ++r) {
        if (r) text += ',';
        text += one;
        for (Value& v : m_pending[r])
            values.push_back(std::move(v));
    }
    if (!m_tail.isEmpty()) text += ' ' + m_tail.toUtf8();
    MYSQL_STMT* stmt = nullptr;
    Run r;
    try {
        runStatement(m_conn.handle(), stmt, text, values, r);
    } catch (...) {
        // Null here when preparing failed, as runStatement has closed it already. The pending rows
        // are dropped too: their values were moved out above and cannot be sent again.
        if (stmt) mysql_stmt_close(stmt);
        m_pending.clear();
        throw;
    }
    mysql_stmt_close(stmt);
    // Counts rows sent, which can differ from rows changed when the tail updates duplicates.
    m_rowsSent += qint64(m_pending.size());
    m_pending.clear();
    ++m_packages;
}

} // namespace db
