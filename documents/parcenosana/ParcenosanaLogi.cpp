#include "documents/parcenosana/ParcenosanaLogi.h"
#include "common/data/LoguRegistrs.h"
#include "documents/parcenosana/AkcijuAutoParcenosanaForm.h"
#include "documents/parcenosana/ParcenosanaForm.h"

void RegistretParcenosanasLogus(LoguRegistrs& r) {
    // the main menu's rows
    r.izvelne("Prcenoana1", "TParcenosana", [](QWidget* o) -> QWidget* { return GetParcenosana(o); });
    r.izvelne("Akcijuautoprcenoana1", "TAkcijuAutoParcenosana",
              [](QWidget* o) -> QWidget* { return GetAkcijuAutoParcenosana(o); });

    // collected by the localisation editor
    r.tulkojams("Parcenosana", [](QWidget* o) -> QWidget* { return GetParcenosana(o); });
    r.tulkojams("AkcijuAutoParcenosana", [](QWidget* o) -> QWidget* { return GetAkcijuAutoParcenosana(o); });
}

ZOVADE_LOGI(documents_parcenosana, &RegistretParcenosanasLogus);
