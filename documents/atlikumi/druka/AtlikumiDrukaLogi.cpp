/*
 * Registers the two print forms of an act under their text names, each with a factory that builds
 * a new form on the database connection it is given.
 */
#include "documents/atlikumi/druka/AtlikumiDrukaLogi.h"
#include "common/data/LoguRegistrs.h"
#include "common/output/DrukasFormas.h"
#include "documents/atlikumi/druka/PrAtlikumiForm.h"
#include "documents/atlikumi/druka/PrAtlikumiIMEIForm.h"

void RegistretAtlikumuDrukasLogus(LoguRegistrs&) {
    // made by name from lower libraries
    DrukasFormuRegistrs& d = ProgrammasDrukasFormas();
    // The name is the key callers ask by, so it cannot be changed here alone.
    d.registret(QStringLiteral("PrAtlikumi"),
                [](db::Connection& c) { return std::make_unique<TPrAtlikumi>(c); });
    d.registret(QStringLiteral("PrAtlikumiIMEI"),
                [](db::Connection& c) { return std::make_unique<TPrAtlikumiIMEI>(c); });
}

ZOVADE_LOGI(documents_atlikumi_druka, &RegistretAtlikumuDrukasLogus);
