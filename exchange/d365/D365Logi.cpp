#include "common/data/LoguRegistrs.h"
#include "exchange/d365/ExpD365Form.h"

// This library's windows, the Dynamics 365 exchange: each made on the session the registry hands
// (LoguRegistrs::Sesija).
ZOVADE_LOGI(exchange_d365, [](LoguRegistrs& r) {
    const SesijasVidesAvots s = r.Sesija();
    const auto d365Logs = [s](QWidget* o) -> QWidget* { return GetExpD365(o, s()); };
    r.izvelne(QStringLiteral("DatuapmaiaarD3651"), QStringLiteral("TExpD365"), d365Logs, false);
    r.tulkojams(
        QStringLiteral("ExpD365"), [] { return IrExpD365(); }, d365Logs);
});
