#pragma once
#include "common/data/Lietotajs.h"
#include <QString>
#include <set>
#include <vector>

namespace db {
class Connection;
}

// ---- the goods group card's own rules

// "Grupu koks": the group's own name (what follows the last "~" of `nosaukums`) behind the names of
// its ancestors, each with "~": Pārtika~Piena produkti~Siers. An ancestor whose name already holds
// its own path ends the walk; so does a parent met twice (a cycle written by another tool).
QString PrGrupasKokaNosaukums(db::Connection& c, int grupa, const QString& nosaukums);

// The managers list of MANAGER: each agent key followed by a comma ("12,30,").
QString MenedzeruTeksts(const std::vector<int>& agenti);
std::set<int> MenedzeruAtslegas(const QString& teksts);
struct GrupasMenedzeris {
    int isn = 0;
    QString vards;
    bool atzimets = false;
};
// The agents that are not blocked, by name, ticked where their key is in the list: kept by key, so
// agents of equal names keep their own.
std::vector<GrupasMenedzeris> GrupasMenedzeri(db::Connection& c, const QString& manager);

// Gives every group below `grupa` the flag "Nesūtīt uz E-Veikalu", depth first, as one unit; then
// one "L" log row per group changed, naming the card's group, on the self-committing `zurnals`. A group met
// twice (a cycle) is not walked again and ends the walk: `cikls` tells the caller.
struct WebKaskade {
    int mainitas = 0;
    bool cikls = false;
};
WebKaskade KaskadetWebNesutit(db::Connection& c, db::Connection& zurnals, const Lietotajs& l, int grupa,
                              const QString& nosaukums, const QString& vertiba);
// Whether the group has sub-groups (other than itself).
bool IrApaksgrupas(db::Connection& c, int grupa);

// May the card save this group: the edit right always; the new right alone only for the row the
// tree has just inserted for it.
bool GrupuDrikstSaglabat(bool drikstLabot, bool drikstJaunu, bool tikkoIevietota);
