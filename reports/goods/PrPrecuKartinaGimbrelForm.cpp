#include "reports/goods/PrPrecuKartinaGimbrelForm.h"

TPrPrecuKartinaGimbrel* PrPrecuKartinaGimbrel = nullptr;

TPrPrecuKartinaGimbrel* GetPrPrecuKartinaGimbrel(QWidget* owner) {
    if (!PrPrecuKartinaGimbrel) {
        PrPrecuKartinaGimbrel = new TPrPrecuKartinaGimbrel(owner);
        QObject::connect(PrPrecuKartinaGimbrel, &QObject::destroyed, [] { PrPrecuKartinaGimbrel = nullptr; });
    }
    return PrPrecuKartinaGimbrel;
}

TPrPrecuKartinaGimbrel::TPrPrecuKartinaGimbrel(QWidget* owner)
    : TPrPrecuKartina(owner, KartinasForma::Strukturv, QStringLiteral("PrPrecuKartinaGimbrel"),
                      QStringLiteral("PREČU KARTIŅAS")) {}
