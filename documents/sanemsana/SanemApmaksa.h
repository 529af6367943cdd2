#pragma once
#include "documents/sanemsana/PavadzDati.h"
#include "platform/db/Connection.h"
#include <QDate>
#include <QString>

class TMainFormDati;

// What the pay window holds for one payment of a receiving waybill.
struct SanemApmaksa {
    QString summa; // as typed
    QDate datums;
    QString dokuments;
    int veids = 0;
    QString debets, kredits;
    bool neapstiprinata = false;
};

// The waybill's debt: total less returned goods less paid so far, rounded to cents.
double SanemPavadzParads(db::Connection& c, int pavadzime);

// Records one payment against a receiving waybill: the payment (the part up to the debt, the
// excess above 0.01 kept as its remainder), its link and the waybill's paid sum, as one unit; the
// "J" log row follows the commit. Refusals (an amount that is not a number, a paid waybill, a locked
// date without the setting that allows it) come back before anything is written; a failing write is
// thrown with nothing kept. `isn` receives the payment's key.
PavadzKluda ApmaksatSanemPavadzimi(TMainFormDati& sesija, db::Connection& c, int pavadzime,
                                   const SanemApmaksa& a, int* isn = nullptr);
