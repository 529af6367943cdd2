#include "exchange/woocommerce/WooPasutijumi.h"
#include "exchange/woocommerce/WooTeksts.h"
#include "platform/core/Error.h"
#include "tests/fuzz/FuzzTarget.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>

// A page of WooCommerce orders and the answers that name an id, read as the import and the goods
// export read them: each order's buyer, lines and shipping with finite, bounded numbers, or one message
// naming the call and the order; an id is digits or nothing. Never a crash.

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray dati(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QString& id : {WooAtbildesId(dati), WooResursaId(dati)})
        if (!id.isEmpty() && !WooTikaiCipari(id)) fuzz::fail("an id that is not digits");
    WooAtbildesIdTeksts(dati);
    for (const QJsonValue& v : QJsonDocument::fromJson(dati).array()) {
        WooPircejsNoPasutijuma(v.toObject());
        try {
            const WooPasutijums p = WooLasitPasutijumu(v.toObject());
            if (!p.datums.isValid()) fuzz::fail("an order without its date");
            for (const WooPasutijums::Rinda& r : p.rindas)
                if (!std::isfinite(r.cena) || !std::isfinite(r.daudzums) || std::fabs(r.cena) > 1e9 ||
                    std::fabs(r.daudzums) > 1e9)
                    fuzz::fail("an absurd number");
            for (const WooPasutijums::Piegade& s : p.piegades)
                if (!std::isfinite(s.cena) || std::fabs(s.cena) > 1e12) fuzz::fail("an absurd number");
        } catch (const core::Error& e) {
            if (e.message().isEmpty()) fuzz::fail("a refusal without a message");
        }
    }
    return 0;
}

QVector<QByteArray> fuzzSeeds() {
    return {
        R"([{"number": "17", "date_created": "2026-12-30T10:00:00", "payment_method": "bacs",
 "billing": {"first_name": "Anna", "last_name": "Kalna", "email": "a@b.lv", "company": "SIA X", "address_1": "Iela 1",
  "city": "Rīga", "postcode": "1010"}, "shipping": {"company": "SIA Y"},
 "meta_data": [{"key": "_billing_company_reg_nr", "value": "4000"}, {"key": "_shipping_company_reg_nr", "value": "5000"}],
 "line_items": [{"product_id": 5, "variation_id": 0, "sku": "A\\1", "name": "Siers", "quantity": 2, "total": "10.00",
  "total_tax": "2.10"}], "shipping_total": "3.00",
 "shipping_lines": [{"method_id": "dpd", "total": "3.00", "total_tax": "0.63"}]}])",
        R"({"code":"product_invalid_sku","message":"Invalid or duplicated SKU.","data":{"status":400,"resource_id": 600}})",
        R"({"id": 123, "name": "x"})",
    };
}
