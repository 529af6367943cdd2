#pragma once
#include "documents/atlikumi/AktaDati.h"
#include "platform/db/Condition.h"
#include "platform/ui/Busy.h"
#include <functional>

class TMainFormDati;

namespace db {
class Connection;
}

// Completing an act with the goods the count left out: their computed balances, zero lines, and the
// balances per certificate. Each run is one unit; a second run adds nothing already there. One
// progress step per goods item; a stopped run adds nothing.
namespace atlikumi {

// The columns a goods selection may name here: ISPRGRUPA, N_KLPREC.ISPAPILDGRUP1 to 3 and ISPRECE.
db::ColumnList AizpildesAtlasesKolonnas();

struct AizpildesRezultats {
    int rindas = 0;
    bool lenaMetode = false; // the latest earlier act was not complete
};

// Adds, for every selected goods item with a computed balance in the act's department at its date and
// no line in any act of the department that day, a line with that balance. `lenaMetode` is told
// before the slow computation starts. Without a selection the act is marked complete.
AizpildesRezultats AizpilditAtlikumus(TMainFormDati& sesija, db::Connection& c, const Lietotajs& l,
                                      const FirmasIestatijumi& f, const AktaInfo& a,
                                      const db::Condition& atlase, bool parrekinat,
                                      const std::function<void()>& lenaMetode = {},
                                      ui::IProgress& progress = ui::noProgress());

// Adds a zero line for every selected goods item that was counted at the last complete act or moved
// in the department since, and has no line in this act; one log row. Without a selection the act is
// marked complete.
int NonulletAtlikumus(TMainFormDati& sesija, db::Connection& c, const Lietotajs& l,
                      const FirmasIestatijumi& f, const AktaInfo& a, const db::Condition& atlase,
                      bool parrekinat, ui::IProgress& progress = ui::noProgress());

// The certificate fill: mode 0 every pair of goods and certificate that moved since the last complete
// act, mode 1 only those whose balance is not 0. Marks the act complete.
int AizpilditArSertifikatuAtlikumiem(TMainFormDati& sesija, db::Connection& c, const Lietotajs& l,
                                     const FirmasIestatijumi& f, const AktaInfo& a, int rezims,
                                     bool parrekinat, ui::IProgress& progress = ui::noProgress());

} // namespace atlikumi
