#include "documents/parcenosana/druka/ParcenosanaDrukaLogi.h"
#include "common/data/LoguRegistrs.h"
#include "documents/parcenosana/druka/NobidesNoCenamForm.h"
#include "documents/parcenosana/druka/PrParcen1RepForm.h"
#include "documents/parcenosana/druka/PrParcenAkcijaForm.h"
#include "documents/parcenosana/druka/PrPlanParcenForm.h"

void RegistretParcenosanasDrukasLogus(LoguRegistrs& r) {
    // opened by name from lower libraries
    r.logs("PrPlanParcen", [](QWidget* o) -> QWidget* { return RaditPrPlanParcen(o); });
    r.logs("PrParcen_1Rep", [](QWidget* o) -> QWidget* { return RaditPrParcen_1Rep(o); });
    r.logs("PrParcenAkcija", [](QWidget* o) -> QWidget* { return RaditPrParcenAkcija(o); });
    r.logs("NobidesNoCenam", [](QWidget* o) -> QWidget* { return RaditNobidesNoCenam(o); });
}
