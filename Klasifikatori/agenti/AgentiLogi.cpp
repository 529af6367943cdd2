/*
 * Registers the agent windows under their names, each with a function that creates it on demand.
 */
#include "Klasifikatori/agenti/AgentiLogi.h"
#include "Klasifikatori/agenti/AgentiSarForm.h"
#include "Klasifikatori/agenti/N_agentsEditForm.h"
#include "common/data/LoguRegistrs.h"

// The functions hold the registry by reference and ask it for Dati() only when called, so the
// registry must outlive them.
void RegistretAgentuLogus(LoguRegistrs& r) {
    // the main menu's rows
    r.izvelne("Aenti1", "TAgentiSar", [&r](QWidget* o) -> QWidget* { return CreateAgentiSar(o, r.Dati()); });

    // opened by name from lower libraries
    r.logs("AgentiSar", [&r](QWidget* o) -> QWidget* { return CreateAgentiSar(o, r.Dati()); });

    // collected by the localisation editor
    r.tulkojams("AgentiSar", [&r](QWidget* o) -> QWidget* { return CreateAgentiSar(o, r.Dati()); });
    r.tulkojams("NodaluAtlasePieAgenta",
                [&r](QWidget* o) -> QWidget* { return CreateNodaluAtlasePieAgenta(o, r.Dati()); });
    r.tulkojams("n_agentsEdit", [&r](QWidget* o) -> QWidget* { return CreateN_agentsEdit(o, r.Dati()); });
}

ZOVADE_LOGI(klasifikatori_agenti, &RegistretAgentuLogus);
