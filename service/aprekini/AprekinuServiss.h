#pragma once
#include "platform/db/Condition.h"

#include <QString>

struct Lietotajs;
namespace db {
class Connection;
class Transaction;
} // namespace db
namespace ui {
struct IProgress;
}

// The calculation service's whole-database computations. Each takes the main connection (the
// operation log is written on it in the name of `lietotajs` once the work is kept), the long
// calculations' transaction and the progress to report to; a stop asked through the progress
// (core::Cancelled) or a database error ends the computation as each says.

// Sale price 1 of each goods item (of the goods `preces` names, column ISPRECE; all when empty) from
// its latest receiving line, rounded to the cent. All or nothing: a failure or stop keeps every price
// as it was. Returns the number of goods items written.
int ParnestCenasNoPavadzimem(db::Connection& c, db::Transaction& tr, const db::Condition& preces,
                             ui::IProgress& p, const Lietotajs& l);

// The supplier of each goods item from the client of its newest receiving waybill: of every goods
// item with `visam`, else only of those whose supplier is empty or the default client. A goods item
// without receiving lines, or whose newest waybill has no client, keeps its supplier. All or nothing.
int ParnestKlientusNoPavadzimem(db::Connection& c, db::Transaction& tr, bool visam, ui::IProgress& p,
                                const Lietotajs& l);

// Links the payment allocations not linked yet to the waybill of their client, number and date
// (receiving side for payments of side 1, sales side otherwise), then sets the paid sum of every
// waybill of the clients `klienti` names (column ISKLIENT; all when empty) to the sum of its
// allocations, 0 without any. Allocations marked "*******" and those to orders take no part. All or
// nothing.
struct ApmaksuParlikums {
    int piesaistitas = 0; // allocations linked
    int summas = 0;       // waybills given a paid sum
};
ApmaksuParlikums ParliktApmaksas(db::Connection& c, db::Transaction& tr, const db::Condition& klienti,
                                 ui::IProgress& p, const Lietotajs& l);

// Euro rounding: every payment, allocation and paid sum to the cent, a payment that differs from its
// allocations by one or two cents set to them, and each waybill whose total and paid sum differ by one
// or two cents given the difference as other costs with its totals recomputed. The rounding with the
// payments is one unit and each waybill another, so a run stopped half-way keeps what it finished and a
// second run finds only the waybills still outside the bounds; each changed other-costs value is
// logged with its old and new value.
struct EurKorekcija {
    int maksajumi = 0; // payments set to their allocations
    int pardosana = 0; // sales waybills corrected
    int sanemsana = 0; // receiving waybills corrected
};
EurKorekcija ApmaksuEURKorekcija(db::Connection& c, db::Transaction& tr, ui::IProgress& p,
                                 const Lietotajs& l);
