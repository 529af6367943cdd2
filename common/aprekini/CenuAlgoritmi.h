#pragma once
#include <QString>
#include <functional>

namespace db {
class Connection;
}

// Recalculates the sale prices of a goods item from its formulas and writes them, rounded by
// the price number's rounding code, into the goods row in the connection's shared transaction;
// the commit is the caller's. The formula window and every caller that changed purchase prices
// use it.
class TCenuAlgoritmuAprekins {
public:
    explicit TCenuAlgoritmuAprekins(db::Connection& c);

    // Decimals of rounding code 0; -1 takes those of the sale-price format the goods window loads.
    int ZimjuSkaits = -1;
    // Told a part of a formula that is no number (it counts as 0).
    std::function<void(const QString&)> Zinot;

    // PARDCENAn (unless only new prices are wanted) and NEWCENAn for n = no .. lidz.
    void ParrekinatCenasPecAlgoritma(int prece, int no, int lidz, bool tikaiJaunas);
    void ParrekinatMinCenu(int prece);
    void ParrekinatNetCenu(int prece);

    // v rounded by a rounding code: 11 up to the next 0.05 (from cents), 0 to d decimals, any
    // other k to k decimals (negative k: tens, hundreds ...); halves go to the even neighbour.
    static double Noapalot(double v, int kods, int d);
    // The decimals of the sale-price format that the goods window shows ("0.00" by default).
    static int FormatasZimjuSkaits();

private:
    void minVaiNet(int prece, const char* formula, const char* kolonna);
    db::Connection& m_c;
};
