/*
 * Registers this library's dialogs with the window registry, each as a name plus a function that
 * creates or fetches the window for a given owner. Nothing is opened while registering: the
 * functions run later, when the registry is asked for a window. Those that need a connection, user
 * or setting take it from the registry's data at that moment.
 */
#include "dialogs/DialoguLogi.h"
#include "common/data/LoguRegistrs.h"
#include "common/data/MainFormDati.h"
#include "dialogs/AgentuAtlaseForm.h"
#include "dialogs/AtlaseAtskForm.h"
#include "dialogs/JautajumuLogi.h"
#include "dialogs/KolonnuLogi.h"
#include "dialogs/LietotajuAtlaseForm.h"
#include "dialogs/NodaluAtlaseForm.h"
#include "dialogs/PrecuGrupuAtlaseForm.h"
#include "dialogs/ZovadeIzveleForm.h"

// The lambdas that use r hold it by reference, so the registry must outlive every function stored
// in it.
void RegistretDialoguLogus(LoguRegistrs& r) {
    // opened by name from lower libraries
    r.logs("BrowFieldSel", [](QWidget* o) -> QWidget* { return GetBrowFieldSel(o); });

    // collected by the localisation editor
    r.tulkojams("AtlaseAtsk", [&r](QWidget* o) -> QWidget* {
        // Fetched inside the lambda, so a connection or user that changes after registration is
        // picked up at the next opening. ZOVADE_DB is dereferenced here and must be set by then.
        TMainFormDati& d = r.Dati();
        return GetAtlaseAtsk(o, *d.ZOVADE_DB, d.LietotajaDati());
    });
    r.tulkojams("AgentuAtlase",
                [&r](QWidget* o) -> QWidget* { return RaditAgentuAtlase(o, *r.Dati().ZOVADE_DB); });
    r.tulkojams("ArtikulaIzvele", [](QWidget* o) -> QWidget* { return RaditArtikulaIzvele(o); });
    r.tulkojams("AtverumsIzvele", [](QWidget* o) -> QWidget* { return GetAtverumsIzvele(o); });
    // The same name is registered above through GetBrowFieldSel; this entry goes through
    // RaditBrowFieldSel.
    r.tulkojams("BrowFieldSel", [](QWidget* o) -> QWidget* { return RaditBrowFieldSel(o); });
    r.tulkojams("GetDatNoLidz", [](QWidget* o) -> QWidget* { return RaditGetDatNoLidz(o); });
    r.tulkojams("GetPZSkaits", [](QWidget* o) -> QWidget* { return RaditGetPZSkaits(o); });
    // opened for its texts only: each opener hands its own user and kind again
    r.tulkojams("IMEIIevads", [&r](QWidget* o) -> QWidget* {
        TMainFormDati& d = r.Dati();
        return RaditIMEIIevads(o, *d.ZOVADE_DB, d.LietotajaDati(), RakstitajaVeids::Sanemsana);
    });
    r.tulkojams("LietotajuAtlase",
                [&r](QWidget* o) -> QWidget* { return GetLietotajuAtlase(o, *r.Dati().ZOVADE_DB); });
    r.tulkojams("NodaluAtlase", [&r](QWidget* o) -> QWidget* {
        TMainFormDati& d = r.Dati();
        return RaditNodaluAtlase(o, *d.ZOVADE_DB, d.LietotajaDati());
    });
    r.tulkojams("ParcenJautajums",
                [&r](QWidget* o) -> QWidget* { return RaditParcenJautajums(o, *r.Dati().ZOVADE_DB); });
    r.tulkojams("PrecuGrupuAtlase",
                [&r](QWidget* o) -> QWidget* { return GetPrecuGrupuAtlase(o, *r.Dati().ZOVADE_DB); });
    r.tulkojams("PzAtlase", [&r](QWidget* o) -> QWidget* { return RaditPzAtlase(o, *r.Dati().ZOVADE_DB); });
    r.tulkojams("ZovadeIzvele", [&r](QWidget* o) -> QWidget* {
        TMainFormDati& d = r.Dati();
        return RaditZovadeIzvele(o, *d.ZOVADE_DB, d.ISIDAUDZBEZDECIMAL);
    });
}

ZOVADE_LOGI(dialogs, &RegistretDialoguLogus);
