#pragma once
#include "common/output/Fword.h"
#include "documents/atlikumi/AktaDati.h"
#include "documents/ramis/Vietas3D.h"
#include "platform/ui/Busy.h"
#include <QList>
#include <optional>
#include <set>

class TMainFormDati;

namespace db {
class Connection;
}

// The 3D storage places of an act with the staff who count them, and act lines spread over places.
namespace atlikumi {

// The act's lines and their places.
inline constexpr ramis::Vietas3DTabula Akta3DTabula{"O_PRATL_PRC", "ISPRATLPAV", "IS3DVIETA"};

// Why the place rows of the act may not be changed now (no act, a locked date); nullopt when they may.
std::optional<AktaAtteikums> Vietas3DAtteikums(TMainFormDati& sesija, db::Connection& c, int akts);

// Saves a place row (`isn` 0: a new one) with its log row, one unit; returns its key. A place or
// employee key of 0 and the act's refusals are refused first (thrown as AktaKluda).
int Saglabat3DVietu(TMainFormDati& sesija, db::Connection& c, int akts, int isn, int vieta, int agents);

// A refusal thrown with its pair, text and field.
class AktaKluda : public core::Error {
public:
    explicit AktaKluda(AktaAtteikums a) : core::Error(a.teksts), atteikums(std::move(a)) {}
    AktaAtteikums atteikums;
};

// Deletes the place rows (in the order given) with their log rows, one unit.
void Dzest3DVietas(TMainFormDati& sesija, db::Connection& c, int akts, const QList<int>& rindas);

// One row for every department below `nodala`, at every depth, for the employee, unless the act
// has the place already; each department is visited once, so a cycle in the tree ends. One unit;
// returns the rows added. `progress` ticks per department visited; a stop undoes every row added.
int Aizpildit3DVietas(TMainFormDati& sesija, db::Connection& c, int akts, int nodala, int agents,
                      ui::IProgress& progress = ui::noProgress());

// The first row's employee to the other rows; returns the rows changed.
int MainitDarbinieku(TMainFormDati& sesija, db::Connection& c, int akts, const QList<int>& rindas);

// The places for which the act has at least one line.
std::set<int> ApstradatasVietas(db::Connection& c, int akts);
// The act's lines without a place (IS3DVIETA below 2 or empty).
int RindasBezVietas(db::Connection& c, int akts);

// The staff list of the act: DARBINIEKS, VIETA_3D, IS3DVIETA, ISPRATLPAV and VaiApstradats ("+" for
// a place with at least one line), by employee, place and row.
FWordDati Darbinieki3D(db::Connection& c, int akts);

// Spreads each of the lines (in the order given) that has no place over the department's places:
// its parts keep its goods, certificate, prices and automatic mark; it is deleted once they are
// written. A line the places give no parts stays as it is. One unit with a log row per spread line;
// returns the lines spread. Refused without the edit right or without a line. `progress` ticks per
// line; a stop (core::Cancelled) undoes the whole spread.
int Izvietot3D(TMainFormDati& sesija, db::Connection& c, int akts, const QList<int>& rindas,
               ui::IProgress& progress = ui::noProgress());

} // namespace atlikumi
