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

void RegistretIzrakstisanasLogus(LoguRegistrs& r) {
    // the main menu's rows
    r.izvelne("Pavadzmjuizrakstana1", "TIzrakstisana",
              [](QWidget* o) -> QWidget* { return GetIzrakstisana(o); });

    // opened by name from lower libraries
    r.logs("AtkartPZNumuriJautajums", [](QWidget* o) -> QWidget* { return GetAtkartPZNumuriJautajums(o); });
    r.logs("ApmaksatPZ", [](QWidget* o) -> QWidget* { return GetApmaksatPZ(o); });

    // collected by the localisation editor
    r.tulkojams("AtkartPZNumuriJautajums",
                [](QWidget* o) -> QWidget* { return GetAtkartPZNumuriJautajums(o); });
    r.tulkojams("UzDisketes", [](QWidget* o) -> QWidget* { return RaditUzDisketes(o); });
    r.tulkojams("Izrakstisana", [](QWidget* o) -> QWidget* { return GetIzrakstisana(o); });
    r.tulkojams("IzrakstisanaFiltrs", [](QWidget* o) -> QWidget* { return GetIzrakstisanaFiltrs(o); });
    r.tulkojams("frmExcelConfig", [](QWidget* o) -> QWidget* { return GetfrmExcelConfig(o); });
    r.tulkojams("KlientiAgenti", [](QWidget* o) -> QWidget* { return GetKlientiAgenti(o); });
    r.tulkojams("ApmaksatPZ", [](QWidget* o) -> QWidget* { return GetApmaksatPZ(o); });
    r.tulkojams("SanemtVisuIzr", [](QWidget* o) -> QWidget* { return GetSanemtVisuIzr(o); });
    r.tulkojams("PasutAtlaseIzrakstSummari",
                [](QWidget* o) -> QWidget* { return GetPasutAtlaseIzrakstSummari(o); });
    r.tulkojams("FimkorIzrakstisana", [](QWidget* o) -> QWidget* { return GetFimkorIzrakstisana(o); });
    r.tulkojams("PavadzVeidsJautajums", [](QWidget* o) -> QWidget* { return GetPavadzVeidsJautajums(o); });
    r.tulkojams("ParvietotVisuIzr", ParvietotVisuIzr, &GetParvietotVisuIzr);
    r.tulkojams("PZIzveleApmaksai", PZIzveleApmaksai, &GetPZIzveleApmaksai);
    r.tulkojams("GetPZNumurs", GetPZNumurs, &GetGetPZNumurs);
    r.tulkojams("TaraRegistracija", TaraRegistracija, &GetTaraRegistracija);
}

ZOVADE_LOGI(documents_izrakstisana, &RegistretIzrakstisanasLogus);
