/*
 * Registers the client-group and shop-chain trees as menu windows, and both of them together with
 * the client search window as translatable ones. It stores only functions that make a window; none
 * is built here.
 */
#include "Klasifikatori/koki/KokiLogi.h"
#include "Klasifikatori/koki/FindN_KLIENTForm.h"
#include "Klasifikatori/koki/KlientuGrupSarForm.h"
#include "Klasifikatori/koki/N_TIKLSSarForm.h"
#include "common/data/LoguRegistrs.h"

// The lambdas hold `r` by reference and call Dati() when they run, so the register must outlive
// them.
void RegistretKokuLogus(LoguRegistrs& r) {
    // the main menu's rows
    r.izvelne("Klientugrupas1", "TKlientuGrupSar",
              [&r](QWidget* o) -> QWidget* { return GetKlientuGrupSar(o, r.Dati()); });
    r.izvelne("Veikalutkli1", "TN_TIKLSSar",
              [&r](QWidget* o) -> QWidget* { return GetN_TIKLSSar(o, r.Dati()); });

    // collected by the localisation editor
    r.tulkojams("KlientuGrupSar", [&r](QWidget* o) -> QWidget* { return GetKlientuGrupSar(o, r.Dati()); });
    r.tulkojams("N_TIKLSSar", [&r](QWidget* o) -> QWidget* { return GetN_TIKLSSar(o, r.Dati()); });
    r.tulkojams("FindN_KLIENT", [](QWidget* o) -> QWidget* { return CreateFindN_KLIENT(o); });
}

ZOVADE_LOGI(klasifikatori_koki, &RegistretKokuLogus);
