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
});
