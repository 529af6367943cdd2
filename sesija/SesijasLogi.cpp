#include "sesija/SesijasLogi.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "platform/core/Error.h"

void UzstaditSesijasTulkosanu() {
    if (!MainFormDati || !MainFormDati->ZOVADE_DB) {
        NotiritTulkosanu();
        return;
    }
    TMainFormDati& d = *MainFormDati;
    UzstaditTulkosanu(*d.ZOVADE_DB, d.AutoSavienojums(), d.Valoda, d.LietotajaVards, d.DbUTF8);
}

void UzstaditSesijasIzskatu() {
    if (!MainFormDati) return;
    UzstaditLoguIzskatu({MainFormDati->FontaIzmers, MainFormDati->NeMaksimizet});
}

int IrKrievuFonts() {
    if (!MainFormDati || !MainFormDati->ZOVADE_DB)
        throw core::Error(QStringLiteral("Datu bāze nav pieslēgta"));
    return IrKrievuFonts(*MainFormDati->ZOVADE_DB);
}
