#pragma once
#include "common/output/DrukasForma.h"

// The delivery confirmation of one order (O_PASPAV with its lines O_PASPRC): ordered and packed
// quantities, the price with VAT and the packed sum. The caller sets IsnPasPav and previews or
// exports QuickRep1.
class TPrPiegadesApstiprin : public TDrukasForma {
public:
    explicit TPrPiegadesApstiprin(db::Connection& db);

    int IsnPasPav = 0;
    rep::Element* shISIORGNOS = nullptr;

    void QuickRep1BeforePrint() override;
};
