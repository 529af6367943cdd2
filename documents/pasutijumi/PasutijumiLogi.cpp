/*
 * Hands the window registry a factory for the order windows: one behind a main menu row, one
 * opened by name, and four for the localisation editor, the status window being entered in both of
 * the last two groups. The lambdas hold the registry by reference and ask it for the session data
 * only when they run, so the registry must outlive them.
 */
#include "documents/pasutijumi/PasutijumiLogi.h"
#include "common/data/LoguRegistrs.h"
#include "documents/pasutijumi/ParvVisuPasutForm.h"
#include "documents/pasutijumi/PasutijumaPietrukaForm.h"
#include "documents/pasutijumi/PasutijumiForm.h"
#include "documents/pasutijumi/PasutijumuStatussForm.h"
#include "documents/pasutijumi/ValutasIzveleForm.h"

void RegistretPasutijumuLogus(LoguRegistrs& r) {
    // the main menu's rows
    r.izvelne("Pasutijumi1", "TPasutijumi",
              [&r](QWidget* o) -> QWidget* { return GetPasutijumi(o, r.Dati()); });

    // opened by name from lower libraries
    r.logs("PasutijumuStatus", [&r](QWidget* o) -> QWidget* { return GetPasutijumuStatus(o, r.Dati()); });

    // collected by the localisation editor
    r.tulkojams("PasutijumuStatus",
                [&r](QWidget* o) -> QWidget* { return GetPasutijumuStatus(o, r.Dati()); });
    r.tulkojams("PasutijumaPietruka",
                [&r](QWidget* o) -> QWidget* { return GetPasutijumaPietruka(o, r.Dati()); });
    r.tulkojams("ParvVisuPasut", [&r](QWidget* o) -> QWidget* { return GetParvVisuPasut(o, r.Dati()); });
    // This window takes only an owner, so its factory captures nothing.
    r.tulkojams("ValutasIzvele", [](QWidget* o) -> QWidget* { return GetValutasIzvele(o); });
}

ZOVADE_LOGI(documents_pasutijumi, &RegistretPasutijumuLogus);
