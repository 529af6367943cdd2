/*
 * Registers the panel's menu row and offers both windows' texts for translation; the settings
 * window is reached through the panel that owns it, so asking for it makes the panel too.
 */
#include "reports/infopanelis/InfopanelisLogi.h"
#include "common/data/LoguRegistrs.h"
#include "reports/infopanelis/InfopanelisForm.h"

void RegistretInfopanelaLogus(LoguRegistrs& r) {
    r.izvelne(
        "Infopanelis1", "TDashBoard", [&r](QWidget* o) -> QWidget* { return GetDashBoard(o, r.Dati()); },
        false);
    r.tulkojams(
        "DashBoard", [] { return DashBoard != nullptr; },
        [&r](QWidget* o) -> QWidget* { return GetDashBoard(o, r.Dati()); });
    r.tulkojams("DashboardSettings",
                [&r](QWidget* o) -> QWidget* { return GetDashBoard(o, r.Dati())->iestatijumi(); });
}

ZOVADE_LOGI(reports_infopanelis, &RegistretInfopanelaLogus);
