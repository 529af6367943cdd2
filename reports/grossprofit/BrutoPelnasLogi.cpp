/*
 * Makes the gross-profit windows known to the program: one main menu row that opens the list by
 * departments, and six print forms that other code can ask for by name without including their
 * headers. RegistretBrutoPelnasLogus does both, and ZOVADE_LOGI at the end hands it over for
 * registration.
 */
#include "reports/grossprofit/BrutoPelnasLogi.h"
#include "common/data/LoguRegistrs.h"
#include "common/output/DrukasFormas.h"
#include "reports/grossprofit/BrutoPaNodalamForm.h"
#include "reports/grossprofit/PrBruttoPelnaArPVNForm.h"
#include "reports/grossprofit/PrBruttoPelnaForm.h"
#include "reports/grossprofit/PrBruttoPelnaStrukturvForm.h"
#include "reports/grossprofit/PrGrupuSummasPaMenesiemForm.h"
#include "reports/grossprofit/PrGrupuSummasPaNodalamForm.h"
#include "reports/grossprofit/PrUzcenojumsForm.h"

// The menu lambda keeps a reference to r and calls r.Dati() only when the row is opened, so the
// registry has to outlive its rows.
void RegistretBrutoPelnasLogus(LoguRegistrs& r) {
    // the main menu's rows
    r.izvelne("Brutopeaprecmnodaugriezum1", "TBrutoPaNodalam",
              [&r](QWidget* o) -> QWidget* { return BrutoPaNodalamDll(o, r.Dati()); });

    // print forms made by name from lower libraries
    DrukasFormuRegistrs& d = ProgrammasDrukasFormas();
    // The text is the key a form is requested by, so it must stay equal to what callers pass. Each
    // call of a factory makes a new form on the connection given then.
    d.registret(QStringLiteral("PrBruttoPelna"),
                [](db::Connection& c) { return std::make_unique<TPrBruttoPelna>(c); });
    d.registret(QStringLiteral("PrBruttoPelnaArPVN"),
                [](db::Connection& c) { return std::make_unique<TPrBruttoPelnaArPVN>(c); });
    d.registret(QStringLiteral("PrBruttoPelnaStrukturv"),
                [](db::Connection& c) { return std::make_unique<TPrBruttoPelnaStrukturv>(c); });
    d.registret(QStringLiteral("PrUzcenojums"),
                [](db::Connection& c) { return std::make_unique<TPrUzcenojums>(c); });
    d.registret(QStringLiteral("PrGrupuSummasPaMenesiem"),
                [](db::Connection& c) { return std::make_unique<TPrGrupuSummasPaMenesiem>(c); });
    d.registret(QStringLiteral("PrGrupuSummasPaNodalam"),
                [](db::Connection& c) { return std::make_unique<TPrGrupuSummasPaNodalam>(c); });
}

ZOVADE_LOGI(reports_grossprofit, &RegistretBrutoPelnasLogus);
