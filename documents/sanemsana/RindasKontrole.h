#pragma once
#include "documents/sanemsana/PavadzDati.h"
#include "platform/db/Connection.h"
#include <QDate>

class TMainFormDati;

// What the check of a goods line reads: the line, its waybill header and who saves it.
struct PavadzRindasKontrolesDati {
    int prece = 0;
    double daudzums = 0;
    int rinduPavadzISN = 0; // the waybill whose lines the goods page shows (0: none yet)
    QDate sanemDatums;
    int nodala = 0;
    int klients = 0;
    bool tikaiAkceptetie = false; // the user may receive only from the goods' accepted suppliers
};

// The checks before a goods line is written, in order; nr 0 when the line may be saved. Database
// errors while reading the goods row reach the caller.
PavadzKluda RindasKontrole(TMainFormDati& sesija, db::Connection& c, const PavadzRindasKontrolesDati& d);
// Whether a "|"-separated key list ("|4|7|") names the key whole.
bool SarakstaIrAtslega(const QString& saraksts, int atslega);
