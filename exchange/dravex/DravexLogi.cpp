#include "common/data/LoguRegistrs.h"
#include "exchange/dravex/DravexParametriForm.h"
#include "exchange/dravex/FromDravexForm.h"

// This library's windows, the exchange service's settings and its order receiving, whose texts the
// localisation editor collects: each made on the session the registry hands (LoguRegistrs::Sesija).
ZOVADE_LOGI(exchange_dravex, [](LoguRegistrs& r) {
    const SesijasVidesAvots s = r.Sesija();
    r.tulkojams(
        QStringLiteral("DravexParametri"), [] { return DravexParametri != nullptr; },
        [s](QWidget* o) -> QWidget* { return RaditDravexParametri(o, s); });
    r.tulkojams(
        QStringLiteral("FromDravex"), [] { return FromDravex != nullptr; },
        [s](QWidget* o) -> QWidget* { return RaditFromDravex(o, s); });
});
