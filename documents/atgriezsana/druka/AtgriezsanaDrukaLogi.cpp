/*
 * Binds four print form names to factories, each building its form on the connection it is given,
 * so a caller that knows only the name can open it. ZOVADE_LOGI on the last line takes the
 * registration function.
 */
#include "documents/atgriezsana/druka/AtgriezsanaDrukaLogi.h"
#include "common/data/LoguRegistrs.h"
#include "common/output/DrukasFormas.h"
#include "documents/atgriezsana/druka/PrAtgr9CenaForm.h"
#include "documents/atgriezsana/druka/PrAtgrAlkoholaPZForm.h"
#include "documents/atgriezsana/druka/PrKreditRekSandvorForm.h"

// The window registry argument stays unnamed because these forms go into the
// ProgrammasDrukasFormas registry instead.
void RegistretAtgriezsanasDrukasLogus(LoguRegistrs&) {
    // made by name from lower libraries
    DrukasFormuRegistrs& d = ProgrammasDrukasFormas();
    d.registret(QStringLiteral("PrAtgr9Cena"),
                [](db::Connection& c) { return std::make_unique<TPrAtgr9Cena>(c); });
    d.registret(QStringLiteral("PrKreditRekSandvor"),
                [](db::Connection& c) { return std::make_unique<TPrKreditRekSandvor>(c); });
    d.registret(QStringLiteral("PrAtgrAlkoholaPZ"),
                [](db::Connection& c) { return std::make_unique<TPrAtgrAlkoholaPZ>(c); });
    d.registret(QStringLiteral("PrAtgrTabaka"),
                [](db::Connection& c) { return std::make_unique<TPrAtgrTabaka>(c); });
}

ZOVADE_LOGI(documents_atgriezsana_druka, &RegistretAtgriezsanasDrukasLogus);
