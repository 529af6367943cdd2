#pragma once
#include "platform/db/Condition.h"

#include <QDate>
#include <map>

namespace db {
class Connection;
class Transaction;
} // namespace db

// The stock of each goods group at the end of a day over the departments that are not storage places:
// its quantity, its value at the goods' first sale price and at the last purchase price of the goods in
// each department (the latest receipt there, whatever its date; goods never received there add their
// quantity but no purchase value).
struct GrupasAtlikums {
    double daudzums = 0, pardSumma = 0, iepSumma = 0;
};

// `nodalas` on the department rows (ISN), `preces` on the goods rows (ISPRKLIENT, N_KLPREC.ISN): one
// grouped read per department, keyed by the goods group.
std::map<qint64, GrupasAtlikums> GrupuAtlikumi(db::Connection& c, db::Transaction* tr, const QDate& datums,
                                               const db::Condition& nodalas, const db::Condition& preces);
