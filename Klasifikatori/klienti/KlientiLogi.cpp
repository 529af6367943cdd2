#include "Klasifikatori/klienti/KlientiLogi.h"
#include "Klasifikatori/klienti/AtlaidesForm.h"
#include "Klasifikatori/klienti/KlientaEditForm.h"
#include "Klasifikatori/klienti/KlientuFiltrsForm.h"
#include "Klasifikatori/klienti/KlientuSarakstsForm.h"
#include "Klasifikatori/klienti/NodalasCenasForm.h"
#include "Klasifikatori/klienti/PapildkontiForm.h"
#include "common/data/LoguRegistrs.h"

void RegistretKlientuLogus(LoguRegistrs& r) {
    // the main menu's rows
    r.izvelne("Klienti1", "Tn_klientSaraksts", [](QWidget* o) -> QWidget* { return Getn_klientSaraksts(o); });

    // opened by name from lower libraries
    r.logs("n_klientSaraksts", [](QWidget* o) -> QWidget* { return Getn_klientSaraksts(o); });
    r.logs("n_klientEdit", [](QWidget* o) -> QWidget* { return CreateN_klientEdit(o); });

    // collected by the localisation editor
    r.tulkojams("n_klientSaraksts", [](QWidget* o) { return Getn_klientSaraksts(o); });
    r.tulkojams("n_atlaides", [](QWidget* o) -> QWidget* { return CreateN_atlaides(o); });
    r.tulkojams("n_klientEdit", [](QWidget* o) -> QWidget* { return CreateN_klientEdit(o); });
    r.tulkojams("n_klientFiltrs", [](QWidget* o) -> QWidget* { return CreateN_klientFiltrs(o); });
    r.tulkojams("NodalasCenas", [](QWidget* o) -> QWidget* { return GetNodalasCenas(o); });
    r.tulkojams("Papildkonti", [](QWidget* o) -> QWidget* { return GetPapildkonti(o); });
}

ZOVADE_LOGI(klasifikatori_klienti, &RegistretKlientuLogus);
