#pragma once
#include "platform/core/Clock.h"
#include "platform/db/Value.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <future>
#include <memory>
#include <optional>

namespace db {
class Connection;
}

// The edited values of a row by column name; nullopt for a column the editor does not hold.
using LaukuVertibas = std::function<std::optional<db::Value>(const QString& column)>;

// One operation-log row on `c`, in the name of `user`: the row in a transaction of its own on `c`,
// committed at once, so that it never commits, or gets rolled back with, the caller's unfinished work
// (the session hands its self-committing connection). With key "L", a table, a row key and the edited
// values it also records the changed columns (NAME:old->new | ). The change list that an "L" row would
// record now (stored row against the edited values) can be taken before the caller's post and logged
// after its commit.
void InsertOperacija(db::Connection& c, const QString& user, const QString& key, const QString& number,
                     const QString& table, const QDate& date, int rowKey, const QString& note,
                     const LaukuVertibas& edited = {}, int goodsKey = 0);
QString IzmainuSaraksts(db::Connection& c, const QString& table, int rowKey, const LaukuVertibas& edited);
void InsertOperacijaArIzmainam(db::Connection& c, const QString& user, const QString& key,
                               const QString& number, const QString& table, const QDate& date, int rowKey,
                               const QString& note, const QString& changes);
// The same row written in the shared transaction of `c`, in the name of `user`: it lasts only if the
// caller commits.
void InsertOperacijaIB(db::Connection& c, const QString& user, const QString& key, const QString& number,
                       const QString& table, const QDate& date, int rowKey, const QString& note,
                       const LaukuVertibas& edited = {}, int goodsKey = 0);
// The INSERT of one operation-log row for a statement that writes it itself (a block of document
// lines): `vertibas` are SQL expressions for TAUSTINS, IEVKODS, IEVDAT, DATUMS, NUMURS, BAZE,
// ISN_BAZE, PIEZIMES, ISPRECE and PIEZIMES2, in that order.
QString OperacijasIevietosana(const QStringList& vertibas);
// The row of a print run in the name of `user`, keyed `key` with today's date, written on `zurnals` (a
// self-committing connection of the operation log's own) by a thread of its own, so the run reads its
// data meanwhile. The future is ready once the row is committed or its write has failed (the log never
// stops what it records); one connection serves one row at a time. Without `zurnals` the row is written
// on `c` at once, as InsertOperacijaIB does, and the future is already done.
std::future<void> InsertOperacijaFona(std::shared_ptr<db::Connection> zurnals, db::Connection& c,
                                      const QString& user, const QString& key, const QString& note);

// The print runs' log row (key, note), committed beside the run: the session (TMainFormDati) hands the
// print kit its own log connections and user while it lives; without a session no row is written.
using DrukasZurnalaRinda = std::function<std::future<void>(const QString& key, const QString& note)>;
DrukasZurnalaRinda& DrukasZurnals();

// A report's stopwatch: Sakt writes a log row, Beigt writes the elapsed hours into it.
class TMylaiks {
public:
    TMylaiks() { Clear(); }
    void Clear() { Sakums = Beigas = 0; }
    void AtzimetSakumu();
    void AtzimetBeigas();
    QString KopejaisLaiks();
    // The start row of `lietotajs` on `c`, its note `forma` (the report's form name); Beigt writes the
    // hours into it on the same connection. Each in a transaction of its own, committed at once, so a
    // report's start or end never commits, or rolls back, another window's unfinished work.
    void Sakt(db::Connection& c, const QString& lietotajs, const QString& forma);
    void Beigt();

    qint32 Beigas = 0;
    qint32 Sakums = 0;
    qint32 OperacijasIsn = 0;
    // Tests set the clock; otherwise the time of day.
    std::function<QTime()> pulkstenis;

private:
    qint32 tagad() const;
    db::Connection* m_c = nullptr;
};

// Columns whose values never go into a change list as they are.
bool IrSlepenaKolonna(const QString& column);
