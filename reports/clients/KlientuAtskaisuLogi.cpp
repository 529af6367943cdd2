/*
 * Makes the client reports reachable from the rest of the program. One function registers the hub
 * window under its menu row, a factory for each print form under a text name, a handler that shows
 * the client balance directly from a request, and an entry for the localisation editor. Windows
 * and forms are built inside lambdas, so running the registration constructs none of them. The
 * menu and the editor both go through GetAtskKlienti and so share one hub, while each factory call
 * makes a new form.
 */
#include "reports/clients/KlientuAtskaisuLogi.h"
#include "common/data/LoguRegistrs.h"
#include "common/output/DrukasFormas.h"
#include "common/output/DrukasSesija.h"
#include "reports/clients/AtskKlientiForm.h"
#include "reports/clients/PrAutoRekTabForm.h"
#include "reports/clients/PrKlBilanceForm.h"
#include "reports/clients/PrKlSalAktsForm.h"
#include "reports/clients/PrKlSalAktsShortForm.h"
#include "reports/clients/PrLigumuForms.h"
#include "reports/clients/PrNorPircSummariForm.h"
#include "reports/clients/PrNorekArPircStruktForm.h"
#include "reports/clients/PrNorekinsArPircForm.h"
#include "reports/clients/PrNorekinsArPircHalvecForm.h"
#include "reports/clients/PrPasivKlientForm.h"
#include "reports/clients/PrPavUnApmForm.h"
#include "reports/clients/PrPirktspPaMenesiemForm.h"
#include "reports/clients/PrSpecCenasForm.h"
#include "reports/clients/PrZurnals6IzverstForm.h"
#include "reports/clients/PrZurnals6SummForm.h"

// The hub lambdas capture the result of r.Sesija() by value and not `r`, so they hold no reference
// to the parameter after this function returns. The editor's first lambda reads the global
// AtskKlienti at the time it is called, so it reports whether the hub exists then, not at
// registration.
void RegistretKlientuAtskaisuLogus(LoguRegistrs& r) {
    // the main menu's row (the tool-bar button follows it)
    r.izvelne("Atskaitesparklientiem1", "TAtskKlienti",
              [s = r.Sesija()](QWidget* o) -> QWidget* { return GetAtskKlienti(o, s); });

    // the hub's report forms, made by name
    DrukasFormuRegistrs& d = ProgrammasDrukasFormas();
    // The text is the key a form is requested by, so renaming the class leaves callers working but
    // changing the text does not. The caller owns the returned form and supplies the connection by
    // reference, which must outlive the form if the form keeps it.
    d.registret(QStringLiteral("PrNorekinsArPirc"),
                [](db::Connection& c) { return std::make_unique<TPrNorekinsArPirc>(c); });
    d.registret(QStringLiteral("PrNorPircSummari"),
                [](db::Connection& c) { return std::make_unique<TPrNorPircSummari>(c); });
    d.registret(QStringLiteral("PrZurnals6Summ"),
                [](db::Connection& c) { return std::make_unique<TPrZurnals6Summ>(c); });
    d.registret(QStringLiteral("PrZurnals6Izverst"),
                [](db::Connection& c) { return std::make_unique<TPrZurnals6Izverst>(c); });

    d.registret(QStringLiteral("PrNorekinsArPircHalvec"),
                [](db::Connection& c) { return std::make_unique<TPrNorekinsArPircHalvec>(c); });
    d.registret(QStringLiteral("PrPavUnApm"),
                [](db::Connection& c) { return std::make_unique<TPrPavUnApm>(c); });
    d.registret(QStringLiteral("PrPavUnApmIzversta"),
                [](db::Connection& c) { return std::make_unique<TPrPavUnApmIzversta>(c); });
    d.registret(QStringLiteral("PrNorekArPircStrukt"),
                [](db::Connection& c) { return std::make_unique<TPrNorekArPircStrukt>(c); });
    d.registret(QStringLiteral("PrSpecCenas"),
                [](db::Connection& c) { return std::make_unique<TPrSpecCenas>(c); });
    d.registret(QStringLiteral("PrAutoRekTab"),
                [](db::Connection& c) { return std::make_unique<TPrAutoRekTab>(c); });
    d.registret(QStringLiteral("PrPasivKlient"),
                [](db::Connection& c) { return std::make_unique<TPrPasivKlient>(c); });
    d.registret(QStringLiteral("PrKlBilance"),
                [](db::Connection& c) { return std::make_unique<TPrKlBilance>(c); });
    d.registret(QStringLiteral("PrKlSalAkts"),
                [](db::Connection& c) { return std::make_unique<TPrKlSalAkts>(c); });
    d.registret(QStringLiteral("PrPirktspPaMenesiem"),
                [](db::Connection& c) { return std::make_unique<TPrPirktspPaMenesiem>(c); });
    d.registret(QStringLiteral("PrLigumuAnalize"),
                [](db::Connection& c) { return std::make_unique<TPrLigumuAnalize>(c); });
    d.registret(QStringLiteral("PrLigumuDatumi"),
                [](db::Connection& c) { return std::make_unique<TPrLigumuDatumi>(c); });
    d.registret(QStringLiteral("PrKlSalAktsShort"),
                [](db::Connection& c) { return std::make_unique<TPrKlSalAktsShort>(c); });

    // the waybill registers' client balance: every input of the form set from their request
    IevadesFormasSlot<PrKlBilanceIevade>() = [](QWidget* o, const DrukasVide& v, const PrKlBilanceIevade& i) {
        // The form is a local object, destroyed when the lambda returns, so nothing may hold a
        // pointer to it after Skatit. User, firm and inputs are set before Skatit because it shows
        // what they select.
        TPrKlBilance f(v.savienojums);
        UzstaditSesiju(f, v.lietotajs, v.firma);
        IestatitKlientaBilanci(f, i);
        f.Skatit(o);
    };

    // collected by the localisation editor
    r.tulkojams(
        "AtskKlienti", [] { return AtskKlienti != nullptr; },
        [s = r.Sesija()](QWidget* o) -> QWidget* { return GetAtskKlienti(o, s); });
}

// Hands the function over by address; nothing else in this file calls it, so without this line
// none of the registrations above would take place from here.
ZOVADE_LOGI(reports_clients, &RegistretKlientuAtskaisuLogus);
