#include "documents/izrakstisana/kase/KaseLogi.h"
#include "common/data/LoguRegistrs.h"
#include "documents/izrakstisana/kase/NoKasesForm.h"

void RegistretKasesLogus(LoguRegistrs& r) {
    // opened by name from lower libraries
    r.logs("NoKases", [&r](QWidget* o) -> QWidget* { return GetNoKases(o, r.Dati()); });

    // collected by the localisation editor
    r.tulkojams("NoKases", [&r](QWidget* o) -> QWidget* { return GetNoKases(o, r.Dati()); });
}

ZOVADE_LOGI(documents_izrakstisana_kase, &RegistretKasesLogus);
