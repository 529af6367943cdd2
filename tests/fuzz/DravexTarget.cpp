/*
 * Parses the bytes as JSON, hands an object to DravexLasitDokumentu and checks the order that
 * comes back. The reader may refuse with DravexAtbildesKluda, which must carry a notice; another
 * kind of exception is not caught here and ends the run.
 */
#include "exchange/dravex/DravexImports.h"
#include "tests/fuzz/FuzzTarget.h"

#include <QJsonDocument>
#include <cmath>

// The exchange service's document answers: any bytes give an order whose day exists and whose lines'
// numbers are finite and within their kinds' bounds, or the two status texts, never a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QJsonDocument d =
        QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    // Broken JSON and arrays stop here, since the reader takes an object.
    if (!d.isObject()) return 0;
    try {
        const DravexPasutijums p = DravexLasitDokumentu(d.object());
        if (!p.datums.isValid()) fuzz::fail("a day that does not exist was read");
        for (const DravexPasutijumaRinda& r : p.rindas) {
            if (r.artikuls.isEmpty()) fuzz::fail("a line without its article");
            for (const double v : {r.daudzums, r.cena})
                if (!std::isfinite(v) || std::fabs(v) > 1e9)
                    fuzz::fail("a number outside its bound was read");
            for (const double v : {r.atlaide, r.pvn})
                if (!std::isfinite(v) || std::fabs(v) > 1000)
                    fuzz::fail("a percent outside its bound was read");
        }
    } catch (const DravexAtbildesKluda& k) {
        if (k.stavoklis.pazinojums.isEmpty()) fuzz::fail("a refusal without a message");
    }
    return 0;
}

// The first seed mixes numbers with numbers in quotes and ends with a line whose article is empty,
// which must not come back as a line. The second has 2024-02-30, a day that does not exist, so
// returning it as a valid order would need another date.
QVector<QByteArray> fuzzSeeds() {
    return {
        R"({"DocNo":"7","DocSerija":"AB","DocDate":"2024-03-05T00:00:00","ClientCode":"K-1","PayDue":"2024-04-01",)"
        R"("Details":[{"Article":"A-1","Name":"Sula","Measure":"gab","Quantity":2,"Discount":"0","VAT":21,"Price":"1.5"},)"
        R"({"Article":"","Name":"","Measure":"","Quantity":0,"Discount":0,"VAT":0,"Price":0}]})",
        R"({"DocNo":7,"DocSerija":null,"DocDate":"2024-02-30","ClientCode":"K","Details":[]})",
    };
}
