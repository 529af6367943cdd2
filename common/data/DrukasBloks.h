#pragma once
#include "common/data/RakstitajuTiesibas.h"

struct Lietotajs;
namespace db {
class Connection;
}

// The lock a printed document takes (its header's PZ_BLOK, by its key ISN): once its paper is out the
// document stays as printed until someone unlocks it. Each register keeps its own way of taking it, so
// every caller names its register and its way:
//
//   BloketIzdrukato(c, l, pavadzime, {.veids = RakstitajaVeids::Parvietosana,
//                                     .iznemums = DrukasIznemums::AdminUnAtbrivotie});
enum class DrukasIznemums {
    Neviens,           // every user with the right locks it
    Atbrivotie,        // a user exempt from the lock after a print (his flag as it stands now) locks nothing
    AdminUnAtbrivotie, // ADMIN, by name, neither
};

struct DrukasBloksana {
    RakstitajaVeids veids; // the register: its header table and the edit right the lock asks
    DrukasIznemums iznemums = DrukasIznemums::Atbrivotie;
    // a transaction of its own, so nothing pending in the shared one is committed with the lock;
    // else on the shared one: a savepoint inside a caller's save, or, with none, its commit
    bool savaTransakcija = true;
    // a user who may not change the document is refused (TiesibuAtteikums); else his print locks nothing
    bool atteiktBezTiesibam = false;
};

// Locks document `isn` of register `b.veids` on `c` for `l`, as `b` says, and commits it (on the shared
// transaction inside a caller's save, that save commits it). A register whose documents take no print
// lock is a core::Error.
void BloketIzdrukato(db::Connection& c, const Lietotajs& l, int isn, const DrukasBloksana& b);
