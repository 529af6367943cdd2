#include "common/data/LoguRegistrs.h"
#include "exchange/top/ExpTopForm.h"

// This library's windows, the TOP export: each made on the session the registry hands (LoguRegistrs::Sesija).
ZOVADE_LOGI(exchange_top, [](LoguRegistrs& r) {
    const SesijasVidesAvots s = r.Sesija();
    r.izvelne(
        QStringLiteral("DatueksportsTOPformt1"), QStringLiteral("TExpTop"),
        [s](QWidget* o) -> QWidget* { return GetExpTop(o, s()); }, false);
});
