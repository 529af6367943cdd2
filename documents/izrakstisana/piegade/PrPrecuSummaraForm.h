#pragma once
#include "common/output/DrukasFormasLogs.h"
#include "documents/izrakstisana/piegade/ReisuAtskaites.h"

// The goods summary of the waybill summary: every waybill's and transfer's goods over the period, the
// selection printed in the heading (a band per chosen dimension).
class TPrPrecuSummara : public TDrukasFormasLogs {
public:
    explicit TPrPrecuSummara(QWidget* owner);

    ReisuAtskaitesDati Dati;

    void QuickRep1BeforePrint() override;
};

TPrPrecuSummara* GetPrPrecuSummara(QWidget* owner);
