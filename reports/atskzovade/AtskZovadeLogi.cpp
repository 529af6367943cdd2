/*
 * Registers the hub window twice, as a main menu entry and for translation, both opened through
 * GetAtskZovade.
 */
#include "reports/atskzovade/AtskZovadeLogi.h"
#include "common/data/LoguRegistrs.h"
#include "reports/atskzovade/AtskZovadeForm.h"

// Each lambda takes r.Sesija() at registration, so opening a window later does not touch r.
void RegistretAtskZovadeLogus(LoguRegistrs& r) {
    // the main menu's rows
    r.izvelne("Atskaitesparprecm1", "TAtskZovade",
              [s = r.Sesija()](QWidget* o) -> QWidget* { return GetAtskZovade(o, s); });

    // collected by the localisation editor
    r.tulkojams(
        "AtskZovade", [] { return AtskZovade != nullptr; },
        [s = r.Sesija()](QWidget* o) -> QWidget* { return GetAtskZovade(o, s); });
}

ZOVADE_LOGI(reports_atskzovade, &RegistretAtskZovadeLogus);
