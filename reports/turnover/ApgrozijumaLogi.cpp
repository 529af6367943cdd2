/*
 * Makes the turnover print forms and the act comment window available by name, so that lower
 * libraries can open them without including their headers. One function fills two registries: the
 * program-wide one of print forms and the one of windows passed in as `r`, where the comment
 * window is entered both for opening and for translation.
 */
#include "reports/turnover/ApgrozijumaLogi.h"
#include "common/data/LoguRegistrs.h"
#include "common/output/DrukasFormas.h"
#include "reports/turnover/KomentarsApgrInvAktsForm.h"
#include "reports/turnover/PrApgrArPapNodaluForm.h"
#include "reports/turnover/PrApgrAtlikZurn2Form.h"
#include "reports/turnover/PrApgrAtlikZurnForm.h"
#include "reports/turnover/PrApgrInvAktsForm.h"
#include "reports/turnover/PrApgrIzverstaForm.h"
#include "reports/turnover/PrApgrPaNodCrastelForm.h"
#include "reports/turnover/PrApgrSummaraForm.h"

void RegistretApgrozijumaLogus(LoguRegistrs& r) {
    // print forms made by name from lower libraries
    DrukasFormuRegistrs& d = ProgrammasDrukasFormas();
    // The string is the key callers look up, so renaming it breaks them only at run time. Each
    // call of the factory makes a new form on the given connection, owned by whoever receives the
    // pointer.
    d.registret(QStringLiteral("PrApgrIzversta"),
                [](db::Connection& c) { return std::make_unique<TPrApgrIzversta>(c); });
    d.registret(QStringLiteral("PrApgrArPapNodalu"),
                [](db::Connection& c) { return std::make_unique<TPrApgrArPapNodalu>(c); });
    d.registret(QStringLiteral("PrApgrAtlikZurn"),
                [](db::Connection& c) { return std::make_unique<TPrApgrAtlikZurn>(c); });
    d.registret(QStringLiteral("PrApgrAtlikZurn2"),
                [](db::Connection& c) { return std::make_unique<TPrApgrAtlikZurn2>(c); });
    d.registret(QStringLiteral("PrApgrInvAkts"),
                [](db::Connection& c) { return std::make_unique<TPrApgrInvAkts>(c); });
    d.registret(QStringLiteral("PrApgrSummara"),
                [](db::Connection& c) { return std::make_unique<TPrApgrSummara>(c); });
    d.registret(QStringLiteral("PrApgrPaNodCrastel"),
                [](db::Connection& c) { return std::make_unique<TPrApgrPaNodCrastel>(c); });

    // opened by name from lower libraries
    r.logs("KomentarsApgrInvAkts", [](QWidget* o) -> QWidget* { return GetKomentarsApgrInvAkts(o); });

    // collected by the localisation editor
    r.tulkojams("KomentarsApgrInvAkts", [](QWidget* o) -> QWidget* { return GetKomentarsApgrInvAkts(o); });
}

// The function is handed on only here; a form added inside it needs no further entry.
ZOVADE_LOGI(reports_turnover, &RegistretApgrozijumaLogus);
