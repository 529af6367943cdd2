#include "documents/pasutijumi/piegadatajiem/PiegadatajiemLogi.h"
#include "common/data/LoguRegistrs.h"
#include "documents/pasutijumi/piegadatajiem/PasutGrafiksForm.h"
#include "documents/pasutijumi/piegadatajiem/PasutPiegArStatistikuForm.h"
#include "documents/pasutijumi/piegadatajiem/PasutPiegNoMinimumaForm.h"
#include "documents/pasutijumi/piegadatajiem/PasutVirselForm.h"
#include "documents/pasutijumi/piegadatajiem/SummaraPasutAtsifrejumsForm.h"

void RegistretPiegadatajuPasutijumuLogus(LoguRegistrs& r) {
    // opened by name from lower libraries
    r.logs("PasutPiegArStatistiku",
           [&r](QWidget* o) -> QWidget* { return GetPasutPiegArStatistiku(o, r.Dati()); });
    r.logs("PasutPiegNoMinimuma",
           [&r](QWidget* o) -> QWidget* { return GetPasutPiegNoMinimuma(o, r.Dati()); });
    r.logs("SummaraPasutAtsifrejums",
           [&r](QWidget* o) -> QWidget* { return GetSummaraPasutAtsifrejums(o, r.Dati()); });
    r.logs("PasutGrafiks", [&r](QWidget* o) -> QWidget* { return GetPasutGrafiks(o, r.Dati()); });

    // collected by the localisation editor
    r.tulkojams("PasutPiegArStatistiku",
                [&r](QWidget* o) -> QWidget* { return GetPasutPiegArStatistiku(o, r.Dati()); });
    r.tulkojams("PasutPiegNoMinimuma",
                [&r](QWidget* o) -> QWidget* { return GetPasutPiegNoMinimuma(o, r.Dati()); });
    r.tulkojams("SummaraPasutAtsifrejums",
                [&r](QWidget* o) -> QWidget* { return GetSummaraPasutAtsifrejums(o, r.Dati()); });
    r.tulkojams("PasutGrafiks", [&r](QWidget* o) -> QWidget* { return GetPasutGrafiks(o, r.Dati()); });
    r.tulkojams("PasutVirsel", [&r](QWidget* o) -> QWidget* { return GetPasutVirsel(o, r.Dati()); });
}

ZOVADE_LOGI(documents_pasutijumi_piegadatajiem, &RegistretPiegadatajuPasutijumuLogus);
