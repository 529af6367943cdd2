#include "exchange/etop/ETopPasutijumuLasitajs.h"
#include "common/helpers/Datumi.h"
#include "common/helpers/Teksti.h"
#include "exchange/connector/WebPasutijums.h"
#include "platform/core/Error.h"
#include "platform/core/OuterValues.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace {

QString vieta(const QString& numurs) {
    return WebAtbildesVieta(QStringLiteral("E-Top"), QStringLiteral("GetOrders"), numurs);
}

QString lauks(const QJsonObject& o, const char* k) {
    const QJsonValue v = o.value(QLatin1String(k));
    return v.isUndefined() ? QString() : JSONVertiba(v);
}

// A number of the platform within its kind's bound: NaN, an infinity or an absurd value refuses the order.
double skaitlis(const QJsonObject& o, const char* k, const QString& numurs,
                core::OuterNumber veids = core::OuterNumber::Sum) {
    const QJsonValue v = o.value(QLatin1String(k));
    const core::OuterPlace kur{vieta(numurs), 0};
    if (v.isDouble()) return core::checkOuterNumber(v.toDouble(), kur, QLatin1String(k), veids);
    bool ok = false;
    const double d = lauks(o, k).trimmed().toDouble(&ok);
    if (!ok)
        throw core::Error(
            WebAtbildesKluda(vieta(numurs), QStringLiteral("%1 nav skaitlis").arg(QLatin1String(k))));
    return core::checkOuterNumber(d, kur, QLatin1String(k), veids);
}

// A platform date; the year 1 (the platform's empty date) and text that is no date give an invalid date.
QDate datums(const QString& t) {
    try {
        const QDate d = DatumsNoISO(t);
        return d.isValid() && d.daysTo(QDate(1899, 12, 30)) < -10 ? d : QDate();
    } catch (const core::Error&) {
        return {};
    }
}

// The time of day after the date's "T" (hh:mm:ss); none when it is missing or no time.
QTime laiks(const QString& t) {
    const qsizetype i = t.indexOf(u'T');
    return i < 0 ? QTime() : QTime::fromString(t.mid(i + 1, 8), QStringLiteral("HH:mm:ss"));
}

void lasitPasutijumu(const QJsonObject& o, ETopPasutijums& p) {
    p.datums = datums(lauks(o, "orderDate"));
    p.kopa = skaitlis(o, "total", p.numurs);
    p.klients = lauks(o.value(QStringLiteral("client")).toObject(), "id").left(30);
    p.veikals = lauks(o, "storeId").trimmed();
    const QString piegade = lauks(o, "deliverTo");
    p.piegade = datums(piegade);
    if (p.piegade.isValid()) p.piegadesLaiks = laiks(piegade);
    for (const QJsonValue& pv : o.value(QStringLiteral("products")).toArray()) {
        const QJsonObject r = pv.toObject();
        ETopPasutijums::Rinda x;
        x.kods = lauks(r, "id");
        if (x.kods.isEmpty())
            throw core::Error(WebAtbildesKluda(vieta(p.numurs), QStringLiteral("rindai nav preces koda")));
        x.daudzums = skaitlis(r, "amount", p.numurs, core::OuterNumber::Quantity);
        const double atl = skaitlis(r, "discountedPrice", p.numurs, core::OuterNumber::Price);
        // the full price is read only where no discounted price stands
        x.cena = atl != 0 ? atl : skaitlis(r, "price", p.numurs, core::OuterNumber::Price);
        x.aizvietot = r.value(QStringLiteral("allowReplacement")).toBool();
        p.rindas << x;
    }
    p.apmaksats = datums(lauks(o, "paymentDate")).isValid();
}

} // namespace

QList<ETopPasutijums> LasitETopPasutijumus(const QByteArray& atbilde) {
    return WebLasitPasutijumus<ETopPasutijums>(
        WebPasutijumuSaraksts(atbilde, vieta({})), [](const QJsonObject& o, ETopPasutijums& p) {
            p.numurs = lauks(o, "orderReferenceNumber").trimmed();
            if (p.numurs.isEmpty())
                throw core::Error(WebAtbildesKluda(vieta({}), QStringLiteral("nav pasūtījuma numura")));
            lasitPasutijumu(o, p);
        });
}
