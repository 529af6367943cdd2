#pragma once
#include "common/data/RakstitajuTiesibas.h"
#include "platform/db/Connection.h"
#include "platform/db/Value.h"
#include <QHash>
#include <QString>
#include <QStringList>

struct Lietotajs;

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
    // whose right guards the tree's writes: a new row asks its new letter, so does a move (the trees
    // move rows under the new right), a rename its edit letter, a delete its delete letter
    RakstitajaVeids tiesibas = RakstitajaVeids::Nodalas;
};

// Rows that are their own parent become top-level rows; kept at once. Only for a user who may edit
// the tree: for others the rows stay as they are.
void KokaLabotPasasVecakus(db::Connection& c, const Lietotajs& l, const KokaVeids& v);
// Inserts a row under `vecaks` (0 = top level) and returns the key the database gave it, logged and
// stamped in the user's name. With `tr` the row goes into that transaction (an import's own, so a
// given-up import takes it back). TiesibuAtteikums unless the user may add to the tree.
qint64 KokaJaunsIeraksts(db::Connection& c, const Lietotajs& l, const KokaVeids& v, qint64 vecaks,
                         const QString& nosaukums, db::Transaction* tr = nullptr);
// Deletes a row; throws db::Error when other data refers to it (nothing is then written). Logged in the
// user's name. It asks the delete right; a row a "Jauns" inserted only for its card, whose card was
// closed unsaved, is taken back under the new right (`d` Jauns).
void KokaDzestIerakstu(db::Connection& c, const Lietotajs& l, const KokaVeids& v, qint64 isn,
                       const QString& piezime, Darbiba d = Darbiba::Dzest);
// True when `merkis` lies below `velkamais`, walking up the parent keys. A cycle met on the way
// (written by another tool) ends the walk with `ciklsIrZem`.
bool KokaIrZemSava(db::Connection& c, const QString& tabula, qint64 merkis, qint64 velkamais,
                   bool ciklsIrZem = false);
// Gives a row a new parent (0 = top level); kept at once. Asks the tree's new right.
void KokaParvietot(db::Connection& c, const Lietotajs& l, const KokaVeids& v, qint64 isn, qint64 vecaks);
// Renames a row; kept at once. Asks the tree's edit right.
void KokaParsaukt(db::Connection& c, const Lietotajs& l, const KokaVeids& v, qint64 isn,
                  const QString& nosaukums);
// The first row whose name, else whose code, is the text; 0 when none.
qint64 KokaMeklet(db::Connection& c, const QString& tabula, const QString& teksts);
// The row's name; empty when there is no such row.
QString KokaNosaukums(db::Connection& c, const QString& tabula, qint64 isn);

// A row as a card edits it, by column name.
using KokaRinda = QHash<QString, db::Value>;
// Stamps the row (creation only while empty, change always) and stores the listed columns: a new
// row (isn 0) with its "J" log row after the insert, an edited one with its "L" row before the
// update; one save, in the user's name. An edited row whose listed columns all hold what is stored is
// left alone (no stamp, no log row). Returns the row's key. Asks `veids`'s new right for a new row and
// for the first save of a row a "Jauns" has just inserted for its card (`tikkoIevietota`), its edit
// right for any other change.
qint64 KokaRindaSaglabat(db::Connection& c, const Lietotajs& l, RakstitajaVeids veids, const QString& tabula,
                         const QStringList& kolonnas, KokaRinda& r, qint64 isn, bool tikkoIevietota = false);
// Every column of the row; empty when there is none.
KokaRinda KokaRindaNolasit(db::Connection& c, const QString& tabula, qint64 isn);
