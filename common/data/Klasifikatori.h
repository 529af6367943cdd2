#pragma once
#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

// Makes sure the table has its not-defined row "Nav noteikts" with key 1. The session hands its
// self-committing connection (a scope there keeps each statement at once; on a connection with a
// shared transaction the scope commits the row).
void PievienoNav(db::Connection& c, const QString& table);
// The classifier tables that carry a not-defined row, in the order they are made sure of.
const QStringList& KlasifikatoruTabuluSaraksts();
// Makes sure every classifier table has its not-defined row.
void KlasifikatoruTabulas(db::Connection& c);
