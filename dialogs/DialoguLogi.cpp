#include "dialogs/DialoguLogi.h"
#include "common/data/LoguRegistrs.h"
#include "dialogs/AgentuAtlaseForm.h"
#include "dialogs/AtlaseAtskForm.h"
#include "dialogs/JautajumuLogi.h"
#include "dialogs/KolonnuLogi.h"
#include "dialogs/LietotajuAtlaseForm.h"
#include "dialogs/NodaluAtlaseForm.h"
#include "dialogs/PrecuGrupuAtlaseForm.h"
#include "dialogs/ZovadeIzveleForm.h"

void RegistretDialoguLogus(LoguRegistrs& r) {
    // opened by name from lower libraries
    r.logs("BrowFieldSel", [](QWidget* o) -> QWidget* { return GetBrowFieldSel(o); });

    // collected by the localisation editor
    r.tulkojams("AtlaseAtsk", [](QWidget* o) -> QWidget* { return GetAtlaseAtsk(o); });
    r.tulkojams("AgentuAtlase", [](QWidget* o) -> QWidget* { return RaditAgentuAtlase(o); });
    r.tulkojams("ArtikulaIzvele", [](QWidget* o) -> QWidget* { return RaditArtikulaIzvele(o); });
    r.tulkojams("AtverumsIzvele", [](QWidget* o) -> QWidget* { return GetAtverumsIzvele(o); });
    r.tulkojams("BrowFieldSel", [](QWidget* o) -> QWidget* { return RaditBrowFieldSel(o); });
    r.tulkojams("GetDatNoLidz", [](QWidget* o) -> QWidget* { return RaditGetDatNoLidz(o); });
    r.tulkojams("GetPZSkaits", [](QWidget* o) -> QWidget* { return RaditGetPZSkaits(o); });
    r.tulkojams("IMEIIevads", [](QWidget* o) -> QWidget* { return RaditIMEIIevads(o); });
    r.tulkojams("LietotajuAtlase", [](QWidget* o) -> QWidget* { return GetLietotajuAtlase(o); });
    r.tulkojams("NodaluAtlase", [](QWidget* o) -> QWidget* { return RaditNodaluAtlase(o); });
    r.tulkojams("ParcenJautajums", [](QWidget* o) -> QWidget* { return RaditParcenJautajums(o); });
    r.tulkojams("PrecuGrupuAtlase", [](QWidget* o) -> QWidget* { return GetPrecuGrupuAtlase(o); });
    r.tulkojams("PzAtlase", [](QWidget* o) -> QWidget* { return RaditPzAtlase(o); });
    r.tulkojams("ZovadeIzvele", [](QWidget* o) -> QWidget* { return RaditZovadeIzvele(o); });
}

ZOVADE_LOGI(dialogs, &RegistretDialoguLogus);
