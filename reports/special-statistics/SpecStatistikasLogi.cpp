/*
 * Makes the special statistics window and its report forms known to the program. The window is
 * registered for the main menu and for the localisation editor, both through
 * GetAtskSpecStatistika. The report forms go into the program's shared print-form registry as a
 * name with a factory, so the window's handlers can ask for a form by name without including its
 * class. Nothing is created during registration; the lambdas run when a window or form is wanted.
 */
#include "reports/special-statistics/SpecStatistikasLogi.h"
#include "common/data/LoguRegistrs.h"
#include "common/output/DrukasFormas.h"
#include "reports/special-statistics/AtskSpecStatistikaForm.h"
#include "reports/special-statistics/PrApgrPrGrupNodalamForm.h"
#include "reports/special-statistics/PrApgrStrukturaForm.h"
#include "reports/special-statistics/PrApgrozHevantoForm.h"
#include "reports/special-statistics/PrBrutoPelnaKlientiemForm.h"
#include "reports/special-statistics/PrKlientiPrecuGrupasForm.h"
#include "reports/special-statistics/PrPardBruttoForm.h"
#include "reports/special-statistics/PrPasutSanemtsIzrakstForm.h"
#include "reports/special-statistics/PrPrognozesana2Form.h"
#include "reports/special-statistics/PrPrognozesanaForm.h"
#include "reports/special-statistics/PrReazlizAtlikForm.h"
#include "reports/special-statistics/PrSagadePlanosanaForm.h"
#include "reports/special-statistics/PrSpecZovadeKlGrupasForm.h"

// The lambdas copy the session out of the registry at registration, so they do not depend on the
// registry object later. The localisation entry also has a test that tells whether the window
// currently exists.
void RegistretSpecStatistikasLogus(LoguRegistrs& r) {
    // the main menu's row (the tool-bar button follows it)
    r.izvelne("Specilsstatistikasatskaites1", "TAtskSpecStatistika",
              [s = r.Sesija()](QWidget* o) -> QWidget* { return GetAtskSpecStatistika(o, s); });

    // the hub's report forms, made by name
    DrukasFormuRegistrs& d = ProgrammasDrukasFormas();
    // The string is the key a form is looked up by, so renaming it here breaks whoever asks for
    // the old name. Each call makes a new form on the connection passed in and hands its ownership
    // to the caller, so no state carries over between runs.
    d.registret(QStringLiteral("PrSpecZovadeKlGrupas"),
                [](db::Connection& c) { return std::make_unique<TPrSpecZovadeKlGrupas>(c); });
    d.registret(QStringLiteral("PrKlientiPrecuGrupas"),
                [](db::Connection& c) { return std::make_unique<TPrKlientiPrecuGrupas>(c); });
    d.registret(QStringLiteral("PrApgrStruktura"),
                [](db::Connection& c) { return std::make_unique<TPrApgrStruktura>(c); });
    d.registret(QStringLiteral("PrBrutoPelnaKlientiem"),
                [](db::Connection& c) { return std::make_unique<TPrBrutoPelnaKlientiem>(c); });
    d.registret(QStringLiteral("PrApgrozHevanto"),
                [](db::Connection& c) { return std::make_unique<TPrApgrozHevanto>(c); });
    d.registret(QStringLiteral("PrReazlizAtlik"),
                [](db::Connection& c) { return std::make_unique<TPrReazlizAtlik>(c); });

    d.registret(QStringLiteral("PrPasutSanemtsIzrakst"),
                [](db::Connection& c) { return std::make_unique<TPrPasutSanemtsIzrakst>(c); });
    d.registret(QStringLiteral("PrSagadePlanosana"),
                [](db::Connection& c) { return std::make_unique<TPrSagadePlanosana>(c); });
    d.registret(QStringLiteral("PrPrognozesana"),
                [](db::Connection& c) { return std::make_unique<TPrPrognozesana>(c); });
    d.registret(QStringLiteral("PrPrognozesana2"),
                [](db::Connection& c) { return std::make_unique<TPrPrognozesana2>(c); });
    d.registret(QStringLiteral("PrPardBrutto"),
                [](db::Connection& c) { return std::make_unique<TPrPardBrutto>(c); });
    d.registret(QStringLiteral("PrApgrPrGrupNodalam"),
                [](db::Connection& c) { return std::make_unique<TPrApgrPrGrupNodalam>(c); });

    // collected by the localisation editor
    r.tulkojams(
        "AtskSpecStatistika", [] { return AtskSpecStatistika != nullptr; },
        [s = r.Sesija()](QWidget* o) -> QWidget* { return GetAtskSpecStatistika(o, s); });
}

// Ties the registration function to this module's name; a new form of the window only needs a line
// in that function.
ZOVADE_LOGI(reports_special_statistics, &RegistretSpecStatistikasLogus);
