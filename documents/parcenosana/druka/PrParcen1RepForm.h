#pragma once
#include "common/output/DrukasForma.h"

// "PĀRCENOŠANAS AKTS": one plain repricing act, or several together, with old and new prices and
// sums. The caller sets the article number and the act keys, then previews QuickRep1.
class TPrParcen_1Rep : public TDrukasForma {
public:
    explicit TPrParcen_1Rep(db::Connection& db);

    void QuickRep1BeforePrint() override;

    int ArtikulaNr = 1;    // 1 to 6: the goods' article column printed
    std::vector<int> Akti; // the acts, in the register's order

private:
    bool vairaki() const { return Akti.size() > 1; }
};
