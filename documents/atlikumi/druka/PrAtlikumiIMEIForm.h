#pragma once
#include "common/output/DrukasForma.h"

// "Atlikumi ar sertifikātiem/IMEI": the act with the certificate of each line, optionally without
// the lines of quantity 0. The caller sets the act, sort text and choice (or the run values "Akts",
// "Kartiba" and "BezNullem") and previews QuickRep1.
class TPrAtlikumiIMEI : public TDrukasForma {
public:
    explicit TPrAtlikumiIMEI(db::Connection& db);
    void QuickRep1BeforePrint() override;

    int Akts = 0;
    QString Kartiba;
    bool BezNullem = false;
};
