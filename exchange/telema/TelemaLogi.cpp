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
    // the timer shows the window for its run and closes it afterwards; a window the user had open stays
    r.darbs(QStringLiteral("RunTelemaExchange"), [s](const DarbaVide& v) {
        TTelemaRest* w = GetTelemaRest(v.owner, s());
        const bool redzams = w->isVisible();
        w->show();
        w->RunTelemaExchange(TTelemaRest::Automatiski);
        if (!redzams) w->close();
    });
});
