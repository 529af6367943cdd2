#include "Klasifikatori/nodalas/NodalasLogi.h"
#include "Klasifikatori/nodalas/N_departEditForm.h"
#include "Klasifikatori/nodalas/NodalasSarForm.h"
#include "Klasifikatori/nodalas/NodaluAtlaseForm.h"
#include "Klasifikatori/nodalas/NodaluIzveide3DForm.h"
#include "common/data/LoguRegistrs.h"

void RegistretNodaluLogus(LoguRegistrs& r) {
    // the main menu's rows
    // mode 0: the ordinary register, not a picker
    r.izvelne("NodaasNoliktavas1", "TNodalasSar", [](QWidget* o) -> QWidget* {
        TNodalasSar* s = CreateNodalasSar(o);
        s->ParvietosanasRezims = false;
        return s;
    });

    // opened by name from lower libraries
    r.logs("NodalasSar", [](QWidget* o) -> QWidget* { return CreateNodalasSar(o); });
    r.logs("NodaluSarCheck", [](QWidget* o) -> QWidget* { return CreateNodaluSarCheck(o); });
    r.logs("NodaluAtlaseSortim", [](QWidget* o) -> QWidget* { return CreateNodaluAtlaseSortim(o); });

    // collected by the localisation editor
    r.tulkojams("NodalasSar", [](QWidget* o) -> QWidget* { return CreateNodalasSar(o); });
    r.tulkojams("NodaluAtlaseSortim", [](QWidget* o) -> QWidget* { return CreateNodaluAtlaseSortim(o); });
    r.tulkojams("NodaluIzveide3D", [](QWidget* o) -> QWidget* { return CreateNodaluIzveide3D(o); });
    r.tulkojams("NodaluSarCheck", [](QWidget* o) -> QWidget* { return CreateNodaluSarCheck(o); });
    r.tulkojams("n_departEdit", [](QWidget* o) -> QWidget* { return CreateN_departEdit(o); });
}

ZOVADE_LOGI(klasifikatori_nodalas, &RegistretNodaluLogus);
