#include "documents/izrakstisana/piegade/PiegadeLogi.h"
#include "common/data/LoguRegistrs.h"
#include "documents/izrakstisana/piegade/OmnivaForm.h"
#include "documents/izrakstisana/piegade/ReisuPieskirsanaForm.h"

void RegistretPiegadesLogus(LoguRegistrs& r) {
    // the main menu's rows
    r.izvelne("oferuReisupieirana1", "TReisuPieskirsana",
              [&r](QWidget* o) -> QWidget* { return GetReisuPieskirsana(o, r.Dati()); });

    // opened by name from lower libraries
    r.logs("Omniva", [&r](QWidget* o) -> QWidget* { return GetOmniva(o, r.Dati()); });

    // collected by the localisation editor
    r.tulkojams(
        "Omniva", [] { return Omniva != nullptr; },
        [&r](QWidget* o) -> QWidget* { return GetOmniva(o, r.Dati()); });
}

ZOVADE_LOGI(documents_izrakstisana_piegade, &RegistretPiegadesLogus);
