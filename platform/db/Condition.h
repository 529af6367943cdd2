#pragma once
#include "platform/db/Value.h"
#include <QHash>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>
#include <vector>

namespace db {

class Connection;
class Query;

// The operators a selection condition may use.
enum class Op {
    Equal,
    NotEqual,
    Less,
    LessOrEqual,
    Greater,
    GreaterOrEqual,
    In,
    NotIn,
    Between,
    Containing,
    StartingWith,
    IsNull,
    IsNotNull
};

// An operator as written ("=", "<>", "<", "<=", ">", ">=", "IN", "NOT IN", "BETWEEN",
// "CONTAINING", "STARTING WITH", "IS NULL", "IS NOT NULL"; case and blanks free);
// core::Error for any other.
Op parseOp(QStringView text);

// The columns that conditions on one query may name, each with the SQL that stands for it
// there (the name itself, or a qualified column such as "O_PAVOUT.ISKLIENT"). Names are
// matched case-insensitively; nothing a condition holds is ever pasted into SQL.
class ColumnList {
public:
    ColumnList() = default;
    ColumnList(std::initializer_list<QString> names);
    ColumnList& add(const QString& name, const QString& sql = {});
    bool contains(const QString& name) const;
    // core::Error for a column not on the list.
    QString sql(const QString& name) const;
    // Every column of a table of the database, qualified with the table's name.
    static ColumnList ofTable(Connection& c, const QString& table);
    // Every column of several tables, named as written: "TABLE.COLUMN".
    static ColumnList ofTables(Connection& c, const QStringList& tables);

private:
    QHash<QString, QString> m_sql; // upper-case name -> SQL
};

// One comparison: a column, an operator and its values.
struct Term {
    QString column;
    Op op = Op::Equal;
    std::vector<Value> values;
};

// A selection condition as windows hand it over: terms joined by AND, where a group of
// alternatives joined by OR counts as one term. It renders its own SQL with parameters.
class Condition {
public:
    Condition() = default;
    // ANDs a term. The values must fit the operator: none for IS [NOT] NULL, two for BETWEEN,
    // at least one for [NOT] IN, one for the rest; core::Error otherwise.
    Condition& add(const QString& column, Op op, std::vector<Value> values = {});
    // The same with the operator as written; an unknown operator is refused.
    Condition& add(const QString& column, QStringView op, std::vector<Value> values = {});
    // ANDs one group "(a OR b …)".
    Condition& addAnyOf(std::vector<Term> alternatives);
    // ANDs every term of another condition.
    Condition& add(const Condition& other);
    bool isEmpty() const { return m_groups.empty(); }

    // "ISNODALA = :ATL1 AND (ISPRECE IN (3, 4) OR ISPRECE IS NULL)"; empty for an empty
    // condition. Every column must be on the list (core::Error otherwise). Values are bound
    // as parameters named prefix + number, except the integers of IN lists, which are written
    // as numbers (no limit on the number of keys, and the plan sees them).
    QString sql(const ColumnList& columns, const QString& prefix = QStringLiteral("ATL")) const;
    // " AND " and sql(), or nothing for an empty condition: the tail of a WHERE that has its own terms.
    QString andSql(const ColumnList& columns, const QString& prefix = QStringLiteral("ATL")) const;
    // Sets on a query whose text holds sql() the parameters that sql() named.
    void bind(Query& q, const QString& prefix = QStringLiteral("ATL")) const;
    // The same parameters as values, for whoever opens the statement later.
    Params params(const QString& prefix = QStringLiteral("ATL")) const;
    // Readable form with the values written in, for the operation log.
    QString text() const;

private:
    static void check(const Term& t);
    std::vector<std::vector<Term>> m_groups;
};

} // namespace db
