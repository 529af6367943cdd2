#pragma once
#include "exchange/facepalm/FacepalmLasitajs.h"
#include <QString>
#include <functional>

struct Lietotajs;
namespace db {
class Connection;
}
namespace ui {
struct IProgress;
}

struct FacepalmIestatijumi {
    int nodala = 0;     // the department orders are received into
    double nokPvn = 21; // the VAT rate of goods the writer makes for a line
    QString veikals;    // the shop in the import record (its address)
};

struct FacepalmIznakums {
    int ierakstiti = 0, atrasti = 0, kludaini = 0;
};

// Writes each order of the shop's list (as LasitFacepalmPasutijumus read it) that is not in yet (the
// import record, or a web order of that number): the buyer found by e-mail or made, the header, the
// lines and the import record as one save. The reader's warnings of a kept order are told through
// `bridinajums` (the window shows them). An order that fails (date, number, buyer, database) is
// reported through `zinojums` and the next goes on. A stop asked through `gaita` ends the import
// between two orders, each written whole.
FacepalmIznakums ImportetFacepalmPasutijumus(db::Connection& c, const Lietotajs& l,
                                             const QList<FacepalmPasutijums>& pasutijumi,
                                             const FacepalmIestatijumi& iest,
                                             const std::function<void(const QString&)>& statuss,
                                             const std::function<void(const QString&)>& zinojums,
                                             const std::function<void(const QString&)>& bridinajums,
                                             ui::IProgress& gaita);
