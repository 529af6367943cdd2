#pragma once
#include <QDate>
#include <QString>

class TO_paspavTable;

// The header of a shop's order as the connectors write it: the buyer, no agent and no markup of the
// buyer's own, the buyer's delivery, marked a web order, the operation log's note naming the shop.
void WebPasutijumaGalva(TO_paspavTable& w, int klients, int nodala, const QString& numurs, const QDate& datums,
                        const QString& piezime);
