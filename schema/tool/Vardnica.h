#pragma once
#include "platform/db/Connection.h"
#include <QList>
#include <QStringList>
#include <memory>

// The free report builder's field dictionary: a database of its own, one table per data set named
// D_ and the data set's name, one row per offered field, hidden field or heading. The program's
// own dictionary is kept as tab-separated files under schema/dictionary/ (columns in the order of
// kDictionaryColumns), built into the program.
namespace schema {

inline const QStringList kDictionaryColumns = {
    QStringLiteral("FIELD_NAME"), QStringLiteral("FIELD_DESC"), QStringLiteral("FIELD_TYPE"),
    QStringLiteral("FIELD_LEN"),  QStringLiteral("FIELD_DEC"),  QStringLiteral("FIELD_MAST"),
    QStringLiteral("FIELD_NUM"),  QStringLiteral("FILE_RELA"),  QStringLiteral("CALL_KLASF")};

// The dictionary tables the program ships, in name order.
QStringList dictionaryTables();
// The rows of one shipped table, each as the nine column texts.
QList<QStringList> dictionaryRows(const QString& table);

// Puts the dictionary where `p.database` says: into the firm's database when it is one (every
// shipped table made, or its rows replaced by the shipped ones, a table in one transaction), else a
// new dictionary database there (code page 1257 texts, as the builder reads it without the UTF8
// connection parameter) with every shipped table; a new local file is built beside its target and
// moved into place only when complete. Another program's database is refused.
void createDictionary(const db::ConnectParams& p);
// Writes the shipped dictionary into a database of the program or a dictionary database (refused for
// any other).
void writeDictionary(db::Connection& c);
// Whether a database holds the builder's dictionary (any shipped table).
bool hasDictionary(db::Connection& c);
// Creates one dictionary table with its rows in `c` (the tests build crafted dictionaries with it).
// The table name must be D_ followed by letters, digits and underscores.
void writeDictionaryTable(db::Connection& c, const QString& table, const QList<QStringList>& rows);

} // namespace schema
