#include "documents/izrakstisana/kase/KaseLogi.h"
#include "common/data/LoguRegistrs.h"
#include "documents/izrakstisana/kase/NoKasesForm.h"

void RegistretKasesLogus(LoguRegistrs& r) {
    // opened by name from lower libraries
    r.logs("NoKases", [](QWidget* o) -> QWidget* { return GetNoKases(o); });

    // collected by the localisation editor
    r.tulkojams("NoKases", [](QWidget* o) -> QWidget* { return GetNoKases(o); });
}

ZOVADE_LOGI(documents_izrakstisana_kase, &RegistretKasesLogus);
