#include "common/data/LoguRegistrs.h"
#include "exchange/via3l/ExpVIA3LForm.h"

// This library's windows, the logistics operator's exchange: each made on the session the registry hands
// (LoguRegistrs::Sesija).
ZOVADE_LOGI(exchange_via3l, [](LoguRegistrs& r) {
    const SesijasVidesAvots s = r.Sesija();
    const auto via3lLogs = [s](QWidget* o) -> QWidget* { return GetExpVIA3L(o, s); };
    r.izvelne(QStringLiteral("DatuapmaiaarVIA3L1"), QStringLiteral("TExpVIA3L"), via3lLogs, false);
    r.tulkojams(
        QStringLiteral("ExpVIA3L"), [] { return ExpVIA3L != nullptr; }, via3lLogs);
    // the operator's exports and import: the window made hidden on the first tick, its status list kept
    r.darbs(QStringLiteral("TExpVIA3L::ParvietosanasEksports"),
            [s](const DarbaVide& v) { GetExpVIA3L(v.owner, s)->ParvietosanasEksports(); });
    r.darbs(QStringLiteral("TExpVIA3L::IzrakstisanasEksports"),
            [s](const DarbaVide& v) { GetExpVIA3L(v.owner, s)->IzrakstisanasEksports(); });
    r.darbs(QStringLiteral("TExpVIA3L::FaktiskoPavadzimjuImports"),
            [s](const DarbaVide& v) { GetExpVIA3L(v.owner, s)->FaktiskoPavadzimjuImports(); });
});
