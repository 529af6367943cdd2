#include "reports/special-statistics/SpecStatistikasLogi.h"
#include "common/data/LoguRegistrs.h"
#include "reports/special-statistics/AtskSpecStatistikaForm.h"

void RegistretSpecStatistikasLogus(LoguRegistrs& r) {
    // the main menu's row (the tool-bar button follows it)
    r.izvelne("Specilsstatistikasatskaites1", "TAtskSpecStatistika",
              [](QWidget* o) -> QWidget* { return GetAtskSpecStatistika(o); });

    // collected by the localisation editor
    r.tulkojams("AtskSpecStatistika", AtskSpecStatistika, &GetAtskSpecStatistika);
}
