#pragma once
#include "platform/core/Error.h"
#include <QByteArray>
#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

class TO_paspavTable;
namespace db {
class Connection;
}

// The header of a shop's order as the connectors write it: the buyer, no agent and no markup of the
// buyer's own, the buyer's delivery, marked a web order, the operation log's note naming the shop.
void WebPasutijumaGalva(TO_paspavTable& w, int klients, int nodala, const QString& numurs,
                        const QDate& datums, const QString& piezime);

// Whether a shop's order is in already: one of this shop, never another's of the same number. Its
// record (the peer, the shop and the shop's own order id) says so; an order taken before the record was
// kept has none, so a web order of its number that no record names counts when its creation row in the
// operations log carries this shop's note (`piezime`, the note the import writes), or when that row is
// gone and which shop sent it can no longer be told.
bool WebPasutijumsJauIr(db::Connection& c, const QString& partneris, const QString& veikals,
                        const QString& id, const QString& numurs, const QString& piezime);

// Where a shop's answer holds a value: "Facepalm /api/tolvern/orders, pasūtījums 17"; without an order,
// the shop and its call.
QString WebAtbildesVieta(const QString& veikals, const QString& izsaukums, const QString& pasutijums);
// A refusal of a shop's answer: the place, then what is wrong with it.
QString WebAtbildesKluda(const QString& vieta, const QString& kas);

// The orders' list of a shop's answer: the answer itself when `loceklis` is null, else that member of
// the answer's object. An answer that is no JSON, or holds no such list, throws core::Error naming
// `vieta`.
QJsonArray WebPasutijumuSaraksts(const QByteArray& atbilde, const QString& vieta,
                                 const char* loceklis = nullptr);

// Each order of the list read by `lasit(order, values)`: an order the reader refuses (core::Error) keeps
// the message in its values' `kluda` and the rest are read on.
template <class Pasutijums, class Lasit>
QList<Pasutijums> WebLasitPasutijumus(const QJsonArray& saraksts, Lasit lasit) {
    QList<Pasutijums> r;
    for (const QJsonValue& v : saraksts) {
        Pasutijums p;
        try {
            lasit(v.toObject(), p);
        } catch (const core::Error& e) {
            p.kluda = e.message();
        }
        r << p;
    }
    return r;
}
