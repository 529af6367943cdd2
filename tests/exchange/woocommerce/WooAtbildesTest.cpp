// What the shop sends is read as JSON and its numbers checked: an order with an absurd quantity, sum or
// unit price is refused naming the call and the order; ids are read from answers whatever their spacing,
// and written into bodies as valid JSON numbers.
#include "exchange/woocommerce/WooPasutijumi.h"
#include "exchange/woocommerce/WooTeksts.h"
#include "platform/core/Error.h"
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// Builds a one-line order numbered 17 around two raw JSON fragments. `rinda` is a whole line
// object, while `piegade` is a list of top-level members without braces, so a test can replace the
// zero shipping total and add shipping lines at once.
QJsonObject pasutijums(const char* rinda, const char* piegade = "\"shipping_total\": \"0\"") {
    const QByteArray t = QByteArray("{\"number\": \"17\", \"date_created\": \"2026-12-30T10:00:00\", "
                                    "\"billing\": {\"email\": \"a@b.lv\"}, \"line_items\": [") +
                         rinda + "], " + piegade + "}";
    // Malformed fragments give a null document and so an empty object, which carries neither the
    // line nor the number 17 the tests look for.
    return QJsonDocument::fromJson(t).object();
}

TEST(WooAtbildes, OrderNumbersWithinTheirBounds) {
    const WooPasutijums p = WooLasitPasutijumu(
        pasutijums(R"({"quantity": 2, "total": "10.00", "total_tax": "2.10", "sku": "A\\1"})",
                   R"("shipping_total": "3.00", "shipping_lines": [{"method_id": "dpd", "total": "3.00",
                      "total_tax": "0.63"}])"));
    ASSERT_EQ(p.rindas.size(), 1);
    // The price is per unit with tax: (10.00 + 2.10) / 2 = 6.05.
    EXPECT_DOUBLE_EQ(p.rindas[0].cena, 6.05);
    // The JSON text holds an escaped backslash, so the parsed sku is A\1, and the reader drops the
    // backslash.
    EXPECT_EQ(p.rindas[0].sku, QStringLiteral("A1"));
    ASSERT_EQ(p.piegades.size(), 1);
    // Shipping is priced with its tax too: 3.00 + 0.63 = 3.63.
    EXPECT_DOUBLE_EQ(p.piegades[0].cena, 3.63);
    // 1e308 still fits a double, so a check for infinity alone would let it pass. In the last row
    // the division gives the absurd value: 99999999 / 0.0000001 is about 1e15 per unit.
    const struct {
        const char* kas;
        const char* rinda;
    } naidigas[] = {
        {"quantity 1e308", R"({"quantity": 1e308, "total": "0"})"},
        {"quantity as text NaN", R"({"quantity": "NaN", "total": "0"})"},
        {"sum 1e308", R"({"quantity": 1, "total": "1e308"})"},
        {"sum with a comma", R"({"quantity": 1, "total": "12,5"})"},
        {"a tiny quantity making an absurd price", R"({"quantity": 0.0000001, "total": "99999999"})"},
    };
    for (const auto& n : naidigas) {
        SCOPED_TRACE(n.kas);
        try {
            WooLasitPasutijumu(pasutijums(n.rinda));
            ADD_FAILURE() << "taken";
        } catch (const core::Error& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("WooCommerce orders, pasūtījums 17")))
                << e.message().toStdString();
        }
    }
}

TEST(WooAtbildes, IdsReadAndWrittenAsJson) {
    // An empty string means that no id may be found: fractions, negatives, a key merely ending in
    // id, a cut-off body and HTML all give none.
    const struct {
        const char* atbilde;
        const char* id;
        const char* resurss;
    } atbildes[] = {
        {"{\"id\":123,\"name\":\"x\"}", "123", ""},
        {"{\"id\": 123, \"name\": \"x\"}", "123", ""},
        {"{\n  \"name\": \"x\",\n  \"id\" : 45\n}", "45", ""},
        {"{\"id\":\"77\"}", "77", ""},
        {"{\"id\":1.5}", "", ""},
        {"{\"id\":-3}", "", ""},
        {"{\"parent_id\":9}", "", ""},
        {"{\"code\":\"product_invalid_sku\",\"message\":\"Invalid or duplicated "
         "SKU.\",\"data\":{\"status\":400,"
         "\"resource_id\": 600}}",
         "", "600"},
        {"<html>502</html>", "", ""},
        {"{\"id\":12", "", ""},
    };
    // Both readers run on every answer, so neither may pick up the other's key: the error body
    // gives 600 as the resource and no id.
    for (const auto& a : atbildes) {
        EXPECT_EQ(WooAtbildesId(a.atbilde), QLatin1String(a.id)) << a.atbilde;
        EXPECT_EQ(WooResursaId(a.atbilde), QLatin1String(a.resurss)) << a.atbilde;
    }
    // an id goes as a whole JSON number, its leading zeros gone, exact past a double's 2^53
    EXPECT_EQ(
        WooKermenis(QJsonObject{{QStringLiteral("id"), WooJsonId(QStringLiteral("0101"))}}).toStdString(),
        "{\"id\":101}");
    // This is 2^53 + 1; passed through a double it would come out ending in 992.
    EXPECT_EQ(WooKermenis(QJsonObject{{QStringLiteral("id"), WooJsonId(QStringLiteral("9007199254740993"))}})
                  .toStdString(),
              "{\"id\":9007199254740993}");
}

} // namespace
