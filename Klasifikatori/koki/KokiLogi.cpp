#include "Klasifikatori/koki/KokiLogi.h"
#include "Klasifikatori/koki/FindN_KLIENTForm.h"
#include "Klasifikatori/koki/KlientuGrupSarForm.h"
#include "Klasifikatori/koki/N_TIKLSSarForm.h"
#include "common/data/LoguRegistrs.h"

void RegistretKokuLogus(LoguRegistrs& r) {
    // the main menu's rows
    r.izvelne("Klientugrupas1", "TKlientuGrupSar", [](QWidget* o) { return GetKlientuGrupSar(o); });
    r.izvelne("Veikalutkli1", "TN_TIKLSSar", [](QWidget* o) { return GetN_TIKLSSar(o); });

    // collected by the localisation editor
    r.tulkojams("KlientuGrupSar", [](QWidget* o) { return GetKlientuGrupSar(o); });
    r.tulkojams("N_TIKLSSar", [](QWidget* o) { return GetN_TIKLSSar(o); });
    r.tulkojams("FindN_KLIENT", [](QWidget* o) -> QWidget* { return CreateFindN_KLIENT(o); });
}

ZOVADE_LOGI(klasifikatori_koki, &RegistretKokuLogus);
