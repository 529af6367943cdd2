#include "Klasifikatori/klasifikators/KlasifikatorsLogi.h"
#include "Klasifikatori/klasifikators/BankaEditForm.h"
#include "Klasifikatori/klasifikators/KlasifEditForm.h"
#include "Klasifikatori/klasifikators/KlasifikatorsForm.h"
#include "Klasifikatori/klasifikators/MasinaEditForm.h"
#include "Klasifikatori/klasifikators/ProjektsForm.h"
#include "Klasifikatori/klasifikators/SanemNauduForm.h"
#include "Klasifikatori/klasifikators/ValutasForm.h"
#include "common/data/LoguRegistrs.h"

void RegistretKlasifikatoraLogus(LoguRegistrs& r) {
    // the main menu's rows
    r.izvelne("Valtas1", "TValutas", [](QWidget* o) -> QWidget* { return CreateValutas(o); });

    // opened by name from lower libraries
    r.logs("Valutas", [](QWidget* o) -> QWidget* { return CreateValutas(o); });

    // collected by the localisation editor
    r.tulkojams("Valutas", [](QWidget* o) -> QWidget* { return CreateValutas(o); });
    r.tulkojams("Klasifikators", [](QWidget* o) -> QWidget* { return GetKlasifikators(o); });
    r.tulkojams("SanemNaudu", [](QWidget* o) -> QWidget* { return GetSanemNaudu(o); });
    r.tulkojams("n_bankaEdit", [](QWidget* o) -> QWidget* { return Getn_bankaEdit(o); });
    r.tulkojams("n_klasifEdit", [](QWidget* o) -> QWidget* { return Getn_klasifEdit(o); });
    r.tulkojams("n_masinaEdit", [](QWidget* o) -> QWidget* { return Getn_masinaEdit(o); });
    r.tulkojams("n_projekts", [](QWidget* o) -> QWidget* { return Getn_projekts(o); });
}

ZOVADE_LOGI(klasifikatori_klasifikators, &RegistretKlasifikatoraLogus);
