/*
 * Holds the rules for writing values into shop requests and for reading the shop's answers. The
 * answer readers parse the bytes as JSON and look up one key; bytes that do not parse give an
 * empty object, so they end in an empty text, false or 0 without a check of their own. The
 * functions that judge an id share veselsId, which takes it as a number or as text.
 */
#include "exchange/woocommerce/WooTeksts.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>

QByteArray WooKermenis(const QJsonObject& o) {
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

bool WooTikaiCipari(const QString& s) {
    static const QRegularExpression re(QStringLiteral("^[0-9]+$"));
    return re.match(s).hasMatch();
}

QJsonValue WooJsonId(const QString& cipari) {
    // written as a whole number, never through a double; digits past 64 bits give 0, as no id of the shop
    return QJsonValue(qint64(cipari.toULongLong()));
}

namespace {
// A whole id of a JSON value: a number without a fraction or a text of digits, as the shop writes either.
QString veselsId(const QJsonValue& v) {
    // A text id is returned as written, leading zeros included: "007" stays "007".
    if (v.isString()) return WooTikaiCipari(v.toString()) ? v.toString() : QString();
    if (!v.isDouble()) return {};
    // The range is tested before the cast, since converting a double outside qint64 is undefined.
    // 123.0 gives "123"; 12.5 and -1 give an empty text.
    const double d = v.toDouble();
    // ids are positive and far below 2^53, where a double still holds every whole number
    if (!(d >= 0 && d < 9007199254740992.0) || d != double(qint64(d))) return {};
    return QString::number(qint64(d));
}
} // namespace

QString WooAtbildesId(const QByteArray& atbilde) {
    return veselsId(QJsonDocument::fromJson(atbilde).object().value(QLatin1String("id")));
}

bool WooPienemts(int statuss, const QByteArray& atbilde) {
    if (statuss != 200 && statuss != 201) return false;
    const QJsonDocument d = QJsonDocument::fromJson(atbilde);
    return d.isObject() && !veselsId(d.object().value(QLatin1String("id"))).isEmpty();
}

int WooPakaPienemtas(int statuss, const QByteArray& atbilde) {
    if (statuss != 200) return 0;
    const QJsonDocument d = QJsonDocument::fromJson(atbilde);
    if (!d.isObject()) return 0;
    int n = 0;
    // A missing `update` reads as an empty array and counts 0; an entry that is no object has no
    // id and is passed over. Three entries of which one carries `error` give 2.
    for (const QJsonValue& v : d.object().value(QLatin1String("update")).toArray()) {
        const QJsonObject o = v.toObject();
        // The id must also be above 0, a stricter test than that of WooPienemts, which takes 0 as
        // a whole id.
        if (!o.contains(QLatin1String("error")) && !veselsId(o.value(QLatin1String("id"))).isEmpty() &&
            o.value(QLatin1String("id")).toVariant().toLongLong() > 0)
            ++n;
    }
    return n;
}

QString WooAtbildesIdTeksts(const QByteArray& atbilde) {
    // The id is wrapped in an array because a JSON document holds only an array or an object;
    // cutting off the two brackets leaves the bare value, so [12] gives 12 and ["12"] gives "12"
    // with its quotes.
    const QByteArray a =
        QJsonDocument(QJsonArray{QJsonDocument::fromJson(atbilde).object().value(QLatin1String("id"))})
            .toJson(QJsonDocument::Compact);
    return QString::fromUtf8(a.mid(1, a.size() - 2));
}

bool WooSkuAiznemts(const QByteArray& atbilde) {
    return QJsonDocument::fromJson(atbilde)
        .object()
        .value(QLatin1String("message"))
        .toString()
        .contains(QLatin1String("Invalid or duplicated SKU."));
}

QString WooResursaId(const QByteArray& atbilde) {
    const QJsonObject o = QJsonDocument::fromJson(atbilde).object();
    return veselsId(o.value(QLatin1String("data")).toObject().value(QLatin1String("resource_id")));
}

QJsonValue WooCena(double cena) {
    return core::formatFloat(u"0.00", core::roundMoney(cena), QLatin1Char('.'));
}

bool WooIzpardosana(const QString& webSale, const QDate& lidz, double cena10, const QDate& sodien) {
    return webSale == QLatin1String("T") && lidz.isValid() && lidz >= sodien && cena10 > 0;
}

// An empty list gives an empty text, so the caller tests for it before writing IN (…), as
// WooTarvikPreces does.
QString WooSkaitli(const QList<int>& atslegas) {
    QStringList s;
    for (int v : atslegas)
        s << QString::number(v);
    return s.join(QLatin1Char(','));
}
