#include "documents/apmaksas/ApmaksasLogi.h"
#include "common/data/LoguRegistrs.h"
#include "documents/apmaksas/ApmaksasForm.h"
#include "documents/apmaksas/HorizonRestForm.h"
#include "documents/apmaksas/KasesIenOrderis.h"

void RegistretApmaksuLogus(LoguRegistrs& r) {
    // the main menu's rows
    r.izvelne("Apmaksa1", "TApmaksas", [](QWidget* o) -> QWidget* { return GetApmaksas(o); });

    // opened by name from lower libraries
    r.logs("KasesIenOrderis", [](QWidget* o) -> QWidget* { return GetKasesIenOrderisForm(o); });

    // collected by the localisation editor
    r.tulkojams("TApmaksas", [](QWidget* o) -> QWidget* { return GetApmaksas(o); });
    r.tulkojams("KasesIenOrderis", KasesIenOrderis, &GetKasesIenOrderisForm);

    // the timer's pass over the bank's payment files
    r.darbsArRezultatu("TApmaksHorizonRest::ProcessImports", [](const DarbaVide& v) {
        return GetApmaksHorizonRest(v.owner)->ProcessImports(TApmaksHorizonRest::Automatiski);
    });
}

ZOVADE_LOGI(documents_apmaksas, &RegistretApmaksuLogus);
