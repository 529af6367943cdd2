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
});
