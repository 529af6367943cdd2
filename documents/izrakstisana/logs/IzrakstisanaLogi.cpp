/*
 * Fills a window registry with named factories, so the windows can be reached by string without
 * including their headers. The factories are lambdas that take the owner widget and call a Get or
 * Radit function when run, so registering creates no window. There are three kinds of entry: menu
 * rows, windows opened by name and windows offered for translation. One window may appear under
 * several of them.
 */
#include "documents/izrakstisana/logs/IzrakstisanaLogi.h"
#include "common/data/LoguRegistrs.h"
#include "documents/izrakstisana/importi/IzrakstImportuLogi.h"
#include "documents/izrakstisana/importi/UzDisketesForm.h"
#include "documents/izrakstisana/logs/ApmaksatPZForm.h"
#include "documents/izrakstisana/logs/AtkartPZNumuriJautajumsForm.h"
#include "documents/izrakstisana/logs/IzrakstisanaFiltrsForm.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "documents/izrakstisana/logs/KlientiAgentiForm.h"
#include "documents/izrakstisana/logs/PZDialogi.h"
#include "documents/izrakstisana/riki/FimkorIzrakstisanaForm.h"
#include "documents/izrakstisana/riki/ParvietotVisuIzrForm.h"
#include "documents/izrakstisana/riki/PasutAtlaseIzrakstSummariForm.h"
#include "documents/izrakstisana/riki/PavadzVeidsJautajumsForm.h"
#include "documents/izrakstisana/riki/SanemtVisuIzrForm.h"
#include "documents/izrakstisana/riki/TaraRegistracijaForm.h"

// The lambdas hold r by reference and ask it for Dati() only when they run. The registry must
// therefore outlive them, and the session data need not be ready at registration.
void RegistretIzrakstisanasLogus(LoguRegistrs& r) {
    // the main menu's rows
    r.izvelne("Pavadzmjuizrakstana1", "TIzrakstisana",
              [&r](QWidget* o) -> QWidget* { return GetIzrakstisana(o, r.Dati()); });

    // opened by name from lower libraries
    r.logs("AtkartPZNumuriJautajums",
           [&r](QWidget* o) -> QWidget* { return GetAtkartPZNumuriJautajums(o, r.Dati()); });
    r.logs("ApmaksatPZ", [&r](QWidget* o) -> QWidget* { return GetApmaksatPZ(o, r.Dati()); });

    // collected by the localisation editor
    r.tulkojams("AtkartPZNumuriJautajums",
                [&r](QWidget* o) -> QWidget* { return GetAtkartPZNumuriJautajums(o, r.Dati()); });
    r.tulkojams("UzDisketes", [&r](QWidget* o) -> QWidget* { return RaditUzDisketes(o, r.Dati()); });
    // The same factory as the menu row's, but under the name without the leading T; the two names
    // are separate keys.
    r.tulkojams("Izrakstisana", [&r](QWidget* o) -> QWidget* { return GetIzrakstisana(o, r.Dati()); });
    r.tulkojams("IzrakstisanaFiltrs",
                [&r](QWidget* o) -> QWidget* { return GetIzrakstisanaFiltrs(o, r.Dati()); });
    r.tulkojams("frmExcelConfig", [](QWidget* o) -> QWidget* { return GetfrmExcelConfig(o); });
    // The name equals the one the form passes to ui::Form in its constructor, as with
    // PZIzveleApmaksai and GetPZNumurs. These factories need no session data, so nothing is
    // captured.
    r.tulkojams("KlientiAgenti", [](QWidget* o) -> QWidget* { return GetKlientiAgenti(o); });
    r.tulkojams("ApmaksatPZ", [&r](QWidget* o) -> QWidget* { return GetApmaksatPZ(o, r.Dati()); });
    r.tulkojams("SanemtVisuIzr", [&r](QWidget* o) -> QWidget* { return GetSanemtVisuIzr(o, r.Dati()); });
    r.tulkojams("PasutAtlaseIzrakstSummari",
                [&r](QWidget* o) -> QWidget* { return GetPasutAtlaseIzrakstSummari(o, r.Dati()); });
    r.tulkojams("FimkorIzrakstisana",
                [&r](QWidget* o) -> QWidget* { return GetFimkorIzrakstisana(o, r.Dati()); });
    r.tulkojams("PavadzVeidsJautajums",
                [&r](QWidget* o) -> QWidget* { return GetPavadzVeidsJautajums(o, r.Dati()); });
    // This form of the entry also takes a test whether the window's global pointer is set. The
    // lambda reads the pointer at each call; a plain bool would freeze the value it had at
    // registration.
    r.tulkojams(
        "ParvietotVisuIzr", [] { return ParvietotVisuIzr != nullptr; },
        [&r](QWidget* o) -> QWidget* { return GetParvietotVisuIzr(o, r.Dati()); });
    r.tulkojams(
        "PZIzveleApmaksai", [] { return PZIzveleApmaksai != nullptr; },
        [&r](QWidget* o) -> QWidget* { return GetPZIzveleApmaksai(o, r.Dati()); });
    // GetGetPZNumurs takes the owner alone, so its address is passed directly, without a lambda to
    // supply r.Dati().
    r.tulkojams("GetPZNumurs", GetPZNumurs, &GetGetPZNumurs);
    r.tulkojams(
        "TaraRegistracija", [] { return TaraRegistracija != nullptr; },
        [&r](QWidget* o) -> QWidget* { return GetTaraRegistracija(o, r.Dati()); });
}

ZOVADE_LOGI(documents_izrakstisana, &RegistretIzrakstisanasLogus);
