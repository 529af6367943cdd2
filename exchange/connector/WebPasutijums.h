#pragma once
#include <QDate>
#include <QString>

class TO_paspavTable;

// The header of a shop's order as the connectors write it: the buyer, no agent and no markup of the
// buyer's own, the buyer's delivery, marked a web order, the operation log's note naming the shop.
void WebPasutijumaGalva(TO_paspavTable& w, int klients, int nodala, const QString& numurs,
                        const QDate& datums, const QString& piezime);

// Where a shop's answer holds a value: "Facepalm /api/tolvern/orders, pasūtījums 17"; without an order,
// the shop and its call.
QString WebAtbildesVieta(const QString& veikals, const QString& izsaukums, const QString& pasutijums);
// A refusal of a shop's answer: the place, then what is wrong with it.
QString WebAtbildesKluda(const QString& vieta, const QString& kas);
