#include "common/data/LoguRegistrs.h"
#include "exchange/warehouse/ExpEquinoxForm.h"
#include "exchange/warehouse/RubexAutoProcessForm.h"

// This library's windows, the warehouse system's exchange and the customer's process window: each made on the
// session the registry hands (LoguRegistrs::Sesija).
ZOVADE_LOGI(exchange_warehouse, [](LoguRegistrs& r) {
    const SesijasVidesAvots s = r.Sesija();
    const auto equinoxLogs = [s](QWidget* o) -> QWidget* { return GetExpEquinox(o, s); };
    r.izvelne(QStringLiteral("Equinoxdatuapmaia1"), QStringLiteral("TExpEquinox"), equinoxLogs);
    r.tulkojams(
        QStringLiteral("ExpEquinox"), [] { return ExpEquinox != nullptr; }, equinoxLogs);
    const auto rubexLogs = [s](QWidget* o) -> QWidget* { return GetRubexAutoProcess(o, s); };
    r.izvelne(QStringLiteral("Rubexautomtiskieprocesi1"), QStringLiteral("TRubexAutoProcess"), rubexLogs);
    r.tulkojams(
        QStringLiteral("RubexAutoProcess"), [] { return RubexAutoProcess != nullptr; }, rubexLogs);
});
