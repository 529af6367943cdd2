/*
 * Ties the menu entry MenuAtgriezana1 to a factory that fetches the single returns window, reading
 * the session when it runs.
 */
#include "documents/atgriezsana/AtgriezsanaLogi.h"
#include "common/data/LoguRegistrs.h"
#include "documents/atgriezsana/AtgriezsanaForm.h"

void RegistretAtgriezsanasLogus(LoguRegistrs& r) {
    // the main menu's rows
    r.izvelne("MenuAtgriezana1", "TAtgriezsana",
              [&r](QWidget* o) -> QWidget* { return GetAtgriezsana(o, r.Dati()); });
}

ZOVADE_LOGI(documents_atgriezsana, &RegistretAtgriezsanasLogus);
