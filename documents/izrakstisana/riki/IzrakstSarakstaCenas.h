#pragma once
#include <QString>
#include <functional>

class TMainFormDati;

namespace db {
class Connection;
}

// Sets the price of every line of the waybill to its goods' list price of the waybill's department
// (its price number, 0 counting as 1), without VAT; discounts, quantities and VAT rates stay. One unit
// with the waybill's totals and a log row per line ("old->new"). Returns the message of a locked day or
// waybill (nothing changed), else empty; `apstiprinat` answers the question (empty: yes).
QString MainitCenasNoSaraksta(db::Connection& c, TMainFormDati& sesija, qint64 pavadzime,
                              const std::function<bool(const QString&)>& apstiprinat = {});
