#include "documents/apmaksas/ApmaksasLogi.h"
#include "common/data/LoguRegistrs.h"
#include "documents/apmaksas/ApmaksasForm.h"
#include "documents/apmaksas/HorizonRestForm.h"
#include "documents/apmaksas/KasesIenOrderis.h"

void RegistretApmaksuLogus(LoguRegistrs& r) {
    // the main menu's rows
    r.izvelne("Apmaksa1", "TApmaksas", [&r](QWidget* o) -> QWidget* { return GetApmaksas(o, r.Dati()); });

    // opened by name from lower libraries
    r.logs("KasesIenOrderis", [&r](QWidget* o) -> QWidget* { return GetKasesIenOrderisForm(o, r.Dati()); });

    // collected by the localisation editor
    r.tulkojams("TApmaksas", [&r](QWidget* o) -> QWidget* { return GetApmaksas(o, r.Dati()); });
    r.tulkojams(
        "KasesIenOrderis", [] { return KasesIenOrderis != nullptr; },
        [&r](QWidget* o) -> QWidget* { return GetKasesIenOrderisForm(o, r.Dati()); });

    // the timer's pass over the bank's payment files
    r.darbsArRezultatu("TApmaksHorizonRest::ProcessImports", [&r](const DarbaVide& v) {
        return GetApmaksHorizonRest(v.owner, r.Dati())->ProcessImports(TApmaksHorizonRest::Automatiski);
    });
}

ZOVADE_LOGI(documents_apmaksas, &RegistretApmaksuLogus);
