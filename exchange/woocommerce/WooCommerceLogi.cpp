#include "common/data/LoguRegistrs.h"
#include "exchange/woocommerce/WWWWooCommerceForm.h"

// This library's windows, the WooCommerce shops: each made on the session the registry hands
// (LoguRegistrs::Sesija).
ZOVADE_LOGI(exchange_woocommerce, [](LoguRegistrs& r) {
    const SesijasVidesAvots s = r.Sesija();
    const auto wooLogs = [s](QWidget* o) -> QWidget* { return GetWWWWooCommerce(o, s()); };
    r.izvelne(QStringLiteral("WooCommerceWWWveikalus"), QStringLiteral("TWWWWooCommerce"), wooLogs, false);
    r.tulkojams(
        QStringLiteral("WWWWooCommerce"), [] { return IrWWWWooCommerce(); }, wooLogs);
    // the shops' three jobs, in the order the timer runs them
    const auto woo = [s](const DarbaVide& v) { return GetWWWWooCommerce(v.owner, s()); };
    r.darbaLogs(QStringLiteral("WWWWooDatuApmaina"), [woo](const DarbaVide& v) -> QWidget* { return woo(v); });
    r.darbsArRezultatu(QStringLiteral("TWWWWooCommerce::SendZovade"),
                       [woo](const DarbaVide& v) { return woo(v)->SendZovade(); });
    r.darbsArRezultatu(QStringLiteral("TWWWWooCommerce::SendAtlikumi"),
                       [woo](const DarbaVide& v) { return woo(v)->SendAtlikumi(); });
    r.darbsArRezultatu(QStringLiteral("TWWWWooCommerce::ReceivePasutijumi"),
                       [woo](const DarbaVide& v) { return woo(v)->ReceivePasutijumi(); });
});
