#include "common/data/LoguRegistrs.h"
#include "exchange/etop/WWWE_TopForm.h"

// This library's windows, the E-Top platform: each made on the session the registry hands
// (LoguRegistrs::Sesija).
ZOVADE_LOGI(exchange_etop, [](LoguRegistrs& r) {
    const SesijasVidesAvots s = r.Sesija();
    const auto etopLogs = [s](QWidget* o) -> QWidget* { return GetWWWE_Top(o, s()); };
    r.izvelne(QStringLiteral("DatuapmaiaarETop1"), QStringLiteral("TWWWE_Top"), etopLogs, false);
    r.tulkojams(
        QStringLiteral("WWWE_Top"), [] { return IrWWWE_Top(); }, etopLogs);
    // the platform's one exchange
    const auto etop = [s](const DarbaVide& v) { return GetWWWE_Top(v.owner, s()); };
    r.darbaLogs(QStringLiteral("tmrWWWE_Top"), [etop](const DarbaVide& v) -> QWidget* { return etop(v); });
    r.darbsArRezultatu(QStringLiteral("TWWWE_Top::ReceivePasutijumi"),
                       [etop](const DarbaVide& v) { return etop(v)->ReceivePasutijumi(); });
});
