/*
 * Registers the department windows with the window registry under the names by which other code
 * opens them. Each entry holds a lambda that creates its window when called, not at registration.
 * The lambdas keep a reference to the registry and ask it for the session data at that time, so
 * the registry must outlive them.
 */
#include "Klasifikatori/nodalas/NodalasLogi.h"
#include "Klasifikatori/nodalas/N_departEditForm.h"
#include "Klasifikatori/nodalas/NodalasSarForm.h"
#include "Klasifikatori/nodalas/NodaluAtlaseForm.h"
#include "Klasifikatori/nodalas/NodaluIzveide3DForm.h"
#include "common/data/LoguRegistrs.h"

void RegistretNodaluLogus(LoguRegistrs& r) {
    // the main menu's rows
    // mode 0: the ordinary register, not a picker
    r.izvelne("NodaasNoliktavas1", "TNodalasSar", [&r](QWidget* o) -> QWidget* {
        // CreateNodalasSar can return a tree that already exists and was last used as a transfer
        // picker, so the mode is reset on each opening from the menu.
        TNodalasSar* s = CreateNodalasSar(o, r.Dati());
        s->ParvietosanasRezims = false;
        return s;
    });

    // opened by name from lower libraries
    r.logs("NodalasSar", [&r](QWidget* o) -> QWidget* { return CreateNodalasSar(o, r.Dati()); });
    r.logs("NodaluSarCheck", [&r](QWidget* o) -> QWidget* { return CreateNodaluSarCheck(o, r.Dati()); });
    r.logs("NodaluAtlaseSortim",
           [&r](QWidget* o) -> QWidget* { return CreateNodaluAtlaseSortim(o, r.Dati()); });

    // collected by the localisation editor
    r.tulkojams("NodalasSar", [&r](QWidget* o) -> QWidget* { return CreateNodalasSar(o, r.Dati()); });
    r.tulkojams("NodaluAtlaseSortim",
                [&r](QWidget* o) -> QWidget* { return CreateNodaluAtlaseSortim(o, r.Dati()); });
    r.tulkojams("NodaluIzveide3D",
                [&r](QWidget* o) -> QWidget* { return CreateNodaluIzveide3D(o, r.Dati()); });
    r.tulkojams("NodaluSarCheck", [&r](QWidget* o) -> QWidget* { return CreateNodaluSarCheck(o, r.Dati()); });
    // The card is registered here for translation only, not among the windows opened by name.
    r.tulkojams("n_departEdit", [&r](QWidget* o) -> QWidget* { return CreateN_departEdit(o, r.Dati()); });
}

ZOVADE_LOGI(klasifikatori_nodalas, &RegistretNodaluLogus);
