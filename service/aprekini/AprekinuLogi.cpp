/*
 * Enters the calculation window and the consistency check forms in the program's registries; only
 * functions are stored here, and they build the window or form when it is called for.
 */
#include "service/aprekini/AprekinuLogi.h"
#include "common/data/LoguRegistrs.h"
#include "common/output/DrukasFormas.h"
#include "service/aprekini/NeatbilstibuAtskaites.h"
#include "service/aprekini/TekAtlikAprForm.h"

namespace {

// Each name passed below equals the one the form's constructor hands to its base, so the two have
// to be kept in step.
template <class F> void RegistretFormu(const char* vards) {
    ProgrammasDrukasFormas().registret(QString::fromLatin1(vards),
                                       [](db::Connection& c) { return std::make_unique<F>(c); });
}

} // namespace

void RegistretAprekinuLogus(LoguRegistrs& r, std::function<SesijasVide()> sesija) {
    // The session is asked for inside the function, so each opening gets the one valid at that
    // moment, not the one at registration.
    const auto logs = [sesija](QWidget* o) -> QWidget* { return GetTekAtlikApr(o, sesija()); };
    r.izvelne("Tekooatlikumuaprins1", "TTekAtlikApr", logs);
    r.tulkojams(
        "TekAtlikApr", [] { return TekAtlikApr != nullptr; }, logs);
    // the consistency checks, also by name for whoever prints one alone
    RegistretFormu<TPrApmaksuSummuParbaude>("PrApmaksuSummuParbaude");
    RegistretFormu<TPrApmaksatasPZSaitesParbaude>("PrApmaksatasPZSaitesParbaude");
    RegistretFormu<TPrPZParmaksuParbaude>("PrPZParmaksuParbaude");
    RegistretFormu<TPrApmPZNelegalizParbaude>("PrApmPZNelegalizParbaude");
    RegistretFormu<TPrAtgriesanasParbaude>("PrAtgriesanasParbaude");
    RegistretFormu<TPrPZBezsaturaParbaude>("PrPZBezsaturaParbaude");
    RegistretFormu<TPrArtikuluParbaude>("PrArtikuluParbaude");
    // the daily stock rebuild runs in the calculation window, showing its progress in its status bar
    r.darbs(QStringLiteral("TekAtlikAprekins"), [sesija](const DarbaVide& v) {
        TTekAtlikApr* w = GetTekAtlikApr(v.owner, sesija());
        w->show();
        // Calling an empty std::function would throw, so without tekAtlikVeids the value passed is
        // 0.
        w->AutoAprekins(v.tekAtlikVeids ? v.tekAtlikVeids() : 0);
    });
}

ZOVADE_LOGI(service_aprekini, [](LoguRegistrs& r) { RegistretAprekinuLogus(r, r.Sesija()); });
