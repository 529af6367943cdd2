#include "documents/atgriezsana/druka/AtgriezsanaDrukaLogi.h"
#include "common/data/LoguRegistrs.h"
#include "documents/atgriezsana/druka/PrAtgr9CenaForm.h"
#include "documents/atgriezsana/druka/PrAtgrAlkoholaPZForm.h"
#include "documents/atgriezsana/druka/PrKreditRekSandvorForm.h"

void RegistretAtgriezsanasDrukasLogus(LoguRegistrs& r) {
    // opened by name from lower libraries
    r.logs("PrAtgr9Cena", [](QWidget* o) -> QWidget* { return GetPrAtgr9Cena(o); });
    r.logs("PrKreditRekSandvor", [](QWidget* o) -> QWidget* { return GetPrKreditRekSandvor(o); });
    r.logs("PrAtgrAlkoholaPZ", [](QWidget* o) -> QWidget* { return GetPrAtgrAlkoholaPZ(o); });
    r.logs("PrAtgrTabaka", [](QWidget* o) -> QWidget* { return GetPrAtgrTabaka(o); });
}
