#pragma once
#include "common/data/Lietotajs.h"
#include "platform/db/Condition.h"
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <vector>

namespace db {
class Connection;
}

// The selection dialogs' conditions joined by AND; empty ones add nothing.
db::Condition VeidotAtlasesWhere(std::initializer_list<db::Condition> nosacijumi);

// Selection templates kept in N_ISI2 (lines "name=|key||key|"); the windows' check lists and
// combos over them are in common/logi/AtlasesSaraksti.h. Each works on the connection it is handed;
// the writers commit their own change there.
struct AtlasesSablons {
    QString nosaukums;
    QString atslegas;
};
// Saves (or replaces, by exact name) a template with its key part.
void NodaluSablonuAtslegasSaglabat(db::Connection& c, const QString& nosaukums, const QString& atslegas);
// The templates in stored order; a line without "=" has an empty name and is all keys.
std::vector<AtlasesSablons> NodaluSablonuSaraksts(db::Connection& c);
void NodaluSablonsDzest(db::Connection& c, const QString& nosaukums);
void KlGrupuSablonaAtslegasSaglabat(db::Connection& c, const QString& nosaukums, const QString& atslegas);
std::vector<AtlasesSablons> KlGrupuSablonuSaraksts(db::Connection& c);
void KlGrupuSablonsDzest(db::Connection& c, const QString& nosaukums);
// The check-list item text for a row: "name<150 blanks>|key|".
QString SablonaSarakstaTeksts(const QString& nosaukums, qint64 isn);
// The part of such a text a template keeps: from its first "|", or empty.
QString SablonaAtslegasDala(const QString& teksts);

// One level of a classifier with a parent column, in the order a tree shows it. `tabula` is
// N_DEPART, N_AGENTS, N_KLGRUP, N_TIKLS, an extra grouping, or DRELMARK_AGENTS (agents grouped
// under their group agents); any other name throws. Read on `c`; the departments are those user `l`
// may work with (all for a transfer's receiving side when the user may send to any).
struct KokaMezglaRinda {
    QString gnos;
    qint64 isparent;
    qint64 isn;
};
std::vector<KokaMezglaRinda> KokaRindas(db::Connection& c, const Lietotajs& l, const QString& tabula,
                                        qint64 vecaks, qint64 klients, bool ar3D, bool parvietojumamUz);
// The whole tree in one read: `visas` every row the filters let through, ordered by parent then
// name (a NULL parent reads as 0); `augsa` the top level as KokaRindas(…, 0, …) gives it.
struct KokaVisasRindas {
    std::vector<KokaMezglaRinda> augsa;
    std::vector<KokaMezglaRinda> visas;
    bool drelmark = false; // members also show under their group, known keys are no reason to skip
};
KokaVisasRindas KokaRindasVisas(db::Connection& c, const Lietotajs& l, const QString& tabula, qint64 klients,
                                bool ar3D, bool parvietojumamUz);

// The goods group and its parent chain up to 0, comma-separated, leaving out what is collected.
QString GrupasVecaki(db::Connection& c, qint64 grupa, const QString& savaktie);

// Cuts a text longer than the maximum at its last blank before the maximum position.
QString AplauztTekstu(const QString& teksts, int maksGarums, QString& atlikums);

// "R1" … "R9" for the reverse-charge kinds 1 to 9, otherwise empty.
QString PVNReversaKods(int veids);
