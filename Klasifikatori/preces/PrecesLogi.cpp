/*
 * Registers the windows of the goods classifier as factories, so that other code can open them by
 * name without including their headers. Menu rows and the tool button, windows opened by name and
 * windows offered for translation are registered separately, which is why the goods card appears
 * in all three groups. Registration only hands over the factories; the session data is fetched
 * through r.Dati() when one of them runs.
 */
#include "Klasifikatori/preces/PrecesLogi.h"
#include "Klasifikatori/preces/IzrakstSarakstsForm.h"
#include "Klasifikatori/preces/MemoryZovadeForm.h"
#include "Klasifikatori/preces/PardCenuAlgoritmi.h"
#include "Klasifikatori/preces/PiegadatajuIzveleForm.h"
#include "Klasifikatori/preces/PrGrupuSarForm.h"
#include "Klasifikatori/preces/PrecesForm.h"
#include "Klasifikatori/preces/SortimComboAtlase.h"
#include "Klasifikatori/preces/SortimentaRezgisForm.h"
#include "Klasifikatori/preces/SortimentaVide.h"
#include "Klasifikatori/preces/TekAtlikPaNodalam.h"
#include "common/data/LoguRegistrs.h"

// The factories hold r by reference, so the registry must outlive each of them.
void RegistretPrecuLogus(LoguRegistrs& r) {
    // the main menu's rows
    r.izvelne("Zovade1", "Tn_klprec", [&r](QWidget* o) -> QWidget* { return Getn_klprec(o, r.Dati()); });
    // a tool button without a menu item
    r.izvelne("btMemoryZovade", "TMemoryZovade",
              [&r](QWidget* o) -> QWidget* { return GetMemoryZovade(o, r.Dati()); });

    // opened by name from lower libraries
    r.logs("n_klprec", [&r](QWidget* o) -> QWidget* { return Getn_klprec(o, r.Dati()); });
    r.logs("n_prgrupSar", [&r](QWidget* o) -> QWidget* { return Getn_prgrupSar(o, r.Dati()); });
    r.logs("PiegadatajuIzvele", [&r](QWidget* o) -> QWidget* { return GetPiegadatajuIzvele(o, r.Dati()); });
    r.logs("PecuGrupuAtlaseKlients",
           [&r](QWidget* o) -> QWidget* { return GetPecuGrupuAtlaseKlients(o, r.Dati()); });

    // collected by the localisation editor
    r.tulkojams("n_klprec", [&r](QWidget* o) -> QWidget* { return Getn_klprec(o, r.Dati()); });
    // This window needs only its owner and no session data, so the factory captures nothing.
    r.tulkojams("SortimComboAtlase", [](QWidget* o) -> QWidget* { return CreateSortimComboAtlase(o); });
    r.tulkojams("PardCenuAlgoritmi",
                [&r](QWidget* o) -> QWidget* { return GetPardCenuAlgoritmi(o, r.Dati()); });
    r.tulkojams("SortimentaRezgis",
                [&r](QWidget* o) -> QWidget* { return GetSortimentaRezgis(o, r.Dati()); });
    r.tulkojams("SortimentaVide", [&r](QWidget* o) -> QWidget* { return GetSortimentaVide(o, r.Dati()); });
    r.tulkojams("TekAtlikPaNodalam",
                [&r](QWidget* o) -> QWidget* { return CreateTekAtlikPaNodalam(o, r.Dati()); });
    r.tulkojams("IzrakstSaraksts",
                [&r](QWidget* o) -> QWidget* { return CreateIzrakstSaraksts(o, r.Dati()); });
}

// Ties the function to the module name klasifikatori_preces; nothing else here calls it.
ZOVADE_LOGI(klasifikatori_preces, &RegistretPrecuLogus);
