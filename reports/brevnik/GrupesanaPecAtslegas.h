#pragma once
#include <QString>
#include <QStringList>

// A report of one table's fields beside sums over the rows that refer to it (goods names with the
// summed quantities of their sales lines) groups the joined, named rows as written: the engine then
// carries every line's name through the sort. Summing each key's rows first and naming each key once
// gives the same lines, since a sum of sums per name is the sum per name.
//
// The statement that does so, from the pieces of the builder's own: the columns in order (grouped
// fields of the named table and SUM(...) of fields of other tables, nothing else), the grouped
// columns, the tables as the FROM lists them, the join conditions, the user's filter (without its
// brackets; empty when none) and the ORDER BY line (empty when none). Empty when the fields do not
// allow it: the named table's fields appear only among the grouped columns and in the one join
// condition that reaches it, and the table joins nothing further.
QString GrupetPecAtslegas(const QStringList& ailes, const QStringList& grupet, const QString& tabulas,
                          const QString& saites, const QString& filtrs, const QString& kartot);
