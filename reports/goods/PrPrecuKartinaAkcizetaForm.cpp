#include "reports/goods/PrPrecuKartinaAkcizetaForm.h"

TPrPrecuKartinaAkcizeta* PrPrecuKartinaAkcizeta = nullptr;

TPrPrecuKartinaAkcizeta* GetPrPrecuKartinaAkcizeta(QWidget* owner) {
    if (!PrPrecuKartinaAkcizeta) {
        PrPrecuKartinaAkcizeta = new TPrPrecuKartinaAkcizeta(owner);
        QObject::connect(PrPrecuKartinaAkcizeta, &QObject::destroyed,
                         [] { PrPrecuKartinaAkcizeta = nullptr; });
    }
    return PrPrecuKartinaAkcizeta;
}

TPrPrecuKartinaAkcizeta::TPrPrecuKartinaAkcizeta(QWidget* owner)
    : TPrPrecuKartina(owner, KartinasForma::Akcizeta, QStringLiteral("PrPrecuKartinaAkcizeta"),
                      QStringLiteral("PREČU KARTIŅAS")) {}
