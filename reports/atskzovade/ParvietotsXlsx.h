#pragma once
#include "reports/atskzovade/HubaFaili.h"

// The goods transferred in the period into the chosen departments (`nodalasUz`), one line per goods group
// ("PrGrupasParvietots.XLSX") or per supplier ("PiegadatajiParvietots.XLSX"), with a quantity and a sum per
// sending department. Transfers of goods without a group code or supplier form a line of their own with
// an empty first cell.
enum class ParvietotsPec { Grupam, Piegadatajiem };
KlientuFailuRezultats ParvietotsXLSX(db::Connection& c, ParvietotsPec pec, const HubaFailuPieprasijums& p,
                                     ui::IProgress& gaita = ui::noProgress());
// Its statement, for plan checks.
QString ParvietotsXlsxVaicajums(ParvietotsPec pec, const HubaFailuPieprasijums& p);
