#pragma once
#include "documents/pasutijumi/PavadzimesNoPasutijuma.h"
#include "platform/ui/Busy.h"
#include <QString>
#include <vector>

class TMainFormDati;

namespace db {
class Connection;
}

// Orders merged, copied, made into transfers, and lines moved between orders. Each change is one unit:
// it is kept whole or not at all.

// Merges the lines of the marked orders into `merkis` and deletes the other marked orders. Lines of
// one goods item merge when discount, VAT rate, certificate, reverse-VAT flag, note and currency agree;
// the merged price is the quantity-weighted average (the plain average when the quantities sum to 0)
// and the earliest term is kept. Refused before any change (the refusal text is returned) unless the
// session's user may edit orders (and delete them, where other orders are merged in), or when a merged
// order is paid, has prepayment links, lies on a locked day or was handed to Dynamics 365, or the
// target is locked.
QString ApvienotPasutijumus(TMainFormDati& sesija, db::Connection& c, int merkis,
                            const std::vector<qint64>& iezimetie);

// A copy of the order (its number with "-KOPIJA") and its lines as they are; the new key. Refused
// (TiesibuAtteikums) unless the session's user may add orders.
int KopetPasutijumu(TMainFormDati& sesija, db::Connection& c, int avots);

// Moves the order lines into `merkis`; the refusal text, or empty when moved. Both orders must be
// open to change: not locked, not on a locked day, not handed to Dynamics 365; refused first unless the
// session's user may edit orders.
QString ParvietotRindas(TMainFormDati& sesija, db::Connection& c, const std::vector<qint64>& rindas,
                        int merkis);

// Turns each marked order into a transfer from `nodalaNo` into its own department and writes its
// transfer waybill numbered from `numurs`; an order of that department itself is skipped with a
// message. The next number (the counter is stored when it is above 0). `gaita` ticks per order; a stop
// keeps the transfers written before it, stores the counter, tells how many moved and throws
// core::Cancelled. The transfers are written in the name of `l`, priced as `l` and `f` price them;
// refused (TiesibuAtteikums) before anything unless `l` may add transfers and edit orders.
int ParvietotPasutijumus(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                         const std::vector<qint64>& iezimetie, int nodalaNo, bool masinaNoNodalas, int numurs,
                         int masina, const PZZinojums& zinot, ui::IProgress& gaita = ui::noProgress());
