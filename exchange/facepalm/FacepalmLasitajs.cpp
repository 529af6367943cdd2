/*
 * Turns the shop's JSON order list into plain order values, without touching the database or any
 * window. WebLasitPasutijumus is given the parsed array and a lambda that takes the order number
 * first and then lets lasitPasutijumu fill in the rest. A missing required member, date or buyer
 * throws and so gives up that order, while a bad value in a line is replaced and noted in
 * `bridinajumi`.
 */
#include "exchange/facepalm/FacepalmLasitajs.h"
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
#include <cmath>

namespace {

const QString kVeikals = QStringLiteral("Facepalm");

// An empty number means the answer as a whole, before any order is known.
QString vieta(const QString& numurs) {
    return WebAtbildesVieta(kVeikals, QLatin1String(kFacepalmPasutijumuCels), numurs);
}

// A member that must be there: its text (a string without its quotes, a number as its digits).
QString obligats(const QJsonObject& o, const char* k, const QString& numurs) {
    // Only presence is tested: a member that is there but empty does not throw.
    if (!o.contains(QLatin1String(k)))
        throw core::Error(
            WebAtbildesKluda(vieta(numurs), QStringLiteral("nav lauka %1").arg(QLatin1String(k))));
    return JSONVertiba(o.value(QLatin1String(k)));
}

// A member that may be missing: its text, empty when it is not there.
QString teksts(const QJsonObject& o, const char* k) {
    // Undefined means that the key is missing; a JSON null is a value and goes on to JSONVertiba.
    const QJsonValue v = o.value(QLatin1String(k));
    return v.isUndefined() ? QString() : JSONVertiba(v);
}

// A price or quantity of the shop, a JSON number or a string with a point, whatever the workstation's
// settings; nullopt when it is no number.
std::optional<double> skaitlis(const QJsonValue& v) {
    if (v.isUndefined()) return std::nullopt;
    bool ok = v.isDouble();
    const double d = ok ? v.toDouble() : JSONVertiba(v).trimmed().toDouble(&ok);
    // NaN, an infinity or an absurd value is no price or quantity either
    if (!ok || !std::isfinite(d) || std::fabs(d) > core::outerNumberBound(core::OuterNumber::Price))
        return std::nullopt;
    return d;
}

// The value as shown in a warning. Quotes mark a string, so "12" sent as text can be told from the
// number 12, and a missing member shows nothing after the equals sign.
QString jsonTeksts(const QJsonValue& v) {
    if (v.isUndefined()) return {};
    return v.isString() ? QLatin1Char('"') + v.toString() + QLatin1Char('"') : JSONVertiba(v);
}

// Needs `p.numurs` filled in beforehand, as the errors, the warnings and the replacement codes
// name the order by it. Values read before a throw stay in `p`.
void lasitPasutijumu(const QJsonObject& o, FacepalmPasutijums& p) {
    const QString& numurs = p.numurs;
    const QString diena = obligats(o, "updated_at", numurs);
    // A throw and an invalid date are brought to the same state, so the check below gives one
    // message for both.
    try {
        p.datums = DatumsNoISO(diena);
    } catch (const core::Error&) {
        p.datums = QDate();
    }
    if (!p.datums.isValid())
        throw core::Error(WebAtbildesKluda(vieta(numurs), QStringLiteral("nav nolasāms pasūtījuma datums")));
    // Covers a missing `user` as well as one that is not an object.
    if (!o.value(QStringLiteral("user")).isObject())
        throw core::Error(WebAtbildesKluda(vieta(numurs), QStringLiteral("nav pircēja datu")));
    const QJsonObject u = o.value(QStringLiteral("user")).toObject();
    p.epasts = obligats(u, "email", numurs);
    if (u.contains(QStringLiteral("name"))) p.vards = JSONVertiba(u.value(QStringLiteral("name")));
    p.telefons = teksts(u, "phone");
    p.regNr = teksts(u, "regnr").left(15);
    p.pvnKods = teksts(u, "taxnr").left(15);
    p.adrese = teksts(o, "delivery_address");
    p.pilseta = teksts(o, "delivery_city");
    p.apmaksa = teksts(o, "payment_type").left(50);
    // A missing or wrongly typed `data` gives an empty array, so the order is read with no lines.
    const QJsonArray rindas = o.value(QStringLiteral("data")).toArray();
    for (int i = 0; i < rindas.size(); ++i) {
        // An element that is no object becomes an empty one: its line is kept with a made-up code,
        // zero price and zero quantity, and three warnings.
        const QJsonObject r = rindas.at(i).toObject();
        FacepalmPasutijums::Rinda x;
        x.kods = r.contains(QStringLiteral("id")) ? teksts(r, "id").trimmed() : QString();
        if (x.kods.isEmpty()) {
            p.bridinajumi << QStringLiteral("Kļūda ielasot precs ID pasūtījumā ") + numurs;
            // The index counts from 0, so the third line of order 1001 gets "Bez 1001-2". It keeps
            // the replacement codes within one order apart.
            x.kods = QStringLiteral("Bez %1-%2").arg(numurs).arg(i);
        }
        x.nosaukums = teksts(r, "name");
        const QJsonValue cv = r.value(QStringLiteral("price")), dv = r.value(QStringLiteral("quantity"));
        const std::optional<double> cena = skaitlis(cv), daudz = skaitlis(dv);
        if (!cena)
            p.bridinajumi << QStringLiteral("Kļūda ielasot cenu pasūtījumā ") + numurs +
                                 QStringLiteral(" Cena=") + jsonTeksts(cv);
        if (!daudz)
            p.bridinajumi << QStringLiteral("Kļūda ielasot daudzumu pasūtījumā ") + numurs +
                                 QStringLiteral(" Daudzums=") + jsonTeksts(dv);
        // Only the price is rounded: 9.999 becomes 10.00, while a quantity of 0.125 stays as it
        // is.
        x.cena = core::roundMoney(cena.value_or(0));
        x.daudzums = daudz.value_or(0);
        p.rindas << x;
    }
}

} // namespace

QList<FacepalmPasutijums> LasitFacepalmPasutijumus(const QByteArray& atbilde) {
    return WebLasitPasutijumus<FacepalmPasutijums>(WebPasutijumuSaraksts(atbilde, vieta({})),
                                                   [](const QJsonObject& o, FacepalmPasutijums& p) {
                                                       // The order's own `name` is its number; the buyer's
                                                       // name is the one inside `user`. Without a number
                                                       // nothing more is read, and the import counts the
                                                       // order as failed.
                                                       p.numurs = teksts(o, "name").trimmed();
                                                       if (!p.numurs.isEmpty()) lasitPasutijumu(o, p);
                                                   });
}
