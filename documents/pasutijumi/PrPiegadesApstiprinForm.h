#pragma once
#include "common/output/DrukasFormasLogs.h"

// The delivery confirmation of one order (O_PASPAV with its lines O_PASPRC): ordered and packed
// quantities, the price with VAT and the packed sum. The caller sets IsnPasPav and previews or
// exports QuickRep1.
class TPrPiegadesApstiprin : public TDrukasFormasLogs {
public:
    explicit TPrPiegadesApstiprin(QWidget* owner);

    int IsnPasPav = 0;
    rep::Element* shISIORGNOS = nullptr;

    void QuickRep1BeforePrint() override;
};

// Creates the form on first use with `owner`; later calls return the same form.
TPrPiegadesApstiprin* RaditPrPiegadesApstiprin(QWidget* owner);
extern TPrPiegadesApstiprin* PrPiegadesApstiprin;
