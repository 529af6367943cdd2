/*
 * Registers this library's windows: one main menu row, two windows opened by name, and the windows
 * whose texts the localisation editor collects. Each registration stores a small factory that
 * passes an owner widget and the registry's session data to the window's own creating function. A
 * window registered for more than one use goes through the same creating function each time.
 */
#include "Klasifikatori/klienti/KlientiLogi.h"
#include "Klasifikatori/klienti/AtlaidesForm.h"
#include "Klasifikatori/klienti/KlientaEditForm.h"
#include "Klasifikatori/klienti/KlientuFiltrsForm.h"
#include "Klasifikatori/klienti/KlientuSarakstsForm.h"
#include "Klasifikatori/klienti/NodalasCenasForm.h"
#include "Klasifikatori/klienti/PapildkontiForm.h"
#include "common/data/LoguRegistrs.h"

// The factories hold r by reference, so the registry must outlive them. r.Dati() is called when a
// window is asked for, not here.
void RegistretKlientuLogus(LoguRegistrs& r) {
    // the main menu's rows
    r.izvelne("Klienti1", "Tn_klientSaraksts",
              [&r](QWidget* o) -> QWidget* { return Getn_klientSaraksts(o, r.Dati()); });

    // opened by name from lower libraries
    r.logs("n_klientSaraksts", [&r](QWidget* o) -> QWidget* { return Getn_klientSaraksts(o, r.Dati()); });
    r.logs("n_klientEdit", [&r](QWidget* o) -> QWidget* { return CreateN_klientEdit(o, r.Dati()); });

    // collected by the localisation editor
    r.tulkojams("n_klientSaraksts",
                [&r](QWidget* o) -> QWidget* { return Getn_klientSaraksts(o, r.Dati()); });
    r.tulkojams("n_atlaides", [&r](QWidget* o) -> QWidget* { return CreateN_atlaides(o, r.Dati()); });
    r.tulkojams("n_klientEdit", [&r](QWidget* o) -> QWidget* { return CreateN_klientEdit(o, r.Dati()); });
    r.tulkojams("n_klientFiltrs", [&r](QWidget* o) -> QWidget* { return CreateN_klientFiltrs(o, r.Dati()); });
    r.tulkojams("NodalasCenas", [&r](QWidget* o) -> QWidget* { return GetNodalasCenas(o, r.Dati()); });
    r.tulkojams("Papildkonti", [&r](QWidget* o) -> QWidget* { return GetPapildkonti(o, r.Dati()); });
}

ZOVADE_LOGI(klasifikatori_klienti, &RegistretKlientuLogus);
