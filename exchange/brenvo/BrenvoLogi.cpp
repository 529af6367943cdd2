#include "common/data/LoguRegistrs.h"
#include "exchange/brenvo/BrenvoExpForm.h"
#include "exchange/brenvo/BrenvoPasutImpForm.h"

// This library's windows, the order files to and from the supplier: each made on the session the registry
// hands (LoguRegistrs::Sesija).
ZOVADE_LOGI(exchange_brenvo, [](LoguRegistrs& r) {
    const SesijasVidesAvots s = r.Sesija();
    const auto brenvoLogs = [s](QWidget* o) -> QWidget* { return GetBrenvoExp(o, s); };
    r.izvelne(QStringLiteral("UzPASUTDBF1"), QStringLiteral("TBrenvoExp"), brenvoLogs);
    r.tulkojams(
        QStringLiteral("BrenvoExp"), [] { return BrenvoExp != nullptr; }, brenvoLogs);
    const auto brenvoImpLogs = [s](QWidget* o) -> QWidget* { return GetBrenvoPasutImp(o, s); };
    r.izvelne(QStringLiteral("NoBRENVOpastjumuvaila1"), QStringLiteral("TBrenvoPasutImp"), brenvoImpLogs);
    r.tulkojams(
        QStringLiteral("BrenvoPasutImp"), [] { return BrenvoPasutImp != nullptr; }, brenvoImpLogs);
});
