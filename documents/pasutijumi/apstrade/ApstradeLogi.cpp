#include "documents/pasutijumi/apstrade/ApstradeLogi.h"
#include "common/data/LoguRegistrs.h"
#include "documents/pasutijumi/apstrade/GetNumursSerijaForm.h"
#include "documents/pasutijumi/apstrade/PZArAtlasiForm.h"
#include "documents/pasutijumi/apstrade/PasutApstiprinPircForm.h"
#include "documents/pasutijumi/apstrade/PasutEditVirselForm.h"
#include "documents/pasutijumi/apstrade/PasutPZSalidzinasanaForm.h"
#include "documents/pasutijumi/apstrade/PasutPiegadatForm.h"
#include "documents/pasutijumi/apstrade/PasutijumsNoIezimetajiemForm.h"

void RegistretPasutijumuApstradesLogus(LoguRegistrs& r) {
    // opened by name from lower libraries
    r.logs("PasutApstiprinPirc", [](QWidget* o) -> QWidget* { return GetPasutApstiprinPirc(o); });
    r.logs("PasutPZSalidzinasana", [](QWidget* o) -> QWidget* { return GetPasutPZSalidzinasana(o); });
    r.logs("PasutijumsNoIezimetajiem", [](QWidget* o) -> QWidget* { return GetPasutijumsNoIezimetajiem(o); });
    r.logs("PasutPiegadat", [](QWidget* o) -> QWidget* { return GetPasutPiegadat(o); });
    r.logs("PasutEditVirsel", [](QWidget* o) -> QWidget* { return GetPasutEditVirsel(o); });
    r.logs("PZArAtlasi", [](QWidget* o) -> QWidget* { return GetPZArAtlasi(o); });
    r.logs("GetNumursSerija", [](QWidget* o) -> QWidget* { return RaditGetNumursSerija(o); });

    // collected by the localisation editor
    r.tulkojams("PasutApstiprinPirc", [](QWidget* o) -> QWidget* { return GetPasutApstiprinPirc(o); });
    r.tulkojams("PZArAtlasi", [](QWidget* o) -> QWidget* { return GetPZArAtlasi(o); });
    r.tulkojams("PasutPZSalidzinasana", [](QWidget* o) -> QWidget* { return GetPasutPZSalidzinasana(o); });
    r.tulkojams("PasutijumsNoIezimetajiem",
                [](QWidget* o) -> QWidget* { return GetPasutijumsNoIezimetajiem(o); });
    r.tulkojams("PasutPiegadat", [](QWidget* o) -> QWidget* { return GetPasutPiegadat(o); });
    r.tulkojams("PasutEditVirsel", [](QWidget* o) -> QWidget* { return GetPasutEditVirsel(o); });
    r.tulkojams("GetNumursSerija", [](QWidget* o) -> QWidget* { return RaditGetNumursSerija(o); });
}

ZOVADE_LOGI(documents_pasutijumi_apstrade, &RegistretPasutijumuApstradesLogus);
