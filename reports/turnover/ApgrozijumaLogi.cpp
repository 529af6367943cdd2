#include "reports/turnover/ApgrozijumaLogi.h"
#include "common/data/LoguRegistrs.h"
#include "reports/turnover/KomentarsApgrInvAktsForm.h"
#include "reports/turnover/PrApgrArPapNodaluForm.h"
#include "reports/turnover/PrApgrAtlikZurn2Form.h"
#include "reports/turnover/PrApgrAtlikZurnForm.h"
#include "reports/turnover/PrApgrInvAktsForm.h"
#include "reports/turnover/PrApgrIzverstaForm.h"
#include "reports/turnover/PrApgrPaNodCrastelForm.h"
#include "reports/turnover/PrApgrSummaraForm.h"

void RegistretApgrozijumaLogus(LoguRegistrs& r) {
    // opened by name from lower libraries
    r.logs("PrApgrIzversta", [](QWidget* o) -> QWidget* { return GetPrApgrIzversta(o); });
    r.logs("PrApgrArPapNodalu", [](QWidget* o) -> QWidget* { return GetPrApgrArPapNodalu(o); });
    r.logs("PrApgrAtlikZurn", [](QWidget* o) -> QWidget* { return GetPrApgrAtlikZurn(o); });
    r.logs("PrApgrAtlikZurn2", [](QWidget* o) -> QWidget* { return GetPrApgrAtlikZurn2(o); });
    r.logs("PrApgrInvAkts", [](QWidget* o) -> QWidget* { return GetPrApgrInvAkts(o); });
    r.logs("KomentarsApgrInvAkts", [](QWidget* o) -> QWidget* { return GetKomentarsApgrInvAkts(o); });
    r.logs("PrApgrSummara", [](QWidget* o) -> QWidget* { return GetPrApgrSummara(o); });
    r.logs("PrApgrPaNodCrastel", [](QWidget* o) -> QWidget* { return GetPrApgrPaNodCrastel(o); });

    // collected by the localisation editor
    r.tulkojams("KomentarsApgrInvAkts", [](QWidget* o) -> QWidget* { return GetKomentarsApgrInvAkts(o); });
}
