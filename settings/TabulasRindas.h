#pragma once
#include "platform/db/Value.h"
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

namespace db {
class Connection;
class Query;
} // namespace db

// One row of a small editor table (payment kinds, posting maps): its columns by name; key 0
// until the database gives it one.
struct TabulasRinda {
    int isn = 0;
    QHash<QString, db::Value> lauki;
    db::Value lauks(const QString& kolonna) const { return lauki.value(kolonna); }
};

// Every row the opened query still gives, with its key from the column ISN.
QVector<TabulasRinda> LasitTabulasRindas(db::Query& q);

// Inserts (no key yet: the database gives one, read back from the insert) or updates the row's
// columns with its save stamps and its operation-log row ("J", or "L" with the changed columns),
// all or nothing; sets and returns its key.
int SaglabatTabulasRindu(db::Connection& c, const QString& tabula, const QStringList& kolonnas,
                         TabulasRinda& r, const QString& lietotajs, const QString& piezime);
