#include "reports/goods/PrPrecuKartina3PapildcenaForm.h"

TPrPrecuKartina3Papildcena* PrPrecuKartina3Papildcena = nullptr;

TPrPrecuKartina3Papildcena* GetPrPrecuKartina3Papildcena(QWidget* owner) {
    if (!PrPrecuKartina3Papildcena) {
        PrPrecuKartina3Papildcena = new TPrPrecuKartina3Papildcena(owner);
        QObject::connect(PrPrecuKartina3Papildcena, &QObject::destroyed,
                         [] { PrPrecuKartina3Papildcena = nullptr; });
    }
    return PrPrecuKartina3Papildcena;
}

TPrPrecuKartina3Papildcena::TPrPrecuKartina3Papildcena(QWidget* owner)
    : TPrPrecuKartina(owner, KartinasForma::Papildcena3, QStringLiteral("PrPrecuKartina3Papildcena"),
                      QStringLiteral("PREČU KARTIŅAS 3. PAPILDCENĀS")) {}
