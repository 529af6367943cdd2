/*
 * Puts one opener lambda behind both the menu row and the translatable-window entry, so either way
 * in reaches the same single window with the session read at that moment.
 */
#include "service/apvienosana/ApvienosanasLogi.h"
#include "common/data/LoguRegistrs.h"
#include "service/apvienosana/PreceKlientMainaForm.h"

void RegistretApvienosanasLogus(LoguRegistrs& r, std::function<SesijasVide()> sesija) {
    const auto logs = [sesija](QWidget* o) -> QWidget* { return GetPreceKlientMaina(o, sesija()); };
    r.izvelne("PreuKlientumaia1", "TPreceKlientMaina", logs);
    r.tulkojams(
        "PreceKlientMaina", [] { return PreceKlientMaina != nullptr; }, logs);
}

ZOVADE_LOGI(service_apvienosana, [](LoguRegistrs& r) { RegistretApvienosanasLogus(r, r.Sesija()); });
