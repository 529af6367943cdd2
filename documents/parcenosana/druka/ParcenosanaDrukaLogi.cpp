/*
 * Makes this folder's windows reachable by name, so that callers need not link to their classes.
 * Print forms are registered as factories that build a new form on the caller's connection, while
 * NobidesNoCenam goes through RaditNobidesNoCenam and yields the one kept window.
 */
#include "documents/parcenosana/druka/ParcenosanaDrukaLogi.h"
#include "common/data/LoguRegistrs.h"
#include "common/output/DrukasFormas.h"
#include "documents/parcenosana/druka/NobidesNoCenamForm.h"
#include "documents/parcenosana/druka/PrParcen1RepForm.h"
#include "documents/parcenosana/druka/PrParcenAkcijaForm.h"
#include "documents/parcenosana/druka/PrPlanParcenForm.h"

void RegistretParcenosanasDrukasLogus(LoguRegistrs& r) {
    // print forms made by name from lower libraries
    DrukasFormuRegistrs& d = ProgrammasDrukasFormas();
    d.registret(QStringLiteral("PrPlanParcen"),
                [](db::Connection& c) { return std::make_unique<TPrPlanParcen>(c); });
    d.registret(QStringLiteral("PrParcen_1Rep"),
                [](db::Connection& c) { return std::make_unique<TPrParcen_1Rep>(c); });
    d.registret(QStringLiteral("PrParcenAkcija"),
                [](db::Connection& c) { return std::make_unique<TPrParcenAkcija>(c); });
    // opened by name from lower libraries
    r.logs("NobidesNoCenam", [](QWidget* o) -> QWidget* { return RaditNobidesNoCenam(o); });
}

// Nothing else here calls the function above; this macro is what ties it to the program's window
// registration.
ZOVADE_LOGI(documents_parcenosana_druka, &RegistretParcenosanasDrukasLogus);
