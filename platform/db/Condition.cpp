/*
 * Turns typed filter terms into SQL text and matching parameters. Terms are checked as they are
 * added and kept in groups, joined by OR inside a group and by AND between groups. sql() and
 * params() number the values by the same walk over the terms, so they must be called with the same
 * prefix and with no change to the condition in between. Column names reach the SQL only through a
 * ColumnList, which throws for a name it does not hold.
 */
#include "platform/db/Condition.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include <functional>

namespace db {

namespace {

struct CondOpName {
    Op op;
    const char* sql;
};
// Read both ways, from operator to SQL and from text to operator. A new operator needs a row here,
// and its own case in check(), sql() and text() unless it takes exactly one value.
const CondOpName kCondOpNames[] = {{Op::Equal, "="},
                                   {Op::NotEqual, "<>"},
                                   {Op::Less, "<"},
                                   {Op::LessOrEqual, "<="},
                                   {Op::Greater, ">"},
                                   {Op::GreaterOrEqual, ">="},
                                   {Op::In, "IN"},
                                   {Op::NotIn, "NOT IN"},
                                   {Op::Between, "BETWEEN"},
                                   {Op::Containing, "CONTAINING"},
                                   {Op::StartingWith, "STARTING WITH"},
                                   {Op::IsNull, "IS NULL"},
                                   {Op::IsNotNull, "IS NOT NULL"}};

QString condOpSql(Op op) {
    for (const auto& n : kCondOpNames)
        if (n.op == op) return QString::fromLatin1(n.sql);
    throw core::Error(QStringLiteral("Nezināms salīdzinājums atlases nosacījumā"));
}

// Keys per IN (…): Firebird takes at most 1500 items in one list.
constexpr size_t kCondInChunk = 1000;

// Walks the values of a term as sql() writes them, numbering the bound ones.
template <class Bound, class Literal>
void condEachValue(const Term& t, int& n, Bound bound, Literal literal) {
    // An integer in a list is written out and takes no number, so long key lists add no
    // parameters. With prefix P, A = 5 and B IN (1, 'x', 2) become A = :P1 and B IN (1, :P2, 2).
    // The count runs on from term to term, so the caller starts it at 0 and visits the terms in
    // order.
    const bool list = t.op == Op::In || t.op == Op::NotIn;
    for (const Value& v : t.values) {
        if (list && v.isInt())
            literal(v);
        else
            bound(++n, v);
    }
}

QString condValueText(const Value& v) {
    if (v.isNull()) return QStringLiteral("NULL");
    if (v.isString()) return sqlQuote(v.toString());
    if (v.isDateTime()) return sqlQuote(v.toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
    return v.toString();
}

QStringList condTableColumns(Connection& c, const QString& table) {
    Query q(c, QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE "
                              "RDB$RELATION_NAME = :T"));
    // Firebird stores unquoted names in upper case. A table it does not know gives an empty list
    // here, and the failure shows only when a column is looked up.
    q.setParam(u"T", table.toUpper());
    QStringList cols;
    for (q.open(); !q.eof(); q.next())
        cols << q.field(0).asString().trimmed();
    return cols;
}

// Terms of one group are alternatives, the groups all hold.
QString condJoinGroups(const std::vector<std::vector<Term>>& groups,
                       const std::function<QString(const Term&)>& termText) {
    QStringList out;
    for (const auto& g : groups) {
        QStringList alts;
        for (const Term& t : g)
            alts << termText(t);
        // AND binds tighter than OR, so without the brackets (A OR B) AND C would be read as A OR
        // (B AND C). Taking first() relies on no group being empty, which the add methods ensure.
        out << (alts.size() > 1 ? QLatin1Char('(') + alts.join(QStringLiteral(" OR ")) + QLatin1Char(')')
                                : alts.first());
    }
    return out.join(QStringLiteral(" AND "));
}

} // namespace

// Case and spacing do not matter, so " not   in " is NOT IN, but only the spellings of the table
// are known: "!=" throws.
Op parseOp(QStringView text) {
    const QString t = text.toString().simplified().toUpper();
    for (const auto& n : kCondOpNames)
        if (t == QLatin1String(n.sql)) return n.op;
    throw core::Error(QStringLiteral("Nepareizs salīdzinājums atlases nosacījumā: \"%1\"").arg(text));
}

ColumnList::ColumnList(std::initializer_list<QString> names) {
    for (const QString& n : names)
        add(n);
}

// `sql` goes into the query as it stands, so it has to be an expression the program itself wrote.
// Left empty, the upper-case name stands for itself.
ColumnList& ColumnList::add(const QString& name, const QString& sql) {
    m_sql.insert(name.trimmed().toUpper(), sql.isEmpty() ? name.trimmed().toUpper() : sql);
    return *this;
}

bool ColumnList::contains(const QString& name) const {
    return m_sql.contains(name.trimmed().toUpper());
}

QString ColumnList::sql(const QString& name) const {
    const auto it = m_sql.constFind(name.trimmed().toUpper());
    if (it == m_sql.constEnd())
        throw core::Error(QStringLiteral("Nepareiza kolonna atlases nosacījumā: \"%1\"").arg(name));
    return *it;
}

ColumnList ColumnList::ofTable(Connection& c, const QString& table) {
    ColumnList out;
    // The short name maps to the qualified one, ID to DOC.ID for table DOC, so the query must use
    // the table under its own name and not an alias.
    for (const QString& col : condTableColumns(c, table))
        out.add(col, table.toUpper() + QLatin1Char('.') + col);
    return out;
}

ColumnList ColumnList::ofTables(Connection& c, const QStringList& tables) {
    ColumnList out;
    for (const QString& table : tables)
        for (const QString& col : condTableColumns(c, table)) {
            // Here the qualified name is the key too, since two tables may both have an ID; a term
            // must then say DOC.ID, and plain ID is refused.
            const QString full = table.toUpper() + QLatin1Char('.') + col;
            out.add(full, full);
        }
    return out;
}

void Condition::check(const Term& t) {
    condOpSql(t.op); // refuses a value outside the enumeration
    const size_t n = t.values.size();
    bool ok = true;
    switch (t.op) {
    case Op::IsNull:
    case Op::IsNotNull:
        ok = n == 0;
        break;
    case Op::Between:
        ok = n == 2;
        break;
    case Op::In:
    case Op::NotIn:
        // An empty list is refused, as IN () is no valid SQL; a caller without keys has to decide
        // for itself what that means.
        ok = n >= 1;
        break;
    default:
        ok = n == 1;
    }
    if (!ok || t.column.trimmed().isEmpty())
        throw core::Error(QStringLiteral("Nepareizs atlases nosacījums: %1 %2 (%3 vērtības)")
                              .arg(t.column, condOpSql(t.op))
                              .arg(n));
}

Condition& Condition::add(const QString& column, Op op, std::vector<Value> values) {
    Term t{column, op, std::move(values)};
    // Checked before it is stored, so a throw leaves the condition as it was.
    check(t);
    m_groups.push_back({std::move(t)});
    return *this;
}

Condition& Condition::add(const QString& column, QStringView op, std::vector<Value> values) {
    return add(column, parseOp(op), std::move(values));
}

Condition& Condition::addAnyOf(std::vector<Term> alternatives) {
    if (alternatives.empty()) throw core::Error(QStringLiteral("Tukša atlases nosacījumu grupa"));
    for (const Term& t : alternatives)
        check(t);
    m_groups.push_back(std::move(alternatives));
    return *this;
}

Condition& Condition::add(const Condition& other) {
    // The groups carry no parameter numbers, which are given out only in sql() and params(), so
    // merged conditions cannot clash.
    m_groups.insert(m_groups.end(), other.m_groups.begin(), other.m_groups.end());
    return *this;
}

QString Condition::andSql(const ColumnList& columns, const QString& prefix) const {
    // The leading AND fits behind a WHERE that already has a term; an empty condition adds
    // nothing.
    return isEmpty() ? QString() : QStringLiteral(" AND ") + sql(columns, prefix);
}

QString Condition::sql(const ColumnList& columns, const QString& prefix) const {
    // Counts from 0 in each call, so two conditions used in one query need different prefixes, or
    // both would own the same first parameter.
    int n = 0;
    const auto termSql = [&](const Term& t) {
        const QString col = columns.sql(t.column);
        QStringList items;
        condEachValue(
            t, n, [&](int i, const Value&) { items << QLatin1Char(':') + prefix + QString::number(i); },
            [&](const Value& v) { items << QString::number(v.toInt64()); });
        const QString op = condOpSql(t.op);
        switch (t.op) {
        case Op::IsNull:
        case Op::IsNotNull:
            return col + QLatin1Char(' ') + op;
        case Op::Between:
            return col + QStringLiteral(" BETWEEN ") + items[0] + QStringLiteral(" AND ") + items[1];
        case Op::In:
        case Op::NotIn: {
            QStringList parts;
            // 2500 items become lists of 1000, 1000 and 500.
            for (qsizetype i = 0; i < items.size(); i += qsizetype(kCondInChunk))
                parts << col + QLatin1Char(' ') + op + QStringLiteral(" (") +
                             items.mid(i, qsizetype(kCondInChunk)).join(QStringLiteral(", ")) +
                             QLatin1Char(')');
            if (parts.size() == 1) return parts.first();
            // A value may be in any one of the IN lists but must be absent from all the NOT IN
            // lists, hence OR for one and AND for the other. The brackets keep that OR apart from
            // the terms around it.
            return QLatin1Char('(') +
                   parts.join(t.op == Op::In ? QStringLiteral(" OR ") : QStringLiteral(" AND ")) +
                   QLatin1Char(')');
        }
        default:
            // items[0] is there because check() let in exactly one value, and none of these
            // operators writes its value out as a literal.
            return col + QLatin1Char(' ') + op + QLatin1Char(' ') + items[0];
        }
    };
    return condJoinGroups(m_groups, termSql);
}

void Condition::bind(Query& q, const QString& prefix) const {
    q.setParams(params(prefix));
}

Params Condition::params(const QString& prefix) const {
    Params p;
    // Starts from zero as sql() does. Integers of a list are passed over, since sql() has already
    // written them into its text.
    int n = 0;
    for (const auto& g : m_groups)
        for (const Term& t : g)
            condEachValue(
                t, n, [&](int i, const Value& v) { p.set(prefix + QString::number(i), v); },
                [](const Value&) {});
    return p;
}

QString Condition::text() const {
    // Needs no ColumnList: columns appear under the names the terms gave them, values are written
    // in place, and a long list is not split, so this is a wording of the filter and no
    // replacement for sql().
    return condJoinGroups(m_groups, [](const Term& t) {
        QStringList vals;
        for (const Value& v : t.values)
            vals << condValueText(v);
        QString s = t.column.trimmed().toUpper() + QLatin1Char(' ') + condOpSql(t.op);
        if (t.op == Op::In || t.op == Op::NotIn)
            s += QStringLiteral(" (") + vals.join(QStringLiteral(", ")) + QLatin1Char(')');
        else if (t.op == Op::Between)
            s += QLatin1Char(' ') + vals.value(0) + QStringLiteral(" AND ") + vals.value(1);
        else if (!vals.isEmpty())
            s += QLatin1Char(' ') + vals.first();
        return s;
    });
}

} // namespace db
