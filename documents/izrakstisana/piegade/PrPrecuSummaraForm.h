#pragma once
#include "common/output/DrukasForma.h"
#include "documents/izrakstisana/piegade/ReisuAtskaites.h"

// The goods summary of the waybill summary: every waybill's and transfer's goods over the period, the
// selection printed in the heading (a band per chosen dimension).
class TPrPrecuSummara : public TDrukasForma {
public:
    explicit TPrPrecuSummara(db::Connection& db);

    ReisuAtskaitesDati Dati;
    QString Firma; // the sender of the heading: the firm's name

    void QuickRep1BeforePrint() override;
};
