#include "documents/izvietojums/IzvietojumsLogi.h"
#include "common/data/LoguRegistrs.h"
#include "documents/izvietojums/PrPZ3DForm.h"

void RegistretIzvietojumaLogus(LoguRegistrs& r) {
    // opened by name from lower libraries
    r.logs("PrPZ3D", [](QWidget* o) -> QWidget* { return RaditPrPZ3D(o); });
}
