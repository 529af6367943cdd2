#pragma once
#include "platform/db/Connection.h"
#include "platform/db/Value.h"
#include <QHash>
#include <QStringList>
#include <memory>
#include <vector>

namespace db {

class Query;

// One column of the current row. NULL reads as "", 0 or the zero date.
class Field {
public:
    Field(const Query* q, int index) : m_q(q), m_i(index) {}
    QString name() const;
    bool isNull() const;
    QString asString() const;
    qint64 asInt64() const;
    int asInt() const { return int(asInt64()); }
    double asDouble() const;
    QDateTime asDateTime() const;
    QDate asDate() const { return asDateTime().date(); }
    QByteArray asBytes() const;
    Value value() const;

private:
    const Query* m_q;
    int m_i;
};

enum class FieldType { Integer, Real, Text, DateTime, Blob, Other };

// A statement with :NAME parameters (a name may repeat) on a connection and transaction.
// A query without a transaction of its own uses the connection's shared one and
// starts it when needed.
class Query {
public:
    explicit Query(Connection& c, Transaction* tr = nullptr);
    Query(Connection& c, const QString& sql, Transaction* tr = nullptr);
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    void setSql(const QString& sql);
    const QString& sql() const { return m_sql; }
    void setTransaction(Transaction* tr) { m_tr = tr; }
    // Its reader runs it again when a hard commit closes its cursor (as a data set does), so an
    // open cursor of it does not keep the shared transaction from ending at a save.
    void setReopenable(bool on) { m_reopenable = on; }
    Transaction& transaction() const { return m_tr ? *m_tr : m_conn.shared(); }
    Connection& connection() const { return m_conn; }

    // Unknown names are an error: a misspelt parameter must not silently stay NULL.
    Query& setParam(QStringView name, const Value& v);
    Query& setParams(const Params& p);
    void clearParams();
    QStringList paramNames() const;
    // A loop over rows resolves each name once: the index of a parameter (its place in paramNames()),
    // -1 when the statement has none of that name, and its value set through that index.
    int paramIndex(QStringView name) const;
    Query& setParam(int index, const Value& v);

    // Runs a SELECT (or a selectable procedure) and stands on the first row.
    // A statement with output but no cursor (EXECUTE PROCEDURE, INSERT … RETURNING) gives one row.
    void open();
    // Runs a statement; its output values, if any, are readable through field().
    void exec();
    void close();
    bool isOpen() const { return m_open; }
    bool eof() const { return m_eof; }
    // True when the open cursor's transaction ended hard (commit or rollback, not retaining)
    // or is gone: no further row can be read.
    bool cursorLost() const;
    void next();
    // Reads the remaining rows into memory; first() can then go back. Returns the row count.
    int fetchAll();
    void first();
    int recordCount() const { return int(m_rows.size()); }

    int rowsAffected() const { return m_rowsAffected; }
    QString plan();

    int fieldCount() const { return int(m_fields.size()); }
    int fieldIndex(QStringView name) const; // -1 when absent
    Field field(QStringView name) const;
    Field field(int index) const { return Field(this, index); }
    QString fieldName(int index) const;
    FieldType fieldType(int index) const;
    // Characters a text column holds (0 for other columns).
    int fieldSize(int index) const;
    // The current row's values, with room for `extra` more (a data set's calculated fields).
    std::vector<Value> rowValues(int extra = 0) const;

private:
    friend class Field;
    struct Col {
        QString name;
        unsigned type = 0;
        int subType = 0;
        int scale = 0;
        unsigned length = 0;
        unsigned charset = 0;
        unsigned offset = 0, nullOffset = 0;
    };
    struct Row {
        QByteArray buf;
        std::vector<QByteArray> blobs;
    };
    void prepare();
    void releaseStatement();
    void execute(bool wantCursor);
    void fetchOne();
    void releaseCursor(); // the cursor closed or lost: it no longer keeps its transaction going
    void readBlobs();
    QByteArray buildInput(struct InMsg& m);
    Value decode(int i) const;
    const char* rowData() const;

    Connection& m_conn;
    Transaction* m_tr;
    QString m_sql;
    QByteArray m_fbSql;
    std::vector<QString> m_posNames; // parameter name of each "?" in order
    std::vector<QString> m_names;    // each name once, in order of first use
    QHash<QString, int> m_nameIndex; // index into m_names by name
    std::vector<int> m_posSlot;      // index into m_names of each "?"
    std::vector<Value> m_values;     // the value of each of m_names (NULL until set)
    struct Impl;
    std::unique_ptr<Impl> d;
    std::vector<Col> m_fields;
    QHash<QString, int> m_fieldIndex;
    bool m_open = false, m_eof = true;
    bool m_reopenable = false;
    int m_rowsAffected = 0;
    std::vector<Row> m_rows; // buffered rows after fetchAll()
    int m_rowPos = -1;       // index into m_rows, or -1 while streaming
};

// Statement text with :NAME turned into "?"; names in order of use (upper case).
// Quoted strings and comments are left alone.
QByteArray translateParams(const QString& sql, std::vector<QString>& names);

} // namespace db
