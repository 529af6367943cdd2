/*
 * Registers this module's windows: one under a main menu row and four as translatable forms. The
 * factories do not create a window until they are called.
 */
#include "documents/sanemsana/SanemsanaLogi.h"
#include "common/data/LoguRegistrs.h"
#include "documents/sanemsana/KasesIzdOrderis.h"
#include "documents/sanemsana/MaksUzdevums.h"
#include "documents/sanemsana/PavadzForm.h"
#include "documents/sanemsana/SadalPieskIzmForm.h"

// The factories hold r by reference and ask it for the session data at call time, so the registry
// must outlive them.
void RegistretSanemsanasLogus(LoguRegistrs& r) {
    // the main menu's rows
    r.izvelne("Pavadzmjureistrcija1", "To_pavadz",
              [&r](QWidget* o) -> QWidget* { return Geto_pavadz(o, r.Dati()); });

    // collected by the localisation editor
    r.tulkojams("KasesIzdOrderis", [&r](QWidget* o) -> QWidget* { return GetKasesIzdOrderis(o, r.Dati()); });
    r.tulkojams("TMaksUzd", [&r](QWidget* o) -> QWidget* { return GetMaksUzd(o, r.Dati()); });
    r.tulkojams("o_pavadzSadalPieskIzm",
                [&r](QWidget* o) -> QWidget* { return GetSadalPieskIzm(o, r.Dati()); });
    r.tulkojams("o_pavadz", [&r](QWidget* o) -> QWidget* { return Geto_pavadz(o, r.Dati()); });
}

// Hands the function to the module registration under this module's name.
ZOVADE_LOGI(documents_sanemsana, &RegistretSanemsanasLogus);
