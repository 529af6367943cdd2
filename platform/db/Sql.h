#pragma once
#include "platform/db/Query.h"
#include <QDate>
#include <QHash>
#include <QSet>
#include <functional>
#include <vector>

namespace db {

// Runs "INSERT … RETURNING key" and gives the key the database assigned to that row.
// Never read a generator's current value instead: another workstation may have moved it.
qint64 insertReturning(Connection& c, const QString& insertSql, const Params& p = {},
                       const QString& key = QStringLiteral("ISN"), Transaction* tr = nullptr);

// The statements a data set writes one row of `table` with, over the table's columns the caller lists
// (its own constants, never outside input): the insert leaves the key ISN to the database and returns
// it; the update finds the row by its stored key, :OLD_ISN. Every other column is bound by its name.
QString rowInsertSql(const QString& table, const QStringList& columns);
QString rowUpdateSql(const QString& table, const QStringList& columns);

// The first column of the first row, or `whenNoRow`.
Value scalarValue(Connection& c, const QString& sql, const Params& p = {}, Transaction* tr = nullptr);
template <class T>
T scalar(Connection& c, const QString& sql, const Params& p = {}, T whenNoRow = {},
         Transaction* tr = nullptr);

// EXECUTE PROCEDURE with inputs bound by name (missing ones NULL); outputs by name.
struct ProcResult {
    std::vector<std::pair<QString, Value>> values;
    Value value(QStringView name) const;
};
ProcResult execProcedure(Connection& c, const QString& name, const Params& in = {},
                         Transaction* tr = nullptr);

// A date as the 'dd.mm.yyyy' literal that dialect-1 SQL compares with date columns.
QString sqlDate(const QDate& d);
// A text as a quoted SQL literal with inner quotes doubled.
QString sqlQuote(const QString& s);
// A select's rows without their order and page: a leading "SELECT FIRST n [SKIP m]" becomes "SELECT"
// and an ORDER BY at the statement's own level (not inside brackets or quotes) is cut off, so the
// rows can be counted without sorting them.
QString withoutOrderAndPage(const QString& select);
// A select's rows without their order, so that whether it holds a row is asked without walking
// the order: the statement's own ORDER BY cut off, unless FIRST (with or without SKIP) or ROWS
// take a page by it (then the order decides which rows it holds, and the select comes back as it is).
QString withoutOrder(const QString& select);
// An identifier that came from data, checked against the database's own tables and columns.
bool isTable(Connection& c, const QString& table);
bool isColumn(Connection& c, const QString& table, const QString& column);
// The characters each text column of `table` holds, by column name (upper case); columns of other
// types are absent.
QHash<QString, int> textColumnLengths(Connection& c, const QString& table);
// Throws unless `name` is a plain identifier of the given fixed list (case-insensitive); returns it
// upper-cased.
QString checkedIdentifier(const QString& name, const QSet<QString>& allowed);
// "1,2, 3," → {1,2,3}; anything that is not an integer is refused, so key lists can go into IN (…).
std::vector<qint64> parseKeyList(const QString& list, QChar sep = QLatin1Char(','));
QString keyListSql(const std::vector<qint64>& keys);
// Keys bound in blocks into one statement's IN (…), so the server finds them through its index and a
// transaction prepares the statement once: ":K0, :K1, …" for `count` of them, and the block of `keys`
// from `from` bound into it (a short last block repeats its last key, which IN reads once).
QString boundKeysSql(qsizetype count);
void bindKeys(Query& q, const QList<int>& keys, qsizetype from, qsizetype count);
void bindKeys(Query& q, const std::vector<qint64>& keys, qsizetype from, qsizetype count);
// The keys of one block of eachRowOfKeys.
constexpr qsizetype KeyBlock = 100;
// Runs `sql`, whose "%1" takes such a list, for every block of `keys` (sorted, each once) with
// the parameters `p`, one statement prepared for all blocks, and hands each row over.
void eachRowOfKeys(Connection& c, Transaction* tr, const QString& sql, const QSet<int>& keys, const Params& p,
                   const std::function<void(const Query&)>& row);

template <>
inline Value scalar<Value>(Connection& c, const QString& sql, const Params& p, Value whenNoRow,
                           Transaction* tr) {
    Value v = scalarValue(c, sql, p, tr);
    return v.isNull() ? whenNoRow : v;
}

} // namespace db

#include "platform/db/SqlScalar.inl"
