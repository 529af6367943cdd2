#pragma once
#include "platform/db/Condition.h"

#include <QDate>
#include <QHash>
#include <map>
#include <unordered_map>

namespace db {
class Connection;
class Transaction;
} // namespace db

// The stock of each goods group at the end of a day over the departments that are not storage places:
// its quantity, its value at the goods' first sale price and at the last purchase price of the goods in
// each department (the latest receipt there, whatever its date; goods never received there add their
// quantity but no purchase value). The stock follows the one rule of ZovadeAtlikumsProc: the latest
// count of the goods item in the department on or before the day, plus the movements after it.
struct GrupasAtlikums {
    double daudzums = 0, pardSumma = 0, iepSumma = 0;
};

// `nodalas` on the department rows (ISN), `preces` on the goods rows (ISPRKLIENT, N_KLPREC.ISN); keyed by
// the goods group. With `arIepirkumu` the purchase value needs each department's own receipts, so each
// department is one read of its stock per goods item and one of its receipts. Without it, when the
// departments counted are most of them, the stock of every department comes from the stock ledger's balance
// rows and year sums, the ledger rows of the day's year and those up to each goods item's latest count, and
// the few departments left out are taken off one by one; otherwise each counted department is one grouped
// read.
std::map<qint64, GrupasAtlikums> GrupuAtlikumi(db::Connection& c, db::Transaction* tr, const QDate& datums,
                                               const db::Condition& nodalas, const db::Condition& preces,
                                               bool arIepirkumu = true);

// The statement of the read over every department (parameters BEIGAS, the start of the day after, and
// GADS, the day's year, and the goods conditions' own under the prefix P), for the plan test.
QString VisuNodaluAtlikumuSql(const db::Condition& preces);
// The statement of one department's read (parameters ISNODALA and DATUMS, the goods conditions' under P):
// with `poPrecem` a row per goods item in stock (group, quantity, sale price 1, goods key), else the
// groups' sums.
QString NodalasAtlikumuSql(const db::Condition& preces, bool poPrecem);
// The last purchase price of each goods item in the department: the line of its latest receipt there
// whatever the date (of one day's the newest line), CENA with its ATLAIDE, or the price of a transfer
// into the department newer than that receipt; goods that never came into it are not in the map. Read
// as the shared last purchase prices are (common/stock/Cenas.h), a few statements for the department.
std::unordered_map<qint64, double> NodalasPedejasSanemsanasCenas(db::Connection& c, db::Transaction* tr,
                                                                 qint64 nodala);

// Each goods item's stock in the department at the end of the day, by the department's balance list
// ATLSARNODALA; items it does not list are not in the map. One read for all goods.
QHash<qint64, double> NodalasPrecuAtlikumi(db::Connection& c, db::Transaction* tr, qint64 nodala,
                                           const QDate& datums);
