#pragma once
#include "platform/db/Connection.h"
#include <QString>
#include <vector>

struct Lietotajs;

// A client's structural units (N_KL_STRV) as its card's tree shows and changes them. Each
// change commits at once.

struct StrukturvMezgls {
    qint64 isn = 0, isparent = 0;
    QString gnos;
};
// The client's units with each level in order (parent key, then name); a unit whose parent is 0,
// empty or itself stands at the top. Top-level rows first, then each unit's children after it
// is listed (depth first).
std::vector<StrukturvMezgls> StrukturvKoks(db::Connection& c, qint64 klients);

int JaunaStrukturvieniba(db::Connection& c, const Lietotajs& l, qint64 klients, qint64 vecaks,
                         const QString& nosaukums);
// False when the unit no longer exists.
bool PardevetStrukturvienibu(db::Connection& c, const Lietotajs& l, qint64 isn, const QString& nosaukums);
bool ParvietotStrukturvienibu(db::Connection& c, const Lietotajs& l, qint64 isn, qint64 vecaks);
void DzestStrukturvienibu(db::Connection& c, const Lietotajs& l, qint64 isn);
// The first unit of the client whose name, address or trade holds the text (any case); 0 when none.
qint64 MekletStrukturvienibu(db::Connection& c, qint64 klients, const QString& teksts);
// Gives every unit of the web-shop zone (of any client) the web-order department.
void MainitZonasPasutNodalu(db::Connection& c, const Lietotajs& l, int zona, int nodala);
