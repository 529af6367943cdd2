#pragma once
#include "documents/parcenosana/ParcenosanaDati.h"
#include <functional>
#include <optional>
#include <vector>

class TMainFormDati;

struct FirmasIestatijumi;
struct Lietotajs;

namespace db {
class Connection;
}

// Commands of the register that act on whole acts. Each one is a single save: it is kept whole or
// not at all, and its log rows follow the commit.

// The answer of a command: the act to stand on afterwards (0: none) or the refused check.
struct ParcenOperacija {
    int akts = 0;
    std::optional<ParcenKluda> kluda;
};

// A new act of today that undoes act `akts` for the goods still in stock in its department: one line
// per line of the act with the whole present stock as quantity and the two prices swapped. `jautat`
// gets the confirmation first (No: nothing happens), then whether the goods' prices go back too.
// `tekNr` is the register's running act number; it advances when the act is made.
enum class AtgriezJautajums { Veikt, MainitCenas };
using ParcenJautat = std::function<bool(AtgriezJautajums)>;
ParcenOperacija AtgriezeniskaParcenosana(TMainFormDati& sesija, db::Connection& c, const Lietotajs& lietotajs,
                                         const FirmasIestatijumi& firma, int akts,
                                         const QString& lietotajaNodalas, int& tekNr,
                                         const ParcenJautat& jautat);

// Marks the promotion as neither started nor ended, logged "L" with the changed columns.
void DzestAkcijuNumurus(TMainFormDati& sesija, db::Connection& c, int akts);

// Moves the lines of all `akti` into the first one, one line per goods, VAT rate, both prices and
// price number with the summed quantity, and deletes the other headers. Refused while any of the acts
// lies on a locked day; a failure leaves every act as it was (throws).
ParcenOperacija ApvienotAktus(TMainFormDati& sesija, db::Connection& c, const std::vector<int>& akti);

// Copies act `akts` to every other department under the same parent (the root department excepted);
// answers the last copy (0: there was no sibling). `jautat` confirms first.
ParcenOperacija KopetNodaluZaram(TMainFormDati& sesija, db::Connection& c, int akts, const QString& lietotajs,
                                 const std::function<bool()>& jautat);
