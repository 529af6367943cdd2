#pragma once
#include "documents/parvietosana/druka/ParvDrukasForma.h"

// "PIEŅEMŠANAS-NODOŠANAS AKTS" of a transfer: the material values handed over by the sending
// department at purchase prices without VAT, for the transfer's month, with both signature blocks.
class TPrPienNodParvKivmar : public TParvDrukasForma {
public:
    explicit TPrPienNodParvKivmar(db::Connection& db);

    void QuickRep1BeforePrint() override;
};
