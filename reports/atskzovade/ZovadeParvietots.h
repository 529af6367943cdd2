#pragma once
#include "reports/atskzovade/HubaFaili.h"

// "ZovadeParvietots.csv": per goods item what each sending department transferred in the period into the
// chosen departments (`nodalasUz`) against what it received, then the lines "KOPĀ atskaitē",
// "Realizācija laika periodā" and "Procenti". Stops before writing when the departments need more
// columns than a CSV file takes.
KlientuFailuRezultats ZovadeParvietotsCSV(db::Connection& c, const HubaFailuPieprasijums& p,
                                          ui::IProgress& gaita = ui::noProgress());
// Its statements, for plan checks.
QStringList ZovadeParvietotsVaicajumi(const HubaFailuPieprasijums& p);
