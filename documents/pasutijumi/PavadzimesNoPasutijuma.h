#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include "common/stock/PieejamieAtlikumi.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

// Waybills made from orders: an order to a supplier becomes a receiving waybill, a buyer's order
// sales waybills, a transfer order a transfer waybill and a return order a return waybill. Each
// waybill is one unit with the marks of the order lines it took and the prepayments it moved: a
// stopped run leaves whole waybills only. No function here opens a window; questions and notices
// come in as callbacks.

// Messages for the clerk.
using PZZinojums = std::function<void(const QString&)>;

// The date a waybill made in date mode `rezims` bears: 3 the order's date, 4 its delivery term,
// otherwise today.
QDate PZDatumsPecRezima(int rezims, const QDate& datums, const QDate& piegade);

// After a waybill line was written from order line `rinda`: its shipped quantity set to `atkrauts`,
// its delivery day and the key of the waybill line it went to.
void AtzimetPasutijumaRindu(db::Connection& c, int rinda, double atkrauts, const QDate& datums,
                            int pavadzimesRinda);

// The quantity a waybill line may take of the goods in the department: unlimited for a service, else
// the current stock over both approval states, read under a lock on the goods' stock rows so that
// another workstation writing the same goods waits instead of taking the same stock.
double PieejamsAtlikums(db::Connection& c, int prece, int nodala);

// What a run from orders of kind `veids` (1 to 4) left, for telling the clerk: the numbers of the
// waybills `pavadzimes` it made (the series in front where there is one), how many lines they hold,
// and how many lines of the orders `pasutijumi` are still open (confirmed above shipped).
struct PZVeidosanasIznakums {
    QStringList numuri;
    int rindas = 0;
    int atvertasRindas = 0;
};
PZVeidosanasIznakums PZVeidosanasIznakumsNo(db::Connection& c, int veids, const std::vector<int>& pavadzimes,
                                            const std::vector<qint64>& pasutijumi);

// After a run that made waybills from the orders `pasutijumi`: each order that has shipped lines says
// how far it got, "Atkrauts" (2) when no line is left open and "Daļēja P/Z" (1) while one is, unless
// the clerk gave it a status of another meaning (3 to 5), which stays. An order with nothing shipped
// keeps its status.
void AtzimetPasutijumuStatusu(db::Connection& c, const std::vector<qint64>& pasutijumi);

// ---- receiving waybill from an order to a supplier (kind 1)

// The waybill's key, 0 when nothing was written.
int MakeSanemPZ(db::Connection& c, const Lietotajs& lietotajs, const FirmasIestatijumi& firma, int pasutijums,
                int rezims, const PZZinojums& zinot = {});

// ---- sales waybills from buyers' order lines (kind 2)

// Where the waybills' numbers come from, as the numbering dialog leaves it.
struct PZNumeracija {
    int izvele = 1; // 0 start number, 1 the order's, 2 the sales register's, 3/4 department counter
    QString sakums; // the start number as typed (choices 0 and 2)
    QString serija; // the series edit
};

struct IzrakstPZParametri {
    int rezims = 1;
    int pasutijums = 0; // its lines when both lists are empty; its shortage is told after the run
    bool kluss = false; // no numbering dialog (the order's own number), no shortage or parcel window
    std::vector<qint64> pasutijumi, rindas;
    QString darijumaVeids; // the deal kind the register offers new orders
};

// The questions and windows of a run; each may be empty.
struct IzrakstPZSaskarne {
    std::function<PZNumeracija()> numuri; // the numbering dialog; empty: the order's own numbers
    PZZinojums zinot;
    std::function<void(int pasutijums)> pietruka; // open lines left on the given order
    std::function<void(int pavadzime)> pakomats;  // the parcel-machine window for the last waybill
    // The notice of what the order still owes, shown for the order after the run (the register sets it
    // while its option asks for the notice); also for a silent run.
    std::function<void(int pasutijums)> paradaApstiprinajums;
};

struct IzrakstPZIznakums {
    std::vector<int> pavadzimes;
    bool atteikts = false; // a check or a number stopped the run before any write
};

IzrakstPZIznakums MakeIzrakstPZ(db::Connection& c, const Lietotajs& lietotajs, const IzrakstPZParametri& p,
                                const IzrakstPZSaskarne& s);

// One sales waybill header without lines for the order, numbered by `numuri` (asked after the
// client check). The header's key, 0 when nothing was written.
int IzrakstPZGalva(db::Connection& c, const Lietotajs& lietotajs, int pasutijums,
                   const QString& darijumaVeids, const std::function<PZNumeracija()>& numuri,
                   const PZZinojums& zinot);

// ---- transfer waybill from a transfer order (kind 3)

struct ParvPZParametri {
    int rezims = 1;
    int nodalaNo = 0;             // mode 5: the department the goods leave
    bool masinaNoNodalas = false; // mode 5: the receiving department's vehicle when it has one
    int numurs = 0;               // 0: the transfer register's counter
    int masina = 0;               // mode 5: the vehicle otherwise
    bool iepirkumaCena = false;   // the register's option that gives transfers a cost price
};

// The waybill's key, 0 when nothing was written (an order without open lines). Written in the name of
// `l`; the goods' prices as the goods card of `l` and `f` gives them.
int MakeParvPZ(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f, int pasutijums,
               const ParvPZParametri& p, const PZZinojums& zinot = {});

// ---- return waybill from a return order (kind 4)

// The waybill's key, 0 when refused (locked day, returned already).
int MakeAtgrPZ(db::Connection& c, const Lietotajs& lietotajs, int pasutijums, const PZZinojums& zinot);
