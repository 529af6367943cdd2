#include "documents/sanemsana/SanemsanaLogi.h"
#include "common/data/LoguRegistrs.h"
#include "documents/sanemsana/KasesIzdOrderis.h"
#include "documents/sanemsana/MaksUzdevums.h"
#include "documents/sanemsana/PavadzForm.h"
#include "documents/sanemsana/SadalPieskIzmForm.h"

void RegistretSanemsanasLogus(LoguRegistrs& r) {
    // the main menu's rows
    r.izvelne("Pavadzmjureistrcija1", "To_pavadz", [](QWidget* o) -> QWidget* { return Geto_pavadz(o); });

    // collected by the localisation editor
    r.tulkojams("KasesIzdOrderis", [](QWidget* o) -> QWidget* { return GetKasesIzdOrderis(o); });
    r.tulkojams("TMaksUzd", [](QWidget* o) -> QWidget* { return GetMaksUzd(o); });
    r.tulkojams("o_pavadzSadalPieskIzm", [](QWidget* o) -> QWidget* { return GetSadalPieskIzm(o); });
    r.tulkojams("o_pavadz", [](QWidget* o) -> QWidget* { return Geto_pavadz(o); });
}

ZOVADE_LOGI(documents_sanemsana, &RegistretSanemsanasLogus);
