#include "common/data/LoguRegistrs.h"
#include "exchange/shopify/WWWShopifyForm.h"

// This library's windows, the Shopify shop: each made on the session the registry hands
// (LoguRegistrs::Sesija).
ZOVADE_LOGI(exchange_shopify, [](LoguRegistrs& r) {
    const SesijasVidesAvots s = r.Sesija();
    const auto shopifyLogs = [s](QWidget* o) -> QWidget* { return GetWWWShopify(o, s()); };
    r.izvelne(QStringLiteral("ShopifyWWW"), QStringLiteral("TWWWShopify"), shopifyLogs, false);
    r.tulkojams(
        QStringLiteral("WWWShopify"), [] { return IrWWWShopify(); }, shopifyLogs);
});
