#include "exchange/facepalm/FacepalmLasitajs.h"
#include "platform/core/Error.h"
#include "tests/fuzz/FuzzTarget.h"
#include <cmath>

// The Facepalm shop's order list as its import reads it: every order with its number, date, buyer and
// lines with finite, bounded numbers, or one message for the order or the answer. Never a crash.

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray dati(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        for (const FacepalmPasutijums& p : LasitFacepalmPasutijumus(dati)) {
            if (p.numurs.isEmpty() || !p.kluda.isEmpty()) continue;
            if (!p.datums.isValid()) fuzz::fail("an order without its date");
            if (p.apmaksa.size() > 50 || p.regNr.size() > 15 || p.pvnKods.size() > 15)
                fuzz::fail("a value too long");
            for (const FacepalmPasutijums::Rinda& r : p.rindas)
                if (r.kods.isEmpty() || !std::isfinite(r.cena) || !std::isfinite(r.daudzums) ||
                    std::fabs(r.cena) > 1e9 || std::fabs(r.daudzums) > 1e9)
                    fuzz::fail("a line without its code or with an absurd number");
        }
    } catch (const core::Error& e) {
        if (e.message().isEmpty()) fuzz::fail("a refusal without a message");
    }
    return 0;
}

QVector<QByteArray> fuzzSeeds() {
    return {
        R"([{"name": "FA-1", "updated_at": "2026-12-30 10:00:00", "payment_type": "bank",
 "user": {"name": "Ilze Ozola", "email": "ilze@example.lv", "phone": "+371 2000", "regnr": "4000", "taxnr": "LV4000"},
 "delivery_address": "Lazdu iela 9", "delivery_city": "Jelgava",
 "data": [{"id": "VK-1", "name": "Krēsls", "price": 12.1, "quantity": 2}, {"name": "Galds", "price": "1e400",
  "quantity": "x"}, {"id": 17, "price": "3.50", "quantity": "1"}]},
 {"name": "FA-2", "updated_at": "2026-02-31", "user": {"email": "a@b.lv"}}, {"name": "FA-3"}, 5, null])",
        R"({"error": "unauthorised"})",
    };
}
