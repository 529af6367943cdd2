#pragma once
#include "platform/db/Connection.h"
#include <QString>

// The texts of the lines tab's totals panel for a return: the header's stored sums ("%10.2f") and,
// for lines in a currency other than the euro, their amounts in it ("0.00"; "--.--" otherwise).
struct AtgrSummuTeksti {
    QString bezPvn, pvn, kopa, valutaBezPvn, valutaArPvn;
};
AtgrSummuTeksti AtgrSummas(db::Connection& c, int atgriezsana);
