#include "exchange/shopify/ShopifyPasutijumuLasitajs.h"
#include "platform/core/Error.h"
#include "tests/fuzz/FuzzTarget.h"
#include <cmath>

// A page of the Shopify shop's orders as its import reads it: every order with its number, id, date,
// buyer and lines with finite, bounded numbers, or one message for the order or the page. Never a crash.

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray dati(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        for (const ShopifyPasutijums& p : LasitShopifyPasutijumus(dati)) {
            if (p.numurs.isEmpty()) continue;
            if (p.id.isEmpty()) fuzz::fail("an order without the id of its import record");
            if (!p.kluda.isEmpty()) continue;
            if (!p.datums.isValid()) fuzz::fail("an order without its date");
            for (const ShopifyPasutijums::Rinda& r : p.rindas)
                if (!std::isfinite(r.cena) || !std::isfinite(r.daudzums) || std::fabs(r.cena) > 1e9 ||
                    std::fabs(r.daudzums) > 1e9)
                    fuzz::fail("an absurd number");
        }
    } catch (const core::Error& e) {
        if (e.message().isEmpty()) fuzz::fail("a refusal without a message");
    }
    return 0;
}

QVector<QByteArray> fuzzSeeds() {
    return {
        R"({"orders": [{"id": 820001, "order_number": 1001, "email": "anna@example.lv", "phone": "+371 2000",
 "created_at": "2026-12-30T10:00:00+02:00",
 "shipping_address": {"name": "Anna Kalna", "company": "SIA X", "zip": "LV-1010", "country": "Latvia", "city": "Rīga",
  "address1": "Iela 1"},
 "line_items": [{"variant_id": 44001, "product_id": 7, "title": "Krēsls", "price": "12.10", "quantity": 2},
  {"product_id": 8, "title": "Galds", "price": 1e300, "quantity": 1}]},
 {"order_number": "1002", "created_at": "2026-13-01", "billing_address": {"name": "B"}}, {"id": 5}, "x"]})",
        R"({"errors": "Not Found"})",
    };
}
