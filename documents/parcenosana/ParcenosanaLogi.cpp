#include "documents/parcenosana/ParcenosanaLogi.h"
#include "common/data/LoguRegistrs.h"
#include "documents/parcenosana/AkcijuAutoParcenosanaForm.h"
#include "documents/parcenosana/ParcenosanaForm.h"

void RegistretParcenosanasLogus(LoguRegistrs& r) {
    // the main menu's rows
    r.izvelne("Prcenoana1", "TParcenosana",
              [&r](QWidget* o) -> QWidget* { return GetParcenosana(o, r.Dati()); });
    r.izvelne("Akcijuautoprcenoana1", "TAkcijuAutoParcenosana",
              [&r](QWidget* o) -> QWidget* { return GetAkcijuAutoParcenosana(o, r.Dati()); });

    // collected by the localisation editor
    r.tulkojams("Parcenosana", [&r](QWidget* o) -> QWidget* { return GetParcenosana(o, r.Dati()); });
    r.tulkojams("AkcijuAutoParcenosana",
                [&r](QWidget* o) -> QWidget* { return GetAkcijuAutoParcenosana(o, r.Dati()); });
}

ZOVADE_LOGI(documents_parcenosana, &RegistretParcenosanasLogus);
