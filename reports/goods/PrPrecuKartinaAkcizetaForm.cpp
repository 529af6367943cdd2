/*
 * Selects the Akcizeta variant; layout and run live in the base card.
 */
#include "reports/goods/PrPrecuKartinaAkcizetaForm.h"

TPrPrecuKartinaAkcizeta::TPrPrecuKartinaAkcizeta(db::Connection& db)
    : TPrPrecuKartina(db, KartinasForma::Akcizeta, QStringLiteral("PrPrecuKartinaAkcizeta"),
                      QStringLiteral("PREČU KARTIŅAS")) {}
