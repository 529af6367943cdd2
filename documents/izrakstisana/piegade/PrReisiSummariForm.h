#pragma once
#include "common/output/DrukasFormasLogs.h"
#include "documents/izrakstisana/piegade/ReisuAtskaites.h"

// "REISI  - SUMMĀRĀ FORMA": amounts, quantities and weights per vehicle and client group of the
// trip window's period, read anew at every run.
class TPrReisiSummari : public TDrukasFormasLogs {
public:
    explicit TPrReisiSummari(QWidget* owner);

    ReisuAtskaitesDati Dati;

    void QuickRep1BeforePrint() override;
};

TPrReisiSummari* GetPrReisiSummari(QWidget* owner);
