#pragma once
#include "exchange/etop/ETopPasutijumuLasitajs.h"
#include <QByteArray>
#include <QJsonArray>
#include <QString>
#include <functional>
#include <vector>

struct Lietotajs;
namespace db {
class Connection;
}
namespace ui {
struct IProgress;
}

// The E-Top platform's PublicApi as the exchange uses it: the token, the clients, the orders with the
// payments of paid orders, and the reports of returns and issued waybills.

// The form body of the client-credentials token request, its values form-encoded.
QByteArray ETopTokenaKermenis(const QString& klients, const QString& noslepums);
// The token of the answer: the text after `"access_token":"` up to the next quote; empty when none.
QString ETopTokens(const QByteArray& atbilde);

// Writes or updates every platform client under its id (IDKODS), each in a save of its own; a client
// that cannot be written is told and the next goes on. Returns the clients written. A stop asked through
// `gaita` falls between two clients.
int ImportetETopKlientus(db::Connection& c, const Lietotajs& l, const QJsonArray& klienti,
                         const std::function<void(const QString&)>& zinojums, ui::IProgress& gaita);

struct ETopIestatijumi {
    QString veikals;         // the platform in the import record (its address)
    int apmaksasVeids = 110; // the payment kind of paid orders
};
struct ETopIznakums {
    int ierakstiti = 0, atrasti = 0, kludaini = 0;
};
// Writes each order (as LasitETopPasutijumus read it) not in yet (the import record, or a web order of
// that number): header, lines and, for a paid order, its payment with the link to the order, as one
// save. An order that fails is told and the next goes on. A stop asked through `gaita` ends the import
// between two orders, each written whole.
ETopIznakums ImportetETopPasutijumus(db::Connection& c, const Lietotajs& l,
                                     const QList<ETopPasutijums>& pasutijumi, const ETopIestatijumi& iest,
                                     const std::function<void(const QString&)>& zinojums,
                                     ui::IProgress& gaita);

// One report to send: the document's key and number, the order number and the JSON body.
struct ETopAtskaite {
    int isn = 0;
    QString nr, pasutNr;
    QByteArray kermenis;
};
// UpdateOrder bodies of the returns marked for reporting (one per return and waybill it reduces).
std::vector<ETopAtskaite> ETopAtgriesanas(db::Connection& c);
// WaybillOrder bodies of the locked sales waybills of e-shop clients made from an order, not reported yet.
std::vector<ETopAtskaite> ETopPavadzimes(db::Connection& c);
QByteArray ETopStatusaKermenis(const QString& pasutNr);
// The platform's own success for a report (UpdateOrder, WaybillOrder, ChangeOrderStatus): 200 with a
// JSON object. An error status, a page of HTML, bytes that are no JSON or no answer is a report the
// platform did not take.
bool ETopPienemts(int statuss, const QByteArray& atbilde);
// Marks a return (O_ATGPAV) or waybill (O_PAVOUT) as reported now, in a save of its own, under the
// E-Top exchange's edit right.
void ETopAtzimetZinotu(db::Connection& c, const Lietotajs& l, bool atgriesana, int isn);
