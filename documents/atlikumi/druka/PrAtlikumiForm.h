#pragma once
#include "common/output/DrukasForma.h"

// The act with quantities, purchase and sale prices and their sums. The caller sets the act and the
// lines' sort text (or the run values "Akts" and "Kartiba") and previews QuickRep1.
class TPrAtlikumi : public TDrukasForma {
public:
    explicit TPrAtlikumi(db::Connection& db);
    void QuickRep1BeforePrint() override;

    int Akts = 0;
    QString Kartiba; // the lines grid's sort text
};
