/*
 * Uses the first input byte to choose a reader and gives it the rest as the answer. The D365
 * branch goes through the members of a JSON object one by one and lets its readers refuse with
 * core::Error. The other branches have no catch, so an exception from them leaves the target.
 */
#include "exchange/d365/D365Apmaina.h"
#include "exchange/d365/D365Cenas.h"
#include "exchange/etop/ETopDati.h"
#include "exchange/prestashop/PrestaShopDati.h"
#include "exchange/shopify/ShopifyDati.h"
#include "platform/core/Error.h"
#include "tests/fuzz/FuzzTarget.h"
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

// The shops' and the D365 service's answers as their readers take them: PrestaShop's XML (an order, the
// order list), Shopify's paging link and new ids, E-Top's token, and a D365 record's members. Each gives
// its values or one message, never a crash; a D365 number is finite and bounded.

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Without a first byte there is nothing to choose by, and size - 1 would wrap around.
    if (size == 0) return 0;
    const QByteArray dati(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    // The remainder lets every byte value reach a branch: 3 and 7 both lead to the D365 one.
    switch (data[0] % 4) {
    case 0: {
        const PrestaShopXml x = LasitPrestaShopXml(dati);
        x.teksts(QStringLiteral("email"));
        for (const PrestaShopSarakstaRinda& r : PrestaShopSaraksts(dati))
            if (r.id < 0) fuzz::fail("a negative order id");
        break;
    }
    case 1:
        ShopifyNakamaLapa(dati);
        ShopifyVietasId(dati);
        ShopifyJaunaisId(dati, QStringLiteral("product"));
        break;
    case 2:
        ETopTokens(dati);
        break;
    default: {
        // Bytes that are not a JSON object give an empty one here; the loop is then skipped and
        // D365LasitAkciju still gets its turn.
        const QJsonObject o = QJsonDocument::fromJson(dati).object();
        for (auto it = o.begin(); it != o.end(); ++it) {
            try {
                const double v = D365Skaitlis(o, it.key());
                // Text members count too: the seed holds "1e308" and "nan" as strings, which must
                // be refused or read as something within the bound.
                if (!std::isfinite(v) || std::fabs(v) > 1e11) fuzz::fail("an absurd number");
            } catch (const core::Error& e) {
                if (e.message().isEmpty()) fuzz::fail("a refusal without a message");
            }
            // Kept apart from the number's try, so a member refused as a number is still read as
            // text and as a truth value.
            try {
                D365Teksts(o, it.key());
                D365Patiess(o, it.key());
            } catch (const core::Error&) {
            }
        }
        try {
            D365LasitAkciju(o);
        } catch (const core::Error&) {
        }
        break;
    }
    }
    return 0;
}

QVector<QByteArray> fuzzSeeds() {
    return {
        QByteArray("\x00", 1) +
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><prestashop><orders><order id=\"5\" "
            "xlink:href=\"https://x/api/"
            "orders/5\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"/></orders></prestashop>",
        QByteArray("\x01", 1) + "<https://x/admin/api/orders.json?page_info=abc>; rel=\"next\"",
        QByteArray("\x01", 1) + "{\"product\":{\"id\":123,\"variants\":[{\"id\":7}]}}",
        QByteArray("\x02", 1) + "{\"access_token\":\"abc\",\"expires_in\":3600}",
        QByteArray("\x03", 1) +
            "{\"PurchPrice\":12.5,\"SalesPrice\":\"1e308\",\"PromoPrice\":\"nan\",\"PromoStatus\":\"Active\","
            "\"Top\":true,\"Name\":\"Akcija\"}",
    };
}
