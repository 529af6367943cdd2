/*
 * Ties the main menu's row to the transfer register; the opener captures the registry by
 * reference, so the registry must outlive it.
 */
#include "documents/parvietosana/ParvietosanaLogi.h"
#include "common/data/LoguRegistrs.h"
#include "documents/parvietosana/ParvietosanaForm.h"

void RegistretParvietosanasLogus(LoguRegistrs& r) {
    // the main menu's rows
    r.izvelne("Prvietoana1", "To_parpav",
              [&r](QWidget* o) -> QWidget* { return GetParvietosana(o, r.Dati()); });
}

ZOVADE_LOGI(documents_parvietosana, &RegistretParvietosanasLogus);
