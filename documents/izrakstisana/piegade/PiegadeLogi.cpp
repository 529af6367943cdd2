#include "documents/izrakstisana/piegade/PiegadeLogi.h"
#include "common/data/LoguRegistrs.h"
#include "documents/izrakstisana/piegade/OmnivaForm.h"
#include "documents/izrakstisana/piegade/ReisuPieskirsanaForm.h"

void RegistretPiegadesLogus(LoguRegistrs& r) {
    // the main menu's rows
    r.izvelne("oferuReisupieirana1", "TReisuPieskirsana",
              [](QWidget* o) -> QWidget* { return GetReisuPieskirsana(o); });

    // opened by name from lower libraries
    r.logs("Omniva", [](QWidget* o) -> QWidget* { return GetOmniva(o); });

    // collected by the localisation editor
    r.tulkojams("Omniva", Omniva, &GetOmniva);
}

ZOVADE_LOGI(documents_izrakstisana_piegade, &RegistretPiegadesLogus);
