#pragma once
#include "common/data/Operacijas.h"

// The operation log of a session: rows in its user's name on its connections (common/data/Operacijas.h
// has the forms that take them). With no database connected nothing is written.

class TMainFormDati;

// One row on the self-committing connection; with key "L", a table, a row key and the edited values it
// also records the changed columns (NAME:old->new | ).
void InsertOperacija(TMainFormDati& sesija, const QString& key, const QString& number, const QString& table,
                     const QDate& date, int rowKey, const QString& note, const LaukuVertibas& edited = {},
                     int goodsKey = 0);
// Shortcut used where the date is today's and no row is concerned.
void InsertOperacija(TMainFormDati& sesija, const QString& key, const QString& number, const QString& table,
                     int rowKey, const QString& note);
// The change list that an "L" row would record now, read on the self-committing connection, so a save
// can take it before its post and log it after its commit.
QString IzmainuSaraksts(TMainFormDati& sesija, const QString& table, int rowKey, const LaukuVertibas& edited);
void InsertOperacijaArIzmainam(TMainFormDati& sesija, const QString& key, const QString& number,
                               const QString& table, const QDate& date, int rowKey, const QString& note,
                               const QString& changes);
// The same row written in the shared transaction of the main connection: it lasts only if the caller
// commits.
void InsertOperacijaIB(TMainFormDati& sesija, const QString& key, const QString& number, const QString& table,
                       const QDate& date, int rowKey, const QString& note, const LaukuVertibas& edited = {},
                       int goodsKey = 0);
