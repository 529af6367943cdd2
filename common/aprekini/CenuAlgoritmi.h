#pragma once
#include "common/data/Lietotajs.h"
#include "common/data/RakstitajuTiesibas.h"
#include <QString>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <utility>

namespace db {
class Connection;
class Query;
} // namespace db

// Recalculates the sale prices of a goods item from its formulas and writes them, rounded by
// the price number's rounding code, into the goods row in the connection's shared transaction;
// the commit is the caller's. The formula window and every caller that changed purchase prices
// use it. A caller that recalculates many goods keeps one object for the run: its statements are
// prepared once and the decimals of the price format read once.
// The goods row is written under the right of what its caller writes (a receiving line's save, the
// goods card, an exchange, a repricing): each call asks that kind's right before it writes, so a
// clerk whose work the caller's right covers is not refused for the goods' own right.
class TCenuAlgoritmuAprekins {
public:
    TCenuAlgoritmuAprekins(db::Connection& c, const Lietotajs& l, RakstitajaVeids veids, Darbiba d);
    ~TCenuAlgoritmuAprekins();
    TCenuAlgoritmuAprekins(const TCenuAlgoritmuAprekins&) = delete;
    TCenuAlgoritmuAprekins& operator=(const TCenuAlgoritmuAprekins&) = delete;

    // Decimals of rounding code 0; -1 takes those of the sale-price format the goods window loads.
    int ZimjuSkaits = -1;
    // Told a part of a formula that is no number (it counts as 0).
    std::function<void(const QString&)> Zinot;

    // PARDCENAn (unless only new prices are wanted) and NEWCENAn for n = no .. lidz.
    void ParrekinatCenasPecAlgoritma(int prece, int no, int lidz, bool tikaiJaunas);
    // The same for several ranges of price numbers in their order (1, then 12 .. 14, then 2), as
    // one call a range would, from one read of the formulas and with one write of the goods row.
    void ParrekinatCenasPecAlgoritma(int prece, std::initializer_list<std::pair<int, int>> posmi,
                                     bool tikaiJaunas);
    void ParrekinatMinCenu(int prece);
    void ParrekinatNetCenu(int prece);

    // v rounded by a rounding code: 11 up to the next 0.05 (from cents), 0 to d decimals, any
    // other k to k decimals (negative k: tens, hundreds ...); halves go to the even neighbour.
    static double Noapalot(double v, int kods, int d);
    // The decimals of the sale-price format that the goods window shows ("0.00" by default).
    static int FormatasZimjuSkaits();

private:
    void minVaiNet(int prece, const char* formula, const char* kolonna);
    int zimes();
    db::Query& vaicajums(const QString& sql);
    db::Connection& m_c;
    const Lietotajs m_lietotajs;
    const RakstitajaVeids m_veids;
    const Darbiba m_darbiba;
    int m_formatasZimes = -1; // read on first use
    std::map<QString, std::unique_ptr<db::Query>> m_vaicajumi;
};
