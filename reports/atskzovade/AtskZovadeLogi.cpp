#include "reports/atskzovade/AtskZovadeLogi.h"
#include "common/data/LoguRegistrs.h"
#include "reports/atskzovade/AtskZovadeForm.h"

void RegistretAtskZovadeLogus(LoguRegistrs& r) {
    // the main menu's rows
    r.izvelne("Atskaitesparprecm1", "TAtskZovade", [](QWidget* o) -> QWidget* { return GetAtskZovade(o); });

    // collected by the localisation editor
    r.tulkojams("AtskZovade", AtskZovade, &GetAtskZovade);
}
