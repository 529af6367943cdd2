#include "reports/infopanelis/InfopanelisLogi.h"
#include "common/data/LoguRegistrs.h"
#include "reports/infopanelis/InfopanelisForm.h"

void RegistretInfopanelaLogus(LoguRegistrs& r) {
    r.izvelne(
        "Infopanelis1", "TDashBoard", [](QWidget* o) -> QWidget* { return GetDashBoard(o); }, false);
    r.tulkojams("DashBoard", DashBoard, &GetDashBoard);
    r.tulkojams("DashboardSettings", [](QWidget* o) -> QWidget* { return GetDashBoard(o)->iestatijumi(); });
}

ZOVADE_LOGI(reports_infopanelis, &RegistretInfopanelaLogus);
