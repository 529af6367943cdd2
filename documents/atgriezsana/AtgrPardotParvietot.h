#pragma once
#include "documents/atgriezsana/AtgrRindas.h"
#include "platform/db/Connection.h"
#include <QString>
#include <vector>

// At most this many marked returns are moved at once.
constexpr int AtgrParvietotLimits = 1500;

struct AtgrDokumentaRezultats {
    int dokuments = 0; // the new sales or transfer waybill; 0 when nothing was written
    int rindas = 0;
    AtgrKluda kluda;
};

// Sells the goods of a return to a buyer as one sales waybill dated today with the return's number,
// department and agent: each line at the return's price and markup with the goods card's VAT rate, as
// much as the department holds (approved and unapproved together; services in full), through the
// sales-waybill writer. Header, lines, stock and log are one unit. Refuses (kluda.nr not 0) before
// anything is written: no or a blocked buyer, a user without the right to write sales waybills or
// without the return's department, a locked day, a return without lines or with nothing in stock.
// Written in the name of `l`, with its rights.
AtgrDokumentaRezultats AtgrPardotVisu(db::Connection& c, const Lietotajs& l, int atgriezsana, int pircejs,
                                      const QString& lietotajaNodalas);

// Moves the goods of the marked returns into department `nodalaUz` as one transfer waybill dated today
// with the first return's number: each line at its return's price, the sale price of `cenasNr` (with
// VAT less the goods' rate, promotions included) and the goods card's VAT rate, as much as the returns'
// department holds (services in full), through the transfer writer. One unit. Refuses before anything
// is written: more than AtgrParvietotLimits returns, none, no department chosen, returns of more than
// one department or the target being theirs, a user without the right to write transfers, a locked
// day, nothing to move. Written in the name of `l`, with its rights; the sale price as the goods card of
// `l` and `f` gives it.
AtgrDokumentaRezultats AtgrParvietotVisas(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                                          const std::vector<int>& atgriezsanas, int nodalaUz, int cenasNr);
