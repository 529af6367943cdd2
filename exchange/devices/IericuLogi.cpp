#include "common/data/LoguRegistrs.h"
#include "exchange/devices/ExpKaseSvariForm.h"

// This library's windows, the data export window to the tills and scales: each made on the session the
// registry hands (LoguRegistrs::Sesija).
ZOVADE_LOGI(exchange_devices, [](LoguRegistrs& r) {
    const SesijasVidesAvots s = r.Sesija();
    const auto iericuLogs = [s](QWidget* o) -> QWidget* { return GetExpKaseSvari(o, s()); };
    r.izvelne(QStringLiteral("Uzkasesunsvaruapartiem1"), QStringLiteral("TExpKaseSvari"), iericuLogs);
    r.tulkojams(
        QStringLiteral("ExpKaseSvari"), [] { return ExpKaseSvari != nullptr; }, iericuLogs);
});
