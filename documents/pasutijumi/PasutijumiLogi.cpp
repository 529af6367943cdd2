#include "documents/pasutijumi/PasutijumiLogi.h"
#include "common/data/LoguRegistrs.h"
#include "documents/pasutijumi/ParvVisuPasutForm.h"
#include "documents/pasutijumi/PasutijumaPietrukaForm.h"
#include "documents/pasutijumi/PasutijumiForm.h"
#include "documents/pasutijumi/PasutijumuStatussForm.h"
#include "documents/pasutijumi/ValutasIzveleForm.h"

void RegistretPasutijumuLogus(LoguRegistrs& r) {
    // the main menu's rows
    r.izvelne("Pasutijumi1", "TPasutijumi", [](QWidget* o) -> QWidget* { return GetPasutijumi(o); });

    // opened by name from lower libraries
    r.logs("PasutijumuStatus", [](QWidget* o) -> QWidget* { return GetPasutijumuStatus(o); });

    // collected by the localisation editor
    r.tulkojams("PasutijumuStatus", [](QWidget* o) -> QWidget* { return GetPasutijumuStatus(o); });
    r.tulkojams("PasutijumaPietruka", [](QWidget* o) -> QWidget* { return GetPasutijumaPietruka(o); });
    r.tulkojams("ParvVisuPasut", [](QWidget* o) -> QWidget* { return GetParvVisuPasut(o); });
    r.tulkojams("ValutasIzvele", [](QWidget* o) -> QWidget* { return GetValutasIzvele(o); });
}

ZOVADE_LOGI(documents_pasutijumi, &RegistretPasutijumuLogus);
