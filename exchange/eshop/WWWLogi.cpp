#include "common/data/LoguRegistrs.h"
#include "exchange/eshop/WWWEksportsForm.h"

// This library's windows, the e-shop exchange: each made on the session the registry hands
// (LoguRegistrs::Sesija).
ZOVADE_LOGI(exchange_eshop, [](LoguRegistrs& r) {
    const SesijasVidesAvots s = r.Sesija();
    const auto eshopLogs = [s](QWidget* o) -> QWidget* { return GetWWWEksports(o, s()); };
    r.izvelne(QStringLiteral("DatuapmaiaarWWW"), QStringLiteral("TWWWEksports"), eshopLogs);
    r.tulkojams(
        QStringLiteral("WWWEksports"), [] { return IrWWWEksports(); }, eshopLogs);
});
