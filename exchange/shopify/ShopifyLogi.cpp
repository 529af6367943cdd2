/*
 * Registers the Shopify exchange window with the program's window registry. The menu entry, the
 * translation entry and the jobs all reach the window through GetWWWShopify, so they work on one
 * shared instance, created by whichever entry runs first.
 */
#include "common/data/LoguRegistrs.h"
#include "exchange/shopify/WWWShopifyForm.h"

// This library's windows, the Shopify shop: each made on the session the registry hands
// (LoguRegistrs::Sesija).
ZOVADE_LOGI(exchange_shopify, [](LoguRegistrs& r) {
    // Copied into the lambdas below, because they run after this function has returned; s() is
    // called only when an entry runs, not at registration.
    const SesijasVidesAvots s = r.Sesija();
    const auto shopifyLogs = [s](QWidget* o) -> QWidget* { return GetWWWShopify(o, s()); };
    r.izvelne(QStringLiteral("ShopifyWWW"), QStringLiteral("TWWWShopify"), shopifyLogs, false);
    r.tulkojams(
        QStringLiteral("WWWShopify"), [] { return IrWWWShopify(); }, shopifyLogs);
    // the shop's three jobs
    const auto shopify = [s](const DarbaVide& v) { return GetWWWShopify(v.owner, s()); };
    r.darbaLogs(QStringLiteral("tmrWWWShopify"), [shopify](const DarbaVide& v) -> QWidget* { return shopify(v); });
    r.darbsArRezultatu(QStringLiteral("TWWWShopify::SendZovade"),
                       [shopify](const DarbaVide& v) { return shopify(v)->SendZovade(); });
    r.darbsArRezultatu(QStringLiteral("TWWWShopify::SendAtlikumi"),
                       [shopify](const DarbaVide& v) { return shopify(v)->SendAtlikumi(); });
    r.darbsArRezultatu(QStringLiteral("TWWWShopify::ReceivePasutijumi"),
                       [shopify](const DarbaVide& v) { return shopify(v)->ReceivePasutijumi(); });
});
