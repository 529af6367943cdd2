#include "exchange/woocommerce/WooTeksts.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

QByteArray WooJsonTeksts(const QString& s) {
    const QByteArray a = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
    return a.mid(1, a.size() - 2);
}

bool WooTikaiCipari(const QString& s) {
    static const QRegularExpression re(QStringLiteral("^[0-9]+$"));
    return re.match(s).hasMatch();
}

QString WooPecMarkera(const QByteArray& atbilde, const QByteArray& marker, char beigas) {
    const qsizetype i = atbilde.indexOf(marker);
    if (i < 0) return {};
    const qsizetype no = i + marker.size();
    const qsizetype lidz = atbilde.indexOf(beigas, no);
    return QString::fromUtf8(atbilde.mid(no, lidz < 0 ? -1 : lidz - no));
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
