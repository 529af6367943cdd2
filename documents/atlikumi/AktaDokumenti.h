#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include "common/numbering/PavadzimjuNumuri.h"
#include "documents/atlikumi/AktaDati.h"
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

class TMainFormDati;

namespace db {
class Connection;
}

// A return to a supplier or a sale to a buyer written from the marked lines of an act.
namespace atlikumi {

struct AktaDokuments {
    int akts = 0;
    QList<int> rindas; // the marked act lines, in the grid's order
    int klients = 0;
    QString numurs;
    QDate datums;
    int cenasNr = 1;          // sale: price number 1 to 15, 0 the act line's purchase price
    QString atlautasNodalas;  // the user's departments (shorter than two characters: all)
    PZNumuraJautajums jautat; // a number taken already: keep, next or stop
};

// Why the document may not be written (no client, no right, a locked date, a department not the
// user's, nothing marked or nothing to write); nullopt when it may. `pardot`: the sale, else the return.
std::optional<AktaAtteikums> AktaDokumentaAtteikums(TMainFormDati& sesija, db::Connection& c,
                                                    const AktaDokuments& d, bool pardot);

// Writes the return waybill to the supplier of the marked lines (their whole quantities) through the
// return writer, with stock and log rows, as one unit. Returns its key; 0 when the number question
// stopped it. Throws core::Error with the refusal's text and nothing written. Written in the name of `l`.
int AtgrieztAktaRindas(TMainFormDati& sesija, db::Connection& c, const Lietotajs& l, AktaDokuments d);

// Writes the sales waybill of the marked lines (capped at the stock of today, services whole) through
// the sales writer as one unit. Returns its key; 0 when the number question stopped it.
// In the name of `l`; a price number is read as the goods card of `l` and `f` offers it.
int PardotAktaRindas(TMainFormDati& sesija, db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                     AktaDokuments d);

} // namespace atlikumi
