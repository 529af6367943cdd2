#include "reports/goods/PrSertifKartinaForm.h"

TPrSertifKartina* PrSertifKartina = nullptr;

TPrSertifKartina* GetPrSertifKartina(QWidget* owner) {
    if (!PrSertifKartina) {
        PrSertifKartina = new TPrSertifKartina(owner);
        QObject::connect(PrSertifKartina, &QObject::destroyed, [] { PrSertifKartina = nullptr; });
    }
    return PrSertifKartina;
}

TPrSertifKartina::TPrSertifKartina(QWidget* owner)
    : TPrPrecuKartina(owner, KartinasForma::Sertifikati, QStringLiteral("PrSertifKartina"),
                      QStringLiteral("SERTIFIKĀTU KARTIŅA")) {}
