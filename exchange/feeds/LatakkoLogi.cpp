#include "common/data/LoguRegistrs.h"
#include "exchange/feeds/LatakkoImportsForm.h"

// This library's windows, the supplier feeds window, opened from the goods window's menu by its form name:
// each made on the session the registry hands (LoguRegistrs::Sesija).
ZOVADE_LOGI(exchange_feeds, [](LoguRegistrs& r) {
    const SesijasVidesAvots s = r.Sesija();
    const auto latakkoLogs = [s](QWidget* o) -> QWidget* { return GetLatakkoImports(o, s()); };
    r.logs(QStringLiteral("LatakkoImports"), latakkoLogs);
    r.tulkojams(QStringLiteral("LatakkoImports"), latakkoLogs);
    // the supplier's daily exchange
    r.darbaLogs(QStringLiteral("tmrLatakko"), [s](const DarbaVide& v) -> QWidget* { return GetLatakkoImports(v.owner, s()); });
    r.darbsArRezultatu(QStringLiteral("TLatakkoImports"),
                       [s](const DarbaVide& v) { return GetLatakkoImports(v.owner, s())->DienasApmaina(); });
});
