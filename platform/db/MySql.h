#pragma once
// Direct access to a shop's MySQL or MariaDB database over the MariaDB client library. Statements take
// :NAME parameters bound as values by the server's prepared statements, never spliced into the text;
// rows are read by field name. Every statement commits by itself (the shop's own rules hold there).
#include "platform/db/DbError.h"
#include "platform/db/Value.h"
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

struct st_mysql;
struct st_mysql_stmt;

namespace db {

struct MySqlParams {
    QString host;     // name or address; empty means the local host
    int port = 0;     // 0: the client library's default (3306)
    QString database;
    QString user;
    QString password; // never logged, never part of an error text
    // Authorities whose certificate the server must show. A host other than the local one is reached
    // only over TLS with the server's certificate verified, unless allowPlain is set.
    QString caFile;
    bool allowPlain = false;
    int timeoutSeconds = 15;
};

// True for "", "localhost", "127.0.0.1" and "::1": the server on this same machine.
bool isLocalMySqlHost(const QString& host);

class MySqlConnection {
public:
    // Connects and proves the connection; a refused login, a failed certificate check or an
    // unreachable server throws db::Error with a Latvian message and the server's own text.
    static std::unique_ptr<MySqlConnection> open(const MySqlParams& p);
    ~MySqlConnection();
    MySqlConnection(const MySqlConnection&) = delete;
    MySqlConnection& operator=(const MySqlConnection&) = delete;

    // Runs one statement with the given values; returns the rows it changed.
    qint64 execute(const QString& sql, const Params& params = {});
    // The first column of the first row, or NULL when there is none.
    Value scalar(const QString& sql, const Params& params = {});
    // The cipher of the TLS session, empty over a plain connection.
    QString tlsCipher() const;
    const MySqlParams& params() const { return m_params; }
    st_mysql* handle() { return m_my; }

private:
    explicit MySqlConnection(const MySqlParams& p) : m_params(p) {}
    MySqlParams m_params;
    st_mysql* m_my = nullptr;
};

class MySqlQuery {
public:
    MySqlQuery(MySqlConnection& c, const QString& sql);
    ~MySqlQuery();
    MySqlQuery(const MySqlQuery&) = delete;
    MySqlQuery& operator=(const MySqlQuery&) = delete;

    // Unknown names are an error, so a misspelt parameter never goes to the server as NULL.
    MySqlQuery& setParam(QStringView name, const Value& v);
    MySqlQuery& setParams(const Params& p);
    QStringList paramNames() const;

    // Runs a SELECT and stands on its first row (all rows are read into memory).
    void open();
    // Runs any other statement.
    void exec();
    bool eof() const { return m_pos >= int(m_rows.size()); }
    void next() { ++m_pos; }
    int recordCount() const { return int(m_rows.size()); }

    int fieldCount() const { return int(m_names.size()); }
    QString fieldName(int i) const { return m_names[size_t(i)]; }
    int fieldIndex(QStringView name) const; // -1 when absent; case does not matter
    // The current row's value of the column (throws on an unknown name).
    Value value(QStringView name) const;
    Value value(int i) const;

    qint64 rowsAffected() const { return m_affected; }
    qint64 lastInsertId() const { return m_insertId; }

private:
    void run(bool wantRows);
    MySqlConnection& m_conn;
    QString m_sql;
    QByteArray m_text;
    std::vector<QString> m_posNames;
    QHash<QString, Value> m_values;
    st_mysql_stmt* m_stmt = nullptr;
    std::vector<QString> m_names;
    QHash<QString, int> m_index;
    std::vector<std::vector<Value>> m_rows;
    int m_pos = 0;
    qint64 m_affected = 0, m_insertId = 0;
};

// Writes rows as multi-row INSERT statements of at most `package` rows each: "INSERT INTO t (a, b)"
// (optionally with a trailing "ON DUPLICATE KEY UPDATE …" clause) plus the bound VALUES lists.
class MySqlInserter {
public:
    MySqlInserter(MySqlConnection& c, const QString& head, int columns, int package = 1000,
                  const QString& tail = {});
    ~MySqlInserter() = default;
    // Sends a package as soon as it is full.
    void add(std::vector<Value> row);
    // Sends what is left.
    void flush();
    int packagesSent() const { return m_packages; }
    qint64 rowsSent() const { return m_rowsSent; }

private:
    MySqlConnection& m_conn;
    QString m_head, m_tail;
    int m_columns, m_package;
    std::vector<std::vector<Value>> m_pending;
    int m_packages = 0;
    qint64 m_rowsSent = 0;
};

} // namespace db
