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
    // the shop's four jobs; a job declined because another runs stays due for the next tick
    const auto eshop = [s](const DarbaVide& v) { return GetWWWEksports(v.owner, s()); };
    r.darbaLogs(QStringLiteral("WWWDatuApmaina"), [eshop](const DarbaVide& v) -> QWidget* { return eshop(v); });
    r.darbsArRezultatu(QStringLiteral("TWWWEksports::SendAtlikumi"),
                       [eshop](const DarbaVide& v) { return eshop(v)->SendAtlikumi(); });
    r.darbsArRezultatu(QStringLiteral("TWWWEksports::ReceivePasutijumi"),
                       [eshop](const DarbaVide& v) { return eshop(v)->ReceivePasutijumi(); });
    r.darbsArRezultatu(QStringLiteral("TWWWEksports::SendKlasifikatori"),
                       [eshop](const DarbaVide& v) { return eshop(v)->SendKlasifikatori(); });
    r.darbsArRezultatu(QStringLiteral("TWWWEksports::SendPZVesture"),
                       [eshop](const DarbaVide& v) { return eshop(v)->SendPZVesture(); });
});
