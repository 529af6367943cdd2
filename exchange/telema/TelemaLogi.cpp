#include "common/data/LoguRegistrs.h"
#include "exchange/telema/TelemaRestForm.h"

// This library's windows, the Telema order exchange: each made on the session the registry hands
// (LoguRegistrs::Sesija).
ZOVADE_LOGI(exchange_telema, [](LoguRegistrs& r) {
    const SesijasVidesAvots s = r.Sesija();
    const auto telemaLogs = [s](QWidget* o) -> QWidget* { return GetTelemaRest(o, s()); };
    r.izvelne(QStringLiteral("PastjumudatuapmaiaarTelemaa1"), QStringLiteral("TTelemaRest"), telemaLogs,
              false);
    r.tulkojams(
        QStringLiteral("TelemaRest"), [] { return TelemaRest != nullptr; }, telemaLogs);
});
