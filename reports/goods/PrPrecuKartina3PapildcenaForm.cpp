/*
 * Selects the Papildcena3 variant of the shared goods card, which does all the work.
 */
#include "reports/goods/PrPrecuKartina3PapildcenaForm.h"

TPrPrecuKartina3Papildcena::TPrPrecuKartina3Papildcena(db::Connection& db)
    : TPrPrecuKartina(db, KartinasForma::Papildcena3, QStringLiteral("PrPrecuKartina3Papildcena"),
                      QStringLiteral("PREČU KARTIŅAS 3. PAPILDCENĀS")) {}
