/*
 * Enters the project finance window in the registry twice, as a menu row and as a translatable
 * window; the callbacks capture r by reference, so it must outlive them.
 */
#include "reports/projekti/ProjektiLogi.h"
#include "common/data/LoguRegistrs.h"
#include "reports/projekti/ProjektuFinVadibaForm.h"

void RegistretProjektuLogus(LoguRegistrs& r) {
    r.izvelne(
        "Projektufinansuvadba1", "TProjektuFinVadiba",
        [&r](QWidget* o) -> QWidget* { return GetProjektuFinVadiba(o, r.Dati()); }, false);
    r.tulkojams(
        "ProjektuFinVadiba", [] { return ProjektuFinVadiba != nullptr; },
        [&r](QWidget* o) -> QWidget* { return GetProjektuFinVadiba(o, r.Dati()); });
}

ZOVADE_LOGI(reports_projekti, &RegistretProjektuLogus);
