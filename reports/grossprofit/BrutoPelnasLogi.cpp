#include "reports/grossprofit/BrutoPelnasLogi.h"
#include "common/data/LoguRegistrs.h"
#include "reports/grossprofit/BrutoPaNodalamForm.h"
#include "reports/grossprofit/PrBruttoPelnaArPVNForm.h"
#include "reports/grossprofit/PrBruttoPelnaForm.h"
#include "reports/grossprofit/PrBruttoPelnaStrukturvForm.h"
#include "reports/grossprofit/PrGrupuSummasPaMenesiemForm.h"
#include "reports/grossprofit/PrGrupuSummasPaNodalamForm.h"
#include "reports/grossprofit/PrUzcenojumsForm.h"

void RegistretBrutoPelnasLogus(LoguRegistrs& r) {
    // the main menu's rows
    r.izvelne("Brutopeaprecmnodaugriezum1", "TBrutoPaNodalam",
              [](QWidget* o) -> QWidget* { return BrutoPaNodalamDll(o); });

    // opened by name from lower libraries
    r.logs("PrBruttoPelna", [](QWidget* o) -> QWidget* { return GetPrBruttoPelna(o); });
    r.logs("PrBruttoPelnaArPVN", [](QWidget* o) -> QWidget* { return GetPrBruttoPelnaArPVN(o); });
    r.logs("PrBruttoPelnaStrukturv", [](QWidget* o) -> QWidget* { return GetPrBruttoPelnaStrukturv(o); });
    r.logs("PrUzcenojums", [](QWidget* o) -> QWidget* { return GetPrUzcenojums(o); });
    r.logs("PrGrupuSummasPaMenesiem", [](QWidget* o) -> QWidget* { return GetPrGrupuSummasPaMenesiem(o); });
    r.logs("PrGrupuSummasPaNodalam", [](QWidget* o) -> QWidget* { return GetPrGrupuSummasPaNodalam(o); });
}
