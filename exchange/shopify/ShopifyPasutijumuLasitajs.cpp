/*
 * Turns one page of the shop's order JSON into plain order values. The list under "orders" is
 * taken from the answer first; then the callback sets each order's number and id and lets
 * lasitPasutijumu fill in the date, the buyer and the lines. An unreadable date or number throws
 * core::Error with the place of that order in its text.
 */
#include "exchange/shopify/ShopifyPasutijumuLasitajs.h"
#include "common/helpers/Datumi.h"
#include "common/helpers/Teksti.h"
#include "exchange/connector/WebPasutijums.h"
#include "platform/core/Error.h"
#include "platform/core/OuterValues.h"
#include "platform/core/Rounding.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace {

QString vieta(const QString& numurs) {
    return WebAtbildesVieta(QStringLiteral("Shopify"), QStringLiteral("orders.json"), numurs);
}

// A member's text: a string as it is, a number as its digits, null or missing as empty text.
QString lauks(const QJsonObject& o, const char* k) {
    const QJsonValue v = o.value(QLatin1String(k));
    if (v.isUndefined()) return {};
    return JSONVertiba(v);
}

// A number of the shop within its kind's bound: NaN, an infinity or an absurd value refuses the order.
double skaitlis(const QJsonObject& o, const char* k, const QString& kas, core::OuterNumber veids,
                const QString& numurs) {
    const QJsonValue v = o.value(QLatin1String(k));
    const core::OuterPlace kur{vieta(numurs), 0};
    if (v.isDouble()) return core::checkOuterNumber(v.toDouble(), kur, kas, veids);
    // A price sent as text, such as "12.50", takes this path. Empty or missing text fails the
    // conversion and throws, so a missing price or quantity does not pass as 0.
    const QString t = lauks(o, k).trimmed();
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok)
        throw core::Error(
            WebAtbildesKluda(vieta(numurs), QStringLiteral("%1 nav skaitlis: %2").arg(kas, t.left(40))));
    return core::checkOuterNumber(d, kur, kas, veids);
}

void lasitPasutijumu(const QJsonObject& o, ShopifyPasutijums& p) {
    QDate diena;
    try {
        // A throw here and an invalid date both end in the check below, whose message names the
        // order.
        diena = DatumsNoISO(lauks(o, "created_at"));
    } catch (const core::Error&) {
    }
    if (!diena.isValid())
        throw core::Error(
            WebAtbildesKluda(vieta(p.numurs), QStringLiteral("nav nolasāms pasūtījuma datums")));
    p.datums = diena;
    QJsonObject a = o.value(QStringLiteral("shipping_address")).toObject();
    // Taken over as a whole: fields of the two addresses are not mixed.
    if (a.isEmpty()) a = o.value(QStringLiteral("billing_address")).toObject();
    p.epasts = lauks(o, "email");
    p.telefons = lauks(o, "phone");
    p.vards = lauks(a, "name").trimmed();
    p.uznemums = lauks(a, "company").trimmed();
    // Without a company the buyer's name stands in, so this stays empty only when both are.
    if (p.uznemums.isEmpty()) p.uznemums = p.vards;
    p.pastIndekss = lauks(a, "zip");
    p.valsts = lauks(a, "country");
    p.pilseta = lauks(a, "city");
    p.adrese = lauks(a, "address1");
    for (const QJsonValue& lv : o.value(QStringLiteral("line_items")).toArray()) {
        const QJsonObject r = lv.toObject();
        ShopifyPasutijums::Rinda x;
        x.variants = lauks(r, "variant_id");
        x.produkts = lauks(r, "product_id");
        x.nosaukums = lauks(r, "title");
        x.cena = core::roundMoney(
            skaitlis(r, "price", QStringLiteral("Cena"), core::OuterNumber::Price, p.numurs));
        x.daudzums =
            skaitlis(r, "quantity", QStringLiteral("Daudzums"), core::OuterNumber::Quantity, p.numurs);
        p.rindas << x;
    }
}

} // namespace

QList<ShopifyPasutijums> LasitShopifyPasutijumus(const QByteArray& atbilde) {
    return WebLasitPasutijumus<ShopifyPasutijums>(WebPasutijumuSaraksts(atbilde, vieta({}), "orders"),
                                                  [](const QJsonObject& o, ShopifyPasutijums& p) {
                                                      // Set before anything can throw, since the error
                                                      // texts name the order by this number.
                                                      p.numurs = lauks(o, "order_number");
                                                      p.id = lauks(o, "id");
                                                      if (p.id.isEmpty()) p.id = p.numurs;
                                                      // Without a number the date, buyer and lines keep
                                                      // their defaults.
                                                      if (!p.numurs.isEmpty()) lasitPasutijumu(o, p);
                                                  });
}
