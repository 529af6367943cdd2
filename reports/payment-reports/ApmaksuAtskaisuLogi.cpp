/*
 * Enters the payment reports in two registries. The window registry gets the hub window twice, as
 * a menu row and as a source of texts to translate. The program-wide print form registry gets one
 * factory per report, under the name the hub asks for. Nothing is built while registering: a
 * window or form comes into being only when its lambda is called, so a report's constructor and
 * its use of the connection wait until then.
 */
#include "reports/payment-reports/ApmaksuAtskaisuLogi.h"
#include "common/data/LoguRegistrs.h"
#include "common/output/DrukasFormas.h"
#include "reports/payment-reports/AtskApmaksPavForm.h"
#include "reports/payment-reports/Pr4pielikumsForm.h"
#include "reports/payment-reports/PrApmParPrecForm.h"
#include "reports/payment-reports/PrApmaksaPaDienamForm.h"
#include "reports/payment-reports/PrApmaksaPaVeidiemForm.h"
#include "reports/payment-reports/PrDeklarac1000Form.h"
#include "reports/payment-reports/PrIzdarApmForm.h"
#include "reports/payment-reports/PrKasesGramataForm.h"
#include "reports/payment-reports/PrKavetasApmForm.h"
#include "reports/payment-reports/PrKlientPasutNepasutForm.h"
#include "reports/payment-reports/PrNeizpildPasutijumiForm.h"
#include "reports/payment-reports/PrParvAtskIepCenForm.h"
#include "reports/payment-reports/PrParvZovadeGravnikForm.h"
#include "reports/payment-reports/PrPasutAtlikRealizForm.h"
#include "reports/payment-reports/PrPasutGadsForm.h"
#include "reports/payment-reports/PrPasutMenesisForm.h"
#include "reports/payment-reports/PrPasutPaKlientiemDaudzForm.h"
#include "reports/payment-reports/PrPasutSarakstiForm.h"
#include "reports/payment-reports/PrPasutTerminiForm.h"
#include "reports/payment-reports/PrPasutijumiAtskForm.h"
#include "reports/payment-reports/PrPirctermAnalizeForm.h"
#include "reports/payment-reports/PrPlanApmaksForm.h"
#include "reports/payment-reports/PrPrecSanDokParvForm.h"
#include "reports/payment-reports/PrRekinsVelkoraForm.h"
#include "reports/payment-reports/PrSverPasutijumiForm.h"

// The two window lambdas hold their own copy of what r.Sesija() returned at registration. They do
// not ask the registry again, so a session value set later would not reach them.
void RegistretApmaksuAtskaisuLogus(LoguRegistrs& r) {
    // the main menu's row (the tool-bar button follows it)
    r.izvelne("Apmaksuunprvietoanasatskaites1", "TAtskApmaksPav",
              [s = r.Sesija()](QWidget* o) -> QWidget* { return GetAtskApmaksPav(o, s); });

    // the hub's report forms, made by name
    DrukasFormuRegistrs& d = ProgrammasDrukasFormas();
    // The pattern of all entries below: the key is the class name without its leading T, and the
    // factory makes a new form at each call on the connection it is handed, passing ownership to
    // the caller through the unique_ptr. The lambdas capture nothing, so no connection is held
    // between calls.
    d.registret(QStringLiteral("PrIzdarApm"),
                [](db::Connection& c) { return std::make_unique<TPrIzdarApm>(c); });
    d.registret(QStringLiteral("PrKasesGramata"),
                [](db::Connection& c) { return std::make_unique<TPrKasesGramata>(c); });
    d.registret(QStringLiteral("PrDeklarac1000"),
                [](db::Connection& c) { return std::make_unique<TPrDeklarac1000>(c); });
    d.registret(QStringLiteral("Pr4pielikums"),
                [](db::Connection& c) { return std::make_unique<TPr4pielikums>(c); });
    // Key and class are tied only by this pair. All the forms are constructed alike, so a key set
    // beside a neighbour's class, such as TPrApmaksaPaDienam here, would still compile and show
    // only as the wrong report. A key renamed here must be renamed wherever the form is asked for.
    d.registret(QStringLiteral("PrApmaksaPaVeidiem"),
                [](db::Connection& c) { return std::make_unique<TPrApmaksaPaVeidiem>(c); });
    d.registret(QStringLiteral("PrKavetasApm"),
                [](db::Connection& c) { return std::make_unique<TPrKavetasApm>(c); });
    d.registret(QStringLiteral("PrPlanApmaks"),
                [](db::Connection& c) { return std::make_unique<TPrPlanApmaks>(c); });
    // A form of its own beside PrPlanApmaks, with a separate key and class; no include above bears
    // its name, so the class arrives through one of the other headers.
    d.registret(QStringLiteral("PrPlanApmaksValuta"),
                [](db::Connection& c) { return std::make_unique<TPrPlanApmaksValuta>(c); });
    d.registret(QStringLiteral("PrPirctermAnalize"),
                [](db::Connection& c) { return std::make_unique<TPrPirctermAnalize>(c); });
    d.registret(QStringLiteral("PrSverPasutijumi"),
                [](db::Connection& c) { return std::make_unique<TPrSverPasutijumi>(c); });
    d.registret(QStringLiteral("PrApmaksaPaDienam"),
                [](db::Connection& c) { return std::make_unique<TPrApmaksaPaDienam>(c); });
    d.registret(QStringLiteral("PrRekinsVelkora"),
                [](db::Connection& c) { return std::make_unique<TPrRekinsVelkora>(c); });
    d.registret(QStringLiteral("PrKlientPasutNepasut"),
                [](db::Connection& c) { return std::make_unique<TPrKlientPasutNepasut>(c); });
    d.registret(QStringLiteral("PrNeizpildPasutijumi"),
                [](db::Connection& c) { return std::make_unique<TPrNeizpildPasutijumi>(c); });
    d.registret(QStringLiteral("PrPasutAtlikRealiz"),
                [](db::Connection& c) { return std::make_unique<TPrPasutAtlikRealiz>(c); });
    // This class and TPrPasutArKomentUnKl also lack an include of their own name, while
    // PrPasutSarakstiForm.h matches no key registered here. File names are therefore no guide to
    // which includes can go.
    d.registret(QStringLiteral("PrPasutArAgentu"),
                [](db::Connection& c) { return std::make_unique<TPrPasutArAgentu>(c); });
    d.registret(QStringLiteral("PrPasutArKomentUnKl"),
                [](db::Connection& c) { return std::make_unique<TPrPasutArKomentUnKl>(c); });
    d.registret(QStringLiteral("PrPasutTermini"),
                [](db::Connection& c) { return std::make_unique<TPrPasutTermini>(c); });
    d.registret(QStringLiteral("PrPasutGads"),
                [](db::Connection& c) { return std::make_unique<TPrPasutGads>(c); });
    d.registret(QStringLiteral("PrPasutMenesis"),
                [](db::Connection& c) { return std::make_unique<TPrPasutMenesis>(c); });
    d.registret(QStringLiteral("PrApmParPrec"),
                [](db::Connection& c) { return std::make_unique<TPrApmParPrec>(c); });
    d.registret(QStringLiteral("PrPrecSanDokParv"),
                [](db::Connection& c) { return std::make_unique<TPrPrecSanDokParv>(c); });
    d.registret(QStringLiteral("PrParvAtskIepCen"),
                [](db::Connection& c) { return std::make_unique<TPrParvAtskIepCen>(c); });
    d.registret(QStringLiteral("PrParvZovadeGravnik"),
                [](db::Connection& c) { return std::make_unique<TPrParvZovadeGravnik>(c); });
    d.registret(QStringLiteral("PrPasutijumiAtsk"),
                [](db::Connection& c) { return std::make_unique<TPrPasutijumiAtsk>(c); });
    d.registret(QStringLiteral("PrPasutPaKlientiemDaudz"),
                [](db::Connection& c) { return std::make_unique<TPrPasutPaKlientiemDaudz>(c); });

    // collected by the localisation editor
    r.tulkojams(
        "AtskApmaksPav", [] { return AtskApmaksPav != nullptr; },
        [s = r.Sesija()](QWidget* o) -> QWidget* { return GetAtskApmaksPav(o, s); });
}

// Nothing in this file calls the function; its address is handed over here under the library's
// name. A form or window added to the function above needs no further line here.
ZOVADE_LOGI(reports_payment_reports, &RegistretApmaksuAtskaisuLogus);
