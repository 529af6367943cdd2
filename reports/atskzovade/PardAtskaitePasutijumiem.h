#pragma once
#include "reports/atskzovade/HubaFaili.h"

// "PardAtskaitePasutijumiem.CSV": per goods item its prices and, per department, what was received and
// transferred in during the realisation period, what each client bought, the balance at the period's
// end, what is ordered, shipped and still to ship in the order period, the free balance, the shortage
// and the minimum; then the totals line. Built from a few grouped queries; stops before writing when the
// departments and clients need more columns than a CSV file takes.
KlientuFailuRezultats PardAtskaitePasutijumiem(db::Connection& c, const HubaFailuPieprasijums& p,
                                               ui::IProgress& gaita = ui::noProgress());
// Its period statements, for plan checks; with `visi` every statement it runs (the goods, their last
// purchase prices, the balances and the minimums besides).
QStringList PardAtskaitesVaicajumi(const HubaFailuPieprasijums& p, bool visi = false);
