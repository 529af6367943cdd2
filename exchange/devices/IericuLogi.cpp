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
    // the daily point-of-sale export shows the window while it runs; a window the user had open stays
    r.darbs(QStringLiteral("AutoExportPOS"), [s](const DarbaVide& v) {
        TExpKaseSvari* w = GetExpKaseSvari(v.owner, s());
        const bool redzams = w->isVisible();
        w->show();
        w->AutoExportPOS();
        if (!redzams) w->hide();
    });
});
