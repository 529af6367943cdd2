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

void RegistretPrecuLogus(LoguRegistrs& r) {
    // the main menu's rows
    r.izvelne("Zovade1", "Tn_klprec", [](QWidget* o) -> QWidget* { return Getn_klprec(o); });
    // a tool button without a menu item
    r.izvelne("btMemoryZovade", "TMemoryZovade", [](QWidget* o) -> QWidget* { return GetMemoryZovade(o); });

    // opened by name from lower libraries
    r.logs("n_klprec", [](QWidget* o) -> QWidget* { return Getn_klprec(o); });
    r.logs("n_prgrupSar", [](QWidget* o) -> QWidget* { return Getn_prgrupSar(o); });
    r.logs("PiegadatajuIzvele", [](QWidget* o) -> QWidget* { return GetPiegadatajuIzvele(o); });
    r.logs("PecuGrupuAtlaseKlients", [](QWidget* o) -> QWidget* { return GetPecuGrupuAtlaseKlients(o); });

    // collected by the localisation editor
    r.tulkojams("n_klprec", [](QWidget* o) -> QWidget* { return Getn_klprec(o); });
    r.tulkojams("SortimComboAtlase", [](QWidget* o) -> QWidget* { return CreateSortimComboAtlase(o); });
    r.tulkojams("PardCenuAlgoritmi", [](QWidget* o) -> QWidget* { return GetPardCenuAlgoritmi(o); });
    r.tulkojams("SortimentaRezgis", [](QWidget* o) -> QWidget* { return GetSortimentaRezgis(o); });
    r.tulkojams("SortimentaVide", [](QWidget* o) -> QWidget* { return GetSortimentaVide(o); });
    r.tulkojams("TekAtlikPaNodalam", [](QWidget* o) -> QWidget* { return CreateTekAtlikPaNodalam(o); });
    r.tulkojams("IzrakstSaraksts", [](QWidget* o) -> QWidget* { return CreateIzrakstSaraksts(o); });
}

ZOVADE_LOGI(klasifikatori_preces, &RegistretPrecuLogus);
