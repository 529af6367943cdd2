/*
 * Reads the bytes as a list of orders and checks each one by itself. A refusal can come at two
 * levels: an order's own kluda, which leaves the other orders usable, or a core::Error for the
 * whole answer.
 */
#include "exchange/etop/ETopPasutijumuLasitajs.h"
#include "platform/core/Error.h"
#include "tests/fuzz/FuzzTarget.h"
#include <cmath>

// The E-Top platform's GetOrders answer as its import reads it: every order with its number, total,
// client, store and lines with codes and finite, bounded numbers, or one message for the order or the
// answer. Never a crash.

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray dati(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        for (const ETopPasutijums& p : LasitETopPasutijumus(dati)) {
            if (p.numurs.isEmpty() && p.kluda.isEmpty())
                fuzz::fail("an order without number and without message");
            // An order with a message was refused, so its other values are not held to the rules
            // below.
            if (!p.kluda.isEmpty()) continue;
            if (!std::isfinite(p.kopa) || std::fabs(p.kopa) > 1e11 || p.klients.size() > 30)
                fuzz::fail("an absurd total or client id");
            // The platform writes 0001-01-01 for no date, and QDate accepts that as a valid day,
            // so the year has to be tested as well. An order with no valid date passes.
            if (p.datums.isValid() && p.datums.year() < 1900)
                fuzz::fail("the platform's empty date taken as a day");
            for (const ETopPasutijums::Rinda& r : p.rindas)
                if (r.kods.isEmpty() || !std::isfinite(r.cena) || !std::isfinite(r.daudzums) ||
                    std::fabs(r.cena) > 1e9 || std::fabs(r.daudzums) > 1e9)
                    fuzz::fail("a line without its code or with an absurd number");
        }
    } catch (const core::Error& e) {
        if (e.message().isEmpty()) fuzz::fail("a refusal without a message");
    }
    return 0;
}

// The list mixes good and bad entries: an amount given as the text "1", a price "x", a total
// "nan", a blank order number, and an array and a bare number where orders belong. The second seed
// is an object instead of a list.
QVector<QByteArray> fuzzSeeds() {
    return {
        R"([{"orderReferenceNumber": "ET-1", "storeId": 17, "orderDate": "2026-12-30T12:00:00", "total": 24.2,
 "paymentDate": "2026-12-30T12:05:00", "deliverTo": "2026-12-31T14:30:00", "client": {"id": "K-9"},
 "products": [{"id": "VK-1", "amount": 2, "discountedPrice": 0, "price": 12.10, "allowReplacement": true},
  {"id": "VK-2", "amount": "1", "discountedPrice": "9.5", "price": "x"}]},
 {"orderReferenceNumber": "ET-2", "orderDate": "0001-01-01T00:00:00", "total": "nan",
  "paymentDate": "0001-01-01T00:00:00"}, {"orderReferenceNumber": " ", "products": [{}]}, [], 1])",
        R"({"message": "Unauthorized"})",
    };
}
