/*
 * Registers the seven order processing windows by name, each with a function that fetches it for a
 * given owner. The same names go into two lists, one for opening and one for translation, so a
 * window added here needs an entry in both. Nothing is created during registration: a window is
 * fetched when its function is called.
 */
#include "documents/pasutijumi/apstrade/ApstradeLogi.h"
#include "common/data/LoguRegistrs.h"
#include "documents/pasutijumi/apstrade/GetNumursSerijaForm.h"
#include "documents/pasutijumi/apstrade/PZArAtlasiForm.h"
#include "documents/pasutijumi/apstrade/PasutApstiprinPircForm.h"
#include "documents/pasutijumi/apstrade/PasutEditVirselForm.h"
#include "documents/pasutijumi/apstrade/PasutPZSalidzinasanaForm.h"
#include "documents/pasutijumi/apstrade/PasutPiegadatForm.h"
#include "documents/pasutijumi/apstrade/PasutijumsNoIezimetajiemForm.h"

// The functions hold the registry by reference, so it has to outlive them, and they ask it for
// Dati() at the call, not at registration. The written return type turns the different window
// pointers into the one QWidget* they share.
void RegistretPasutijumuApstradesLogus(LoguRegistrs& r) {
    // opened by name from lower libraries
    r.logs("PasutApstiprinPirc", [&r](QWidget* o) -> QWidget* { return GetPasutApstiprinPirc(o, r.Dati()); });
    r.logs("PasutPZSalidzinasana",
           [&r](QWidget* o) -> QWidget* { return GetPasutPZSalidzinasana(o, r.Dati()); });
    r.logs("PasutijumsNoIezimetajiem",
           [&r](QWidget* o) -> QWidget* { return GetPasutijumsNoIezimetajiem(o, r.Dati()); });
    r.logs("PasutPiegadat", [&r](QWidget* o) -> QWidget* { return GetPasutPiegadat(o, r.Dati()); });
    r.logs("PasutEditVirsel", [&r](QWidget* o) -> QWidget* { return GetPasutEditVirsel(o, r.Dati()); });
    r.logs("PZArAtlasi", [&r](QWidget* o) -> QWidget* { return GetPZArAtlasi(o, r.Dati()); });
    // The getter has another name here because GetNumursSerija is already the global pointer to
    // the window.
    r.logs("GetNumursSerija", [&r](QWidget* o) -> QWidget* { return RaditGetNumursSerija(o, r.Dati()); });

    // collected by the localisation editor
    r.tulkojams("PasutApstiprinPirc",
                [&r](QWidget* o) -> QWidget* { return GetPasutApstiprinPirc(o, r.Dati()); });
    r.tulkojams("PZArAtlasi", [&r](QWidget* o) -> QWidget* { return GetPZArAtlasi(o, r.Dati()); });
    r.tulkojams("PasutPZSalidzinasana",
                [&r](QWidget* o) -> QWidget* { return GetPasutPZSalidzinasana(o, r.Dati()); });
    r.tulkojams("PasutijumsNoIezimetajiem",
                [&r](QWidget* o) -> QWidget* { return GetPasutijumsNoIezimetajiem(o, r.Dati()); });
    r.tulkojams("PasutPiegadat", [&r](QWidget* o) -> QWidget* { return GetPasutPiegadat(o, r.Dati()); });
    r.tulkojams("PasutEditVirsel", [&r](QWidget* o) -> QWidget* { return GetPasutEditVirsel(o, r.Dati()); });
    r.tulkojams("GetNumursSerija",
                [&r](QWidget* o) -> QWidget* { return RaditGetNumursSerija(o, r.Dati()); });
}

// Hands over the function's address; the registry itself arrives as its argument when it is
// called.
ZOVADE_LOGI(documents_pasutijumi_apstrade, &RegistretPasutijumuApstradesLogus);
