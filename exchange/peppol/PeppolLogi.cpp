#include "common/data/LoguRegistrs.h"
#include "exchange/peppol/ExpPEPPOL_E_RekiniForm.h"

// This library's windows, the e-invoice exchange: each made on the session the registry hands
// (LoguRegistrs::Sesija).
ZOVADE_LOGI(exchange_peppol, [](LoguRegistrs& r) {
    const SesijasVidesAvots s = r.Sesija();
    r.izvelne(
        QStringLiteral("DatuapmaiaERiniXMLformt1"), QStringLiteral("TExpPEPPOL_E_Rekini"),
        [s](QWidget* o) -> QWidget* { return GetExpPEPPOL_E_Rekini(o, s()); }, false);
    r.tulkojams(
        QStringLiteral("ExpPEPPOL_E_Rekini"), [] { return ExpPEPPOL_E_Rekini != nullptr; },
        [s](QWidget* o) -> QWidget* { return GetExpPEPPOL_E_Rekini(o, s()); });
    // the timers' two e-invoice passes, in the window made hidden when it is not there yet
    r.darbs(QStringLiteral("TExpPEPPOL_E_Rekini::SanemsanasImports"), [s](const DarbaVide& v) {
        GetExpPEPPOL_E_Rekini(v.owner, s())->SanemsanasImports(TExpPEPPOL_E_Rekini::Automatiski);
    });
    r.darbs(QStringLiteral("TExpPEPPOL_E_Rekini::SutitERekinus"), [s](const DarbaVide& v) {
        GetExpPEPPOL_E_Rekini(v.owner, s())->SutitERekinus(TExpPEPPOL_E_Rekini::Automatiski);
    });
});
