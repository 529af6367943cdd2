#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include <QString>
#include <vector>

namespace db {
class Connection;
}

// The register's line memory: keys of act lines of any act, remembered until filled again.

// New lines of act `akts` from the remembered lines' goods, quantities and new prices, each recorded
// as the line entry records it without asking (a repricing act's price changes with it). Lines deleted
// since are skipped, in the name of `l`. Answers the number of lines written; stops at the first refused
// one (`kluda`).
int ParcenotNoAtminas(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f, int akts,
                      const std::vector<qint64>& atmina, QString* kluda = nullptr);

// Moves the remembered lines into act `akts` unchanged, and marks a promotion act that has not started
// as started (its start prices are not applied then). One save, changing both acts: refused
// (TiesibuAtteikums) before it unless `l` may edit repricing acts. Answers the number of lines moved.
int ParvietotAtminu(db::Connection& c, const Lietotajs& l, int akts, const std::vector<qint64>& atmina);
