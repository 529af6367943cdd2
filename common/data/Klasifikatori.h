#pragma once
#include <QString>
#include <QStringList>

// Makes sure the table has its not-defined row "Nav noteikts" with key 1.
void PievienoNav(const QString& table);
// The classifier tables that carry a not-defined row, in the order they are made sure of.
const QStringList& KlasifikatoruTabuluSaraksts();
// Makes sure every classifier table has its not-defined row.
void KlasifikatoruTabulas();
