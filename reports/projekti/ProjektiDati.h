#pragma once
#include "platform/db/Connection.h"
#include <QDate>
#include <QList>
#include <QString>
#include <optional>
#include <vector>

struct Lietotajs;

// The project tree (N_PROJEKTS by ISPARENT) and the payments and orders attached to its projects
// (O_PROJ_IZM), without windows: the project finance window and its report call these.

// One node of the tree as the window shows it: the first nine levels, parents before their
// children, children of one parent in name order.
struct ProjektaMezgls {
    qint64 isn = 0;
    qint64 vecaks = 0; // 0 for a top-level project
    QString nosaukums;
    int limenis = 1;
};
std::vector<ProjektaMezgls> ProjektuKoks(db::Connection& c);

// Each write is refused (TiesibuAtteikums, nothing written) unless the user holds the projects' right
// of its kind.

// A new project named `nosaukums` under `vecaks` (0 = top level), kept at once; returns its key.
qint64 ProjektsJauns(db::Connection& c, const Lietotajs& l, qint64 vecaks, const QString& nosaukums);
// The project's name; none when there is no such project.
std::optional<QString> ProjektaNosaukums(db::Connection& c, qint64 isn);
// Renames the project with its log row, kept at once; false (nothing written) when it is not found.
bool ProjektsParsaukt(db::Connection& c, const Lietotajs& l, qint64 isn, const QString& nosaukums);

// Why a project may not be deleted.
enum class DzesanasSkerslis { Nav, Apaksprojekti, Piesaistes, PastavigaisProjekts };
DzesanasSkerslis ProjektaDzesanasSkerslis(db::Connection& c, qint64 isn);
// Deletes the project, kept at once; throws core::Error (nothing written) when something still
// refers to it.
void ProjektsDzest(db::Connection& c, const Lietotajs& l, qint64 isn);

// True when `merkis` is `velkamais` itself's descendant: walking up from the target, some project
// on the way has `velkamais` as its parent. A cycle of parents ends the walk.
bool ProjektsZemSava(db::Connection& c, qint64 merkis, qint64 velkamais);
// Gives the project a new parent, kept at once.
void ProjektsParvietot(db::Connection& c, const Lietotajs& l, qint64 isn, qint64 vecaks);

// The project and all its descendants, each key once, without the keys of `izslegt`; no depth
// limit, and a cycle of parents ends the walk.
QList<qint64> ProjektaApakskoks(db::Connection& c, qint64 isn, const QList<qint64>& izslegt);
// The top-level ancestor of the project (itself when it is at the top); a cycle ends the walk.
qint64 ProjektaSakne(db::Connection& c, qint64 isn);
