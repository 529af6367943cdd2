#include "Klasifikatori/agenti/AgentiLogi.h"
#include "Klasifikatori/agenti/AgentiSarForm.h"
#include "Klasifikatori/agenti/N_agentsEditForm.h"
#include "common/data/LoguRegistrs.h"

void RegistretAgentuLogus(LoguRegistrs& r) {
    // the main menu's rows
    r.izvelne("Aenti1", "TAgentiSar", [](QWidget* o) -> QWidget* { return CreateAgentiSar(o); });

    // opened by name from lower libraries
    r.logs("AgentiSar", [](QWidget* o) -> QWidget* { return CreateAgentiSar(o); });

    // collected by the localisation editor
    r.tulkojams("AgentiSar", [](QWidget* o) -> QWidget* { return CreateAgentiSar(o); });
    r.tulkojams("NodaluAtlasePieAgenta",
                [](QWidget* o) -> QWidget* { return CreateNodaluAtlasePieAgenta(o); });
    r.tulkojams("n_agentsEdit", [](QWidget* o) -> QWidget* { return CreateN_agentsEdit(o); });
}

ZOVADE_LOGI(klasifikatori_agenti, &RegistretAgentuLogus);
