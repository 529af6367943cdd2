#pragma once
#include "reports/atskzovade/HubaFaili.h"

// "Sales.XLSX": every sales waybill line of the period, one row a line, in the waybills' departments
// (`nodalas`). A user who may not see purchase prices gets "---" in the cost columns.
KlientuFailuRezultats SalesXLSX(db::Connection& c, const HubaFailuPieprasijums& p,
                                ui::IProgress& gaita = ui::noProgress());
// Its statement, for plan checks.
QString SalesVaicajums(const HubaFailuPieprasijums& p);
