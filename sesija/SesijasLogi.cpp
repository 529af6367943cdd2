#include "sesija/SesijasLogi.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/output/Excelexport.h"
#include "platform/core/Error.h"
#include "platform/ui/Messages.h"
#include "platform/ui/QtTranslations.h"
#include "sesija/Kludas.h"

void UzstaditSesijasTulkosanu(TMainFormDati& sesija) {
    ui::loadQtTranslations(!sesija.Valoda.isEmpty() ? sesija.Valoda : QStringLiteral("LV"));
    if (!sesija.ZOVADE_DB) {
        NotiritTulkosanu();
        return;
    }
    UzstaditTulkosanu(*sesija.ZOVADE_DB, sesija.AutoSavienojums(), sesija.Valoda, sesija.LietotajaVards,
                      sesija.DbUTF8);
}

void UzstaditSesijasIzskatu(TMainFormDati& sesija) {
    UzstaditLoguIzskatu({sesija.FontaIzmers, sesija.NeMaksimizet});
}

int IrKrievuFonts(TMainFormDati& sesija) {
    if (!sesija.ZOVADE_DB) throw core::Error(QStringLiteral("Datu bāze nav pieslēgta"));
    return IrKrievuFonts(*sesija.ZOVADE_DB);
}

void UzstaditSesijasIzvadi(TMainFormDati& sesija) {
    DokumentuIzvade::MyErrorHandle = [&sesija](const QString& f, const QString& z) {
        if (sesija.ZOVADE_DB)
            MyErrorHandle(sesija, f, z);
        else
            ui::msg().show(f + QStringLiteral(": ") + z, ProgrammasNosaukums());
    };
}
