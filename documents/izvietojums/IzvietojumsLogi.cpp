#include "documents/izvietojums/IzvietojumsLogi.h"
#include "common/data/LoguRegistrs.h"
#include "common/output/DrukasFormas.h"
#include "documents/izvietojums/PrPZ3DForm.h"

void RegistretIzvietojumaLogus(LoguRegistrs&) {
    // made by name from lower libraries, on the opener's connection
    ProgrammasDrukasFormas().registret(QStringLiteral("PrPZ3D"),
                                       [](db::Connection& c) { return std::make_unique<TPrPZ3D>(c); });
}

ZOVADE_LOGI(documents_izvietojums, &RegistretIzvietojumaLogus);
