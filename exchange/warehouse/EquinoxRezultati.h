#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <functional>

namespace db {
class Connection;
}

// What the warehouse system's result messages need besides the session: the clients its inventory
// adjustments are booked against, and the day of the run.
struct EquinoxRezultatuVide {
    int pircejs = 0;     // goods missing at a count go to this buyer
    int piegadatajs = 0; // goods found at a count come from this supplier
    QDate sodien;
};

// The kinds of result VISION sends, told by the root element.
enum class EquinoxRezultats { Nezinams, Stavoklis, Rezultats, Nosutisana, Inventarizacija };
EquinoxRezultats EquinoxRezultataVeids(const QByteArray& saturs);

// Applies one result message (its bytes as fetched) to the documents: an inbound order's state
// (DONE completes its receiving waybill), an inbound order's result (a supplier's quantities summed
// into the checked ones, or a store's return as a transfer into the warehouse), a shipment (transfers
// from the warehouse to the store) or an inventory adjustment (a receiving and a sales waybill in one
// warehouse, a transfer between two). True when the message is done with and may be deleted; false
// when it must be read again later. Writes into the caller's save; throws core::Error on data it
// cannot take (a partner code that is no number) or a database error.
bool ApstradatEquinoxRezultatu(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                               const QByteArray& saturs, const EquinoxRezultatuVide& v,
                               const std::function<void(const QString&)>& statuss);

// What came of one result file of a run: recorded as taken in before (only to be deleted), applied now,
// or to be read again later.
enum class EquinoxFailaIznakums { JauIelasits, Apstradats, Atlikts };
// One result file (its name on the server and its bytes) as the results' run takes it in: under the
// results' job lock (shared with a hold of it the caller's run has), a file recorded as taken in before
// is not applied again; otherwise it is applied and recorded as one save, undone whole and done again
// when another workstation holds a stock row of it. core::Error as ApstradatEquinoxRezultatu (nothing
// of the file stays), DarbsAiznemts when another workstation takes the results in.
EquinoxFailaIznakums IelasitEquinoxRezultatu(db::Connection& c, const Lietotajs& l,
                                             const FirmasIestatijumi& f, const QString& vards,
                                             const QByteArray& saturs, const EquinoxRezultatuVide& v,
                                             const std::function<void(const QString&)>& statuss);

// A name a server listed that may be used as a local and a remote file name: a plain base name
// without separators, "..", drive letters or control characters.
bool DrossServeraVards(const QString& vards);
