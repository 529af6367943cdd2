#pragma once
#include <QString>
#include <vector>

class TMainFormDati;

struct Lietotajs;
namespace db {
class Connection;
class Transaction;
} // namespace db

// The most waybills a key list handed to another window or report may hold.
inline constexpr int IezimetoMaksimums = 1500;

// The first `maksimums` keys as "k1,k2,...".
QString IezimetoSaraksts(const std::vector<qint64>& atslegas, int maksimums = IezimetoMaksimums);

// A stock-taking act with the waybill's lines (counted quantity, sale price with discount and VAT)
// in the waybill's department and date, as one unit whose log rows follow the commit; afterwards
// the current stock of its goods there is rebuilt. core::Error with nothing written on a locked
// day. Returns the act's key.
qint64 VeidotInventarizacijasAktu(db::Connection& c, TMainFormDati& sesija, db::Transaction& aprekins,
                                  const Lietotajs& l, qint64 pavadzime);
