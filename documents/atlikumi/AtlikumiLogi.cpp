/*
 * Registers the stock-taking form under its main menu row; GetAtlikumi supplies the window when
 * the row's callback runs.
 */
#include "documents/atlikumi/AtlikumiLogi.h"
#include "common/data/LoguRegistrs.h"
#include "documents/atlikumi/AtlikumiForm.h"

void RegistretAtlikumuLogus(LoguRegistrs& r) {
    // the main menu's rows
    r.izvelne("Preuatlikumi1", "TAtlikumi",
              [&r](QWidget* o) -> QWidget* { return GetAtlikumi(o, r.Dati()); });
}

ZOVADE_LOGI(documents_atlikumi, &RegistretAtlikumuLogus);
