#pragma once
#include "common/output/DrukasForma.h"

// "AKCIJAS": one promotion act with its period, promotion prices and base prices. The caller sets the
// article number and the act, then previews QuickRep1.
class TPrParcenAkcija : public TDrukasForma {
public:
    explicit TPrParcenAkcija(db::Connection& db);

    void QuickRep1BeforePrint() override;

    int ArtikulaNr = 1;
    int Akts = 0;
};
