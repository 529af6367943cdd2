#include "common/data/LoguRegistrs.h"
#include "exchange/prestashop/WWWPrestaShopForm.h"

// This library's windows, the PrestaShop shop: each made on the session the registry hands
// (LoguRegistrs::Sesija).
ZOVADE_LOGI(exchange_prestashop, [](LoguRegistrs& r) {
    const SesijasVidesAvots s = r.Sesija();
    const auto prestaLogs = [s](QWidget* o) -> QWidget* { return GetWWWPrestaShop(o, s()); };
    r.izvelne(QStringLiteral("PrestashopWWW"), QStringLiteral("TWWWPrestaShop"), prestaLogs, false);
    r.tulkojams(
        QStringLiteral("WWWPrestaShop"), [] { return IrWWWPrestaShop(); }, prestaLogs);
});
