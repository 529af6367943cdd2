#include "exchange/woocommerce/WooTeksts.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>

QByteArray WooJsonTeksts(const QString& s) {
    const QByteArray a = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
    return a.mid(1, a.size() - 2);
}

bool WooTikaiCipari(const QString& s) {
    static const QRegularExpression re(QStringLiteral("^[0-9]+$"));
    return re.match(s).hasMatch();
}

QByteArray WooJsonId(const QString& cipari) {
    return QByteArray::number(cipari.toULongLong());
}

namespace {
// A whole id of a JSON value: a number without a fraction or a text of digits, as the shop writes either.
QString veselsId(const QJsonValue& v) {
    if (v.isString()) return WooTikaiCipari(v.toString()) ? v.toString() : QString();
    if (!v.isDouble()) return {};
    const double d = v.toDouble();
    // ids are positive and far below 2^53, where a double still holds every whole number
    if (!(d >= 0 && d < 9007199254740992.0) || d != double(qint64(d))) return {};
    return QString::number(qint64(d));
}
} // namespace

QString WooAtbildesId(const QByteArray& atbilde) {
    return veselsId(QJsonDocument::fromJson(atbilde).object().value(QLatin1String("id")));
}

QString WooAtbildesIdTeksts(const QByteArray& atbilde) {
    const QByteArray a =
        QJsonDocument(QJsonArray{QJsonDocument::fromJson(atbilde).object().value(QLatin1String("id"))})
            .toJson(QJsonDocument::Compact);
    return QString::fromUtf8(a.mid(1, a.size() - 2));
}

QString WooResursaId(const QByteArray& atbilde) {
    const QJsonObject o = QJsonDocument::fromJson(atbilde).object();
    return veselsId(o.value(QLatin1String("data")).toObject().value(QLatin1String("resource_id")));
}

QByteArray WooCena(double cena) {
    return WooJsonTeksts(core::formatFloat(u"0.00", core::roundMoney(cena), QLatin1Char('.')));
}

bool WooIzpardosana(const QString& webSale, const QDate& lidz, double cena10, const QDate& sodien) {
    return webSale == QLatin1String("T") && lidz.isValid() && lidz >= sodien && cena10 > 0;
}

QString WooSkaitli(const QList<int>& atslegas) {
    QStringList s;
    for (int v : atslegas)
        s << QString::number(v);
    return s.join(QLatin1Char(','));
}
