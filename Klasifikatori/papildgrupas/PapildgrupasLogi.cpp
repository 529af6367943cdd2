#include "Klasifikatori/papildgrupas/PapildgrupasLogi.h"
#include "Klasifikatori/papildgrupas/PapildGrup1Form.h"
#include "common/data/LoguRegistrs.h"

void RegistretPapildgrupuLogus(LoguRegistrs& r) {
    // the main menu's rows
    // rights code "7", as every opener passes
    r.izvelne("Papildusgrupa11", "Tn_PapildGrup1", [&r](QWidget* o) -> QWidget* {
        QWidget* w = CreateN_PapildGrup1(o, r.Dati(), QStringLiteral("7"));
        w->setProperty(PickedKeyProperty, 0); // no preselection, and a double click only closes
        return w;
    });

    // opened by name from lower libraries
    r.logs("n_PapildGrup1", [&r](QWidget* o) -> QWidget* { return Getn_PapildGrup1(o, r.Dati()); });

    // collected by the localisation editor
    r.tulkojams("n_PapildGrup1", [&r](QWidget* o) -> QWidget* { return Getn_PapildGrup1(o, r.Dati()); });
}

ZOVADE_LOGI(klasifikatori_papildgrupas, &RegistretPapildgrupuLogus);
