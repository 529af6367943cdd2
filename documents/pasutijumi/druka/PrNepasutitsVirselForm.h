#pragma once
#include "documents/pasutijumi/druka/PasutDrukasForma.h"

#include "common/data/Accessors.h"

// "Nepasūtītās zovade": the supplier's active goods with no order line in any order of the period, as
// the order editor names them (its supplier, the text of its supplier box and its two dates).
class TPrNepasutitsVirsel : public TPasutDrukasForma {
public:
    explicit TPrNepasutitsVirsel(db::Connection& db);

    PrNepasutitsVirselIevade Ievade;

    void QuickRep1BeforePrint() override;
};
