#pragma once
#include <QJsonArray>
#include <QString>
#include <functional>

struct Lietotajs;
namespace db {
class Connection;
}

struct FacepalmIestatijumi {
    int nodala = 0;     // the department orders are received into
    double nokPvn = 21; // the VAT rate of goods the writer makes for a line
    QString veikals;    // the shop in the import record (its address)
};

struct FacepalmIznakums {
    int ierakstiti = 0, atrasti = 0, kludaini = 0;
};

// Writes each order of the shop's list that is not in yet (the import record, or a web order of that
// number): the buyer found by e-mail or made, the header, the lines and the import record as one
// save. A line without a goods id gets the code "Bez <number>-<index>", a price or quantity that is
// no number 0; each such case is told through `bridinajums` (the window shows it). An order that
// fails (date, number, buyer, database) is reported through `zinojums` and the next goes on.
FacepalmIznakums ImportetFacepalmPasutijumus(db::Connection& c, const Lietotajs& l, const QJsonArray& pasutijumi,
                                            const FacepalmIestatijumi& iest,
                                            const std::function<void(const QString&)>& statuss,
                                            const std::function<void(const QString&)>& zinojums,
                                            const std::function<void(const QString&)>& bridinajums);
