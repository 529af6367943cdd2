#pragma once
#include "documents/atlikumi/AktaDati.h"
#include "platform/ui/Busy.h"
#include <QHash>
#include <functional>
#include <optional>

class TMainFormDati;

namespace db {
class Connection;
}

// The counted lines of an act valued at the purchase prices their stock came in at.
namespace atlikumi {

// Per goods item: the department's balances at the close of `datums`.
QHash<int, double> AtlikumiSQL(db::Connection& c, int nodala, const QDate& datums);
// Per goods item: the department's document movements on `datums` (receipts, returns both ways,
// sales and transfers out and in), signed.
QHash<int, double> Apgrozijums(db::Connection& c, int nodala, const QDate& datums);

// Why the act's lines may not be split now; nullopt when they may.
// `l`: whose edit of the act it would be.
std::optional<AktaAtteikums> SadalisanasAtteikums(TMainFormDati& sesija, db::Connection& c,
                                                  const Lietotajs& l, int akts);

// Replaces the act's lines, one group per goods item and sale price, by lines at the purchase prices
// of the newest stock sources (surplus over the book quantity on the newest, the rest at its price),
// as one unit with its log row and, with `parrekinat`, the current stock of its goods. Throws with
// nothing changed (so also when stopped; one progress step per group). Returns the number of lines written.
int SadalitPaIepirkumaCenam(TMainFormDati& sesija, db::Connection& c, const Lietotajs& l, int akts,
                            bool parrekinat, ui::IProgress& progress = ui::noProgress());

} // namespace atlikumi
