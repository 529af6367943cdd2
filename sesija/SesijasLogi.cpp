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

void UzstaditSesijasTulkosanu() {
    // Qt's own buttons and dialogs follow the chosen language even before a database answers
    ui::loadQtTranslations(MainFormDati && !MainFormDati->Valoda.isEmpty() ? MainFormDati->Valoda
                                                                           : QStringLiteral("LV"));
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

void UzstaditSesijasIzvadi() {
    DokumentuIzvade::MyErrorHandle = [](const QString& f, const QString& z) {
        if (MainFormDati && MainFormDati->ZOVADE_DB)
            MyErrorHandle(f, z);
        else
            ui::msg().show(f + QStringLiteral(": ") + z, ProgrammasNosaukums());
    };
}

namespace {
// Whatever program links the session gets its log and error rows, also one that never signs in
// through the start window (a tool or a test on its own data module).
const bool izvadeUzstadita = (UzstaditSesijasIzvadi(), true);
} // namespace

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
