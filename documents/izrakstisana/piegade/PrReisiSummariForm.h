#pragma once
#include "common/output/DrukasForma.h"
#include "documents/izrakstisana/piegade/ReisuAtskaites.h"

// "REISI  - SUMMĀRĀ FORMA": amounts, quantities and weights per vehicle and client group of the
// trip window's period, read anew at every run.
class TPrReisiSummari : public TDrukasForma {
public:
    explicit TPrReisiSummari(db::Connection& db);

    ReisuAtskaitesDati Dati;
    QString Firma; // the sender of the heading: the firm's name

    void QuickRep1BeforePrint() override;
};
