/*
 * Registers the levelling window twice, for the menu and for translation, with one shared opener.
 */
#include "service/izlidzinasana/IzlidzinasanasLogi.h"
#include "common/data/LoguRegistrs.h"
#include "service/izlidzinasana/InvIzlidzForm.h"

void RegistretIzlidzinasanasLogus(LoguRegistrs& r, std::function<SesijasVide()> sesija) {
    const auto logs = [sesija](QWidget* o) -> QWidget* { return GetInvIzlidz(o, sesija()); };
    r.izvelne("Preuatlikumuizldzinananoinventarizcijas1", "TInvIzlidz", logs);
    // The test only reads the pointer, so asking whether the window exists never creates it.
    r.tulkojams(
        "InvIzlidz", [] { return InvIzlidz != nullptr; }, logs);
}

ZOVADE_LOGI(service_izlidzinasana, [](LoguRegistrs& r) { RegistretIzlidzinasanasLogus(r, r.Sesija()); });
