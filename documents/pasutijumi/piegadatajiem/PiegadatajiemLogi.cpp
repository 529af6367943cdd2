#include "documents/pasutijumi/piegadatajiem/PiegadatajiemLogi.h"
#include "common/data/LoguRegistrs.h"
#include "documents/pasutijumi/piegadatajiem/PasutGrafiksForm.h"
#include "documents/pasutijumi/piegadatajiem/PasutPiegArStatistikuForm.h"
#include "documents/pasutijumi/piegadatajiem/PasutPiegNoMinimumaForm.h"
#include "documents/pasutijumi/piegadatajiem/PasutVirselForm.h"
#include "documents/pasutijumi/piegadatajiem/SummaraPasutAtsifrejumsForm.h"

void RegistretPiegadatajuPasutijumuLogus(LoguRegistrs& r) {
    // opened by name from lower libraries
    r.logs("PasutPiegArStatistiku", [](QWidget* o) -> QWidget* { return GetPasutPiegArStatistiku(o); });
    r.logs("PasutPiegNoMinimuma", [](QWidget* o) -> QWidget* { return GetPasutPiegNoMinimuma(o); });
    r.logs("SummaraPasutAtsifrejums", [](QWidget* o) -> QWidget* { return GetSummaraPasutAtsifrejums(o); });
    r.logs("PasutGrafiks", [](QWidget* o) -> QWidget* { return GetPasutGrafiks(o); });

    // collected by the localisation editor
    r.tulkojams("PasutPiegArStatistiku", [](QWidget* o) -> QWidget* { return GetPasutPiegArStatistiku(o); });
    r.tulkojams("PasutPiegNoMinimuma", [](QWidget* o) -> QWidget* { return GetPasutPiegNoMinimuma(o); });
    r.tulkojams("SummaraPasutAtsifrejums",
                [](QWidget* o) -> QWidget* { return GetSummaraPasutAtsifrejums(o); });
    r.tulkojams("PasutGrafiks", [](QWidget* o) -> QWidget* { return GetPasutGrafiks(o); });
    r.tulkojams("PasutVirsel", [](QWidget* o) -> QWidget* { return GetPasutVirsel(o); });
}

ZOVADE_LOGI(documents_pasutijumi_piegadatajiem, &RegistretPiegadatajuPasutijumuLogus);
