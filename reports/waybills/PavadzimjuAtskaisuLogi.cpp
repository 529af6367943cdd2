/*
 * Makes the waybill reports reachable by name: the hub window for the menu and the localisation
 * editor, and each print form for whoever asks the form registry for it. Registration only stores
 * small functions; no window or form is built until one of them is called. The menu and the editor
 * both go through GetAtskPavadzimes, so they share one hub. The macro at the end hands the
 * registering function to the program.
 */
#include "reports/waybills/PavadzimjuAtskaisuLogi.h"
#include "common/data/LoguRegistrs.h"
#include "common/output/DrukasFormas.h"
#include "reports/waybills/AtskPavadzimesForm.h"
#include "reports/waybills/PrAgentuAtskBonusiForm.h"
#include "reports/waybills/PrAgentuAtskPiegadesVietasForm.h"
#include "reports/waybills/PrIzrPZRegZurnForm.h"
#include "reports/waybills/PrIzrPavIzverstForm.h"
#include "reports/waybills/PrIzrPavPaDienamForm.h"
#include "reports/waybills/PrIzrPavPaKlGrupamForm.h"
#include "reports/waybills/PrIzrPavSumApmHalvecForm.h"
#include "reports/waybills/PrIzrPavSumForm.h"
#include "reports/waybills/PrIzrPavValutaForm.h"
#include "reports/waybills/PrPavPrNorForms.h"
#include "reports/waybills/PrPrecSanDokForm.h"
#include "reports/waybills/PrRealizUnApmaksaPaPrecemForm.h"
#include "reports/waybills/PrRekinsNoPZForm.h"

// The session source is taken from r while this function runs and copied into both window makers,
// so r must already have it by then. The check given for the localisation editor looks at the
// global AtskPavadzimes, which tells whether the hub exists without creating it.
void RegistretPavadzimjuAtskaisuLogus(LoguRegistrs& r) {
    // the main menu's row (the tool-bar button follows it)
    r.izvelne("Atskaitesparpavadzmm1", "TAtskPavadzimes",
              [s = r.Sesija()](QWidget* o) -> QWidget* { return GetAtskPavadzimes(o, s); });

    // the hub's report forms, made by name
    DrukasFormuRegistrs& d = ProgrammasDrukasFormas();
    // The text is the key a form is looked up by, and the compiler cannot check it. Throughout
    // this list it is the class name without its leading T: PrIzrPavSum makes TPrIzrPavSum. Each
    // maker gets the connection at the time of the request and passes ownership of a new form to
    // the caller, so two requests give two independent forms.
    d.registret(QStringLiteral("PrIzrPavSum"),
                [](db::Connection& c) { return std::make_unique<TPrIzrPavSum>(c); });
    // The numbered variants are classes of their own, not options of PrIzrPavSum, and each needs
    // its own key.
    d.registret(QStringLiteral("PrIzrPavSum4"),
                [](db::Connection& c) { return std::make_unique<TPrIzrPavSum4>(c); });
    d.registret(QStringLiteral("PrIzrPavSum3"),
                [](db::Connection& c) { return std::make_unique<TPrIzrPavSum3>(c); });
    d.registret(QStringLiteral("PrIzrPavPaDienam"),
                [](db::Connection& c) { return std::make_unique<TPrIzrPavPaDienam>(c); });
    d.registret(QStringLiteral("PrIzrPavPaKlGrupam"),
                [](db::Connection& c) { return std::make_unique<TPrIzrPavPaKlGrupam>(c); });
    d.registret(QStringLiteral("PrIzrPavValuta"),
                [](db::Connection& c) { return std::make_unique<TPrIzrPavValuta>(c); });
    d.registret(QStringLiteral("PrIzrPZRegZurn"),
                [](db::Connection& c) { return std::make_unique<TPrIzrPZRegZurn>(c); });
    d.registret(QStringLiteral("PrIzrPavIzverst"),
                [](db::Connection& c) { return std::make_unique<TPrIzrPavIzverst>(c); });
    d.registret(QStringLiteral("PrIzrPavSumApmHalvec"),
                [](db::Connection& c) { return std::make_unique<TPrIzrPavSumApmHalvec>(c); });
    d.registret(QStringLiteral("PrRealizUnApmaksaPaPrecem"),
                [](db::Connection& c) { return std::make_unique<TPrRealizUnApmaksaPaPrecem>(c); });

    d.registret(QStringLiteral("PrPrecSanDok"),
                [](db::Connection& c) { return std::make_unique<TPrPrecSanDok>(c); });

    // the settlement's reports, which its composite makes itself, by name for the lists of print forms
    d.registret(QStringLiteral("PrPavPrNorSanemts"),
                [](db::Connection& c) { return std::make_unique<TPrPavPrNorSanemts>(c); });
    // A settlement form made through this list is a different object from the one TPavPrNorekins
    // keeps. It is not given the composite's m_norekins, nor the period and selection that
    // AddReports passes on, so the caller has to set what it needs.
    d.registret(QStringLiteral("PrPavPrNorParvietots"),
                [](db::Connection& c) { return std::make_unique<TPrPavPrNorParvietots>(c); });
    d.registret(QStringLiteral("PrPavPrNorAtgriezsana"),
                [](db::Connection& c) { return std::make_unique<TPrPavPrNorAtgriezsana>(c); });
    d.registret(QStringLiteral("PrPavPrNorParcenosana"),
                [](db::Connection& c) { return std::make_unique<TPrPavPrNorParcenosana>(c); });
    d.registret(QStringLiteral("PrPavPrNorIzrakstisana"),
                [](db::Connection& c) { return std::make_unique<TPrPavPrNorIzrakstisana>(c); });
    d.registret(QStringLiteral("PrPavPrNorAtlikumi"),
                [](db::Connection& c) { return std::make_unique<TPrPavPrNorAtlikumi>(c); });

    d.registret(QStringLiteral("PrRekinsNoPZ"),
                [](db::Connection& c) { return std::make_unique<TPrRekinsNoPZ>(c); });
    d.registret(QStringLiteral("PrIzrRekini"),
                [](db::Connection& c) { return std::make_unique<TPrIzrRekini>(c); });

    d.registret(QStringLiteral("PrAgentuAtskBonusi"),
                [](db::Connection& c) { return std::make_unique<TPrAgentuAtskBonusi>(c); });
    d.registret(QStringLiteral("PrAgentuAtskBonusiZovade"),
                [](db::Connection& c) { return std::make_unique<TPrAgentuAtskBonusiZovade>(c); });
    d.registret(QStringLiteral("PrAgentuAtskPiegadesVietas"),
                [](db::Connection& c) { return std::make_unique<TPrAgentuAtskPiegadesVietas>(c); });

    // collected by the localisation editor
    r.tulkojams(
        "AtskPavadzimes", [] { return AtskPavadzimes != nullptr; },
        [s = r.Sesija()](QWidget* o) -> QWidget* { return GetAtskPavadzimes(o, s); });
}

// The only use of the registering function here; without this line neither the menu row nor the
// forms above would be registered.
ZOVADE_LOGI(reports_waybills, &RegistretPavadzimjuAtskaisuLogus);
