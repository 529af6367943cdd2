/*
 * Registers this group's windows as factories that run only when a window is asked for. TValutas
 * can be opened from the menu and by name, while the other windows are registered here just for
 * translation.
 */
#include "Klasifikatori/klasifikators/KlasifikatorsLogi.h"
#include "Klasifikatori/klasifikators/BankaEditForm.h"
#include "Klasifikatori/klasifikators/KlasifEditForm.h"
#include "Klasifikatori/klasifikators/KlasifikatorsForm.h"
#include "Klasifikatori/klasifikators/MasinaEditForm.h"
#include "Klasifikatori/klasifikators/ProjektsForm.h"
#include "Klasifikatori/klasifikators/SanemNauduForm.h"
#include "Klasifikatori/klasifikators/ValutasForm.h"
#include "common/data/LoguRegistrs.h"

// The lambdas keep a reference to r and call r.Dati() when they run, so the registry must outlive
// them.
void RegistretKlasifikatoraLogus(LoguRegistrs& r) {
    // the main menu's rows
    r.izvelne("Valtas1", "TValutas", [&r](QWidget* o) -> QWidget* { return CreateValutas(o, r.Dati()); });

    // opened by name from lower libraries
    r.logs("Valutas", [&r](QWidget* o) -> QWidget* { return CreateValutas(o, r.Dati()); });

    // collected by the localisation editor
    r.tulkojams("Valutas", [&r](QWidget* o) -> QWidget* { return CreateValutas(o, r.Dati()); });
    // Created without a table, this window has no list to read, yet its captions can still be
    // collected.
    r.tulkojams("Klasifikators", [&r](QWidget* o) -> QWidget* { return GetKlasifikators(o, r.Dati()); });
    r.tulkojams("SanemNaudu", [&r](QWidget* o) -> QWidget* { return GetSanemNaudu(o, r.Dati()); });
    r.tulkojams("n_bankaEdit", [&r](QWidget* o) -> QWidget* { return Getn_bankaEdit(o, r.Dati()); });
    r.tulkojams("n_klasifEdit", [&r](QWidget* o) -> QWidget* { return Getn_klasifEdit(o, r.Dati()); });
    r.tulkojams("n_masinaEdit", [&r](QWidget* o) -> QWidget* { return Getn_masinaEdit(o, r.Dati()); });
    r.tulkojams("n_projekts", [&r](QWidget* o) -> QWidget* { return Getn_projekts(o, r.Dati()); });
}

// Ties the function to the name klasifikatori_klasifikators for the registry.
ZOVADE_LOGI(klasifikatori_klasifikators, &RegistretKlasifikatoraLogus);
