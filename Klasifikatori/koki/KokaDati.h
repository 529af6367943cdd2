#pragma once
#include "platform/db/Connection.h"
#include "platform/db/Value.h"
#include <QHash>
#include <QString>
#include <QStringList>

// What one classifier tree (departments, agents, client groups, shop chains, goods groups) differs in.
struct KokaVeids {
    QString tabula;             // N_DEPART, N_AGENTS, N_KLGRUP, N_TIKLS, N_PAPILDGRUP1 or N_PRGRUP
    QString kods;               // rights code
    QString jauns;              // name of a new top-level row
    QString jaunsZem;           // name of a new row under the current one
    bool logsJauniem = false;   // "J" log rows for new rows
    bool logsDzesot = false;    // "D" log rows for deletes
    bool auditsJauniem = false; // a new top-level row is stamped with creation and change
    bool atlasitajs = true;     // a picker: double click or Enter chooses the row and closes
    bool parsaukt = false;      // labels renamed in place, with the edit right
    bool ciklsAizliedz = false; // a drop onto a group whose ancestors form a cycle is refused
};

// Rows that are their own parent become top-level rows; kept at once.
void KokaLabotPasasVecakus(db::Connection& c, const QString& tabula);
// Inserts a row under `vecaks` (0 = top level) and returns the key the database gave it. With `tr`
// the row goes into that transaction (an import's own, so a given-up import takes it back).
qint64 KokaJaunsIeraksts(db::Connection& c, const KokaVeids& v, qint64 vecaks, const QString& nosaukums,
                         const QString& lietotajs, db::Transaction* tr = nullptr);
// Deletes a row; throws db::Error when other data refers to it (nothing is then written). Logged in the
// name of `lietotajs`.
void KokaDzestIerakstu(db::Connection& c, const KokaVeids& v, qint64 isn, const QString& piezime,
                       const QString& lietotajs);
// True when `merkis` lies below `velkamais`, walking up the parent keys. A cycle met on the way
// (written by another tool) ends the walk with `ciklsIrZem`.
bool KokaIrZemSava(db::Connection& c, const QString& tabula, qint64 merkis, qint64 velkamais,
                   bool ciklsIrZem = false);
// Gives a row a new parent (0 = top level); kept at once.
void KokaParvietot(db::Connection& c, const QString& tabula, qint64 isn, qint64 vecaks);
// Renames a row; kept at once.
void KokaParsaukt(db::Connection& c, const QString& tabula, qint64 isn, const QString& nosaukums);
// The first row whose name, else whose code, is the text; 0 when none.
qint64 KokaMeklet(db::Connection& c, const QString& tabula, const QString& teksts);
// The row's name; empty when there is no such row.
QString KokaNosaukums(db::Connection& c, const QString& tabula, qint64 isn);

// A row as a card edits it, by column name.
using KokaRinda = QHash<QString, db::Value>;
// Stamps the row (creation only while empty, change always) and stores the listed columns: a new
// row (isn 0) with its "J" log row after the insert, an edited one with its "L" row before the
// update; one save. An edited row whose listed columns all hold what is stored is left alone (no
// stamp, no log row). Returns the row's key.
qint64 KokaRindaSaglabat(db::Connection& c, const QString& tabula, const QStringList& kolonnas, KokaRinda& r,
                         qint64 isn, const QString& lietotajs);
// Every column of the row; empty when there is none.
KokaRinda KokaRindaNolasit(db::Connection& c, const QString& tabula, qint64 isn);
