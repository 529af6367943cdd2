/*
 * Registers the period lock window for its menu item and for translation, passing an
 * exists-already test; the session is asked for afresh at each call.
 */
#include "service/periodi/PerioduLogi.h"
#include "common/data/LoguRegistrs.h"
#include "service/periodi/AtlautasDienasForm.h"

void RegistretPerioduLogus(LoguRegistrs& r, std::function<SesijasVide()> sesija) {
    const auto logs = [sesija](QWidget* o) -> QWidget* { return GetAtlautasDienas(o, sesija()); };
    r.izvelne("Periodubloana1", "TAtlautasDienas", logs);
    r.tulkojams(
        "AtlautasDienas", [] { return AtlautasDienas != nullptr; }, logs);
}

ZOVADE_LOGI(service_periodi, [](LoguRegistrs& r) { RegistretPerioduLogus(r, r.Sesija()); });
