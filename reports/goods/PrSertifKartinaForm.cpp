/*
 * Selects the Sertifikati form of TPrPrecuKartina; all behaviour beyond that is inherited.
 */
#include "reports/goods/PrSertifKartinaForm.h"

TPrSertifKartina::TPrSertifKartina(db::Connection& db)
    : TPrPrecuKartina(db, KartinasForma::Sertifikati, QStringLiteral("PrSertifKartina"),
                      QStringLiteral("SERTIFIKĀTU KARTIŅA")) {}
