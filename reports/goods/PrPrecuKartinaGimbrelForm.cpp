/*
 * Starts the shared goods card in its Strukturv form, under its own name.
 */
#include "reports/goods/PrPrecuKartinaGimbrelForm.h"

TPrPrecuKartinaGimbrel::TPrPrecuKartinaGimbrel(db::Connection& db)
    : TPrPrecuKartina(db, KartinasForma::Strukturv, QStringLiteral("PrPrecuKartinaGimbrel"),
                      QStringLiteral("PREČU KARTIŅAS")) {}
