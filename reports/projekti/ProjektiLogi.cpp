#include "reports/projekti/ProjektiLogi.h"
#include "common/data/LoguRegistrs.h"
#include "reports/projekti/ProjektuFinVadibaForm.h"

void RegistretProjektuLogus(LoguRegistrs& r) {
    r.izvelne(
        "Projektufinansuvadba1", "TProjektuFinVadiba",
        [](QWidget* o) -> QWidget* { return GetProjektuFinVadiba(o); }, false);
    r.tulkojams("ProjektuFinVadiba", ProjektuFinVadiba, &GetProjektuFinVadiba);
}

ZOVADE_LOGI(reports_projekti, &RegistretProjektuLogus);
