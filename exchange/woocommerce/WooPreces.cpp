#include "exchange/woocommerce/WooPreces.h"
#include "exchange/woocommerce/WooKategorijas.h"
#include "exchange/woocommerce/WooTeksts.h"
#include "platform/core/CodePage.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"

namespace {

QString atsaucesKolonna(int veikals) {
    return veikals == 1 ? QStringLiteral("ARTIKULS7") : QStringLiteral("ARTIKULS6");
}


QByteArray cenas(const WooPrece& p, const QDate& sodien, bool arCenu) {
    if (WooIzpardosana(p.webSale, p.saleLidz, p.cena10, sodien))
        return "\"regular_price\":" + WooCena(p.cena10) + ",\"sale_price\":" + WooCena(p.cena1);
    QByteArray b = "\"regular_price\":" + WooCena(p.cena1);
    if (arCenu) b += ",\"price\":" + WooCena(p.cena1);
    return b;
}

} // namespace

QString WooPrece::produkts() const {
    const qsizetype k = atsauce.indexOf(QLatin1Char(':'));
    return k < 0 ? atsauce : atsauce.left(k);
}

std::vector<WooPrece> WooPreces(db::Connection& c, const WooPrecuAtlase& a) {
    // the column names come from the shop number, the lists are whole numbers: no text of the
    // settings reaches the statement
    const QString ats = atsaucesKolonna(a.veikals);
    QString sql = QStringLiteral("SELECT N_KLPREC.ISN, N_KLPREC.GNOS, N_KLPREC.ARTIKULS, N_KLPREC.%1 ARTIKULS7, "
                                 "N_PRGRUP.%2 GRUPKOD, N_KLPREC.PARDCENA1, N_KLPREC.PARDCENA10, N_KLPREC.WWW_COMENT, "
                                 "N_KLPREC.WEB_SALE, N_KLPREC.WEB_SALE_DATLIDZ, N_KLPREC.FIELD19, N_KLPREC.FIELD23 "
                                 "FROM N_KLPREC, N_PRGRUP WHERE N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN "
                                 "AND COALESCE(N_PRGRUP.WEB_NESUTIT, 'F') = 'F' AND COALESCE(N_KLPREC.WEB_NESUTIT, 'F') = 'F' "
                                 "AND N_KLPREC.ISN > 1")
                      .arg(ats, WooGrupasKolonna(a.veikals));
    if (!a.visiDati) {
        sql += QStringLiteral(" AND COALESCE(N_KLPREC.%1, '') <> ''").arg(ats);
        if (!a.nodalas.isEmpty())
            sql += QStringLiteral(" AND N_KLPREC.ISN IN (SELECT O_TEKATLIK.ISPRECE FROM O_TEKATLIK WHERE "
                                  "O_TEKATLIK.ATLIKUMS > 0 AND O_TEKATLIK.ISNODALA IN (%1))")
                       .arg(WooSkaitli(a.nodalas));
    }
    if (!a.piegadataji.isEmpty()) sql += QStringLiteral(" AND N_KLPREC.ISPRKLIENT IN (%1)").arg(WooSkaitli(a.piegadataji));
    if (!a.papildgrupas.isEmpty())
        sql += QStringLiteral(" AND N_KLPREC.ISPAPILDGRUP3 IN (%1)").arg(WooSkaitli(a.papildgrupas));
    if (a.tikaiJaunas) sql += QStringLiteral(" AND N_KLPREC.EDITDAT >= :NO");
    // in the goods' order, so that a run and its batches are the same each time
    db::Query q(c, sql + QStringLiteral(" ORDER BY N_KLPREC.ISN"), &c.shared());
    if (a.tikaiJaunas) q.setParam(u"NO", a.iepriekseja);
    std::vector<WooPrece> r;
    for (q.open(); !q.eof(); q.next()) {
        WooPrece p;
        p.isn = q.field(0).asInt();
        p.nosaukums = q.field(1).asString();
        p.artikuls = q.field(2).asString();
        p.atsauce = q.field(3).asString().trimmed();
        p.kategorija = q.field(4).asString().trimmed();
        p.cena1 = q.field(5).asDouble();
        p.cena10 = q.field(6).asDouble();
        p.komentars = q.field(7).asString();
        p.webSale = q.field(8).asString();
        p.saleLidz = q.field(9).isNull() ? QDate() : q.field(9).asDate();
        p.field19 = q.field(10).asString();
        p.field23 = q.field(11).asString();
        r.push_back(std::move(p));
    }
    return r;
}

std::array<std::optional<QByteArray>, 10> WooPrecesAtteli(db::Connection& c, int isn) {
    db::Query q(c,
                QStringLiteral("SELECT BILDE, BILDE2, BILDE3, BILDE4, BILDE5, BILDE6, BILDE7, BILDE8, BILDE9, BILDE10 "
                               "FROM N_KLPREC WHERE ISN = :ISN"),
                &c.shared());
    q.setParam(u"ISN", isn);
    q.open();
    std::array<std::optional<QByteArray>, 10> r;
    if (q.eof()) return r;
    for (int i = 0; i < 10; ++i)
        if (!q.field(i).isNull()) r[size_t(i)] = q.field(i).asBytes();
    return r;
}

QString WooApraksts(const QString& komentars, bool utf8) {
    QString t = komentars;
    t.remove(QStringLiteral("\r\n"));
    t.remove(QLatin1Char('"'));
    return utf8 ? QString::fromUtf8(core::toCp1257(t)) : t;
}

QByteArray WooJaunaPrece(const WooPrece& p, bool variacijas, const QStringList& atteli, const QDate& sodien, bool utf8) {
    QByteArray b = "{\"name\":" + WooJsonTeksts(p.nosaukums) + ',' + cenas(p, sodien, true);
    if (!p.komentars.isEmpty()) b += ",\"description\":" + WooJsonTeksts(WooApraksts(p.komentars, utf8));
    if (variacijas) {
        b += ",\"type\":\"variable\",\"attributes\":[{\"name\":\"Dummy\",\"visible\":false,\"variation\":true,"
             "\"options\":[\"Dummy\"]}]";
    } else {
        b += ",\"type\":\"simple\"";
        if (!p.artikuls.isEmpty()) b += ",\"sku\":" + WooJsonTeksts(p.artikuls);
    }
    if (!p.kategorija.isEmpty()) b += ",\"categories\":[{\"id\":" + WooJsonId(p.kategorija) + "}]";
    if (!atteli.isEmpty()) {
        b += ",\"images\":[";
        for (qsizetype i = 0; i < atteli.size(); ++i)
            b += (i ? ",{\"src\":" : "{\"src\":") + WooJsonTeksts(atteli[i]) + '}';
        b += ']';
    }
    return b + ",\"status\":\"draft\"}";
}

QByteArray WooAtjaunojums(const WooPrece& p, bool tarvik, const QDate& sodien) {
    QByteArray b = "{\"id\":" + WooJsonId(p.produkts()) + ',' + cenas(p, sodien, false);
    if (tarvik)
        b += ",\"meta_data\":[{\"key\":\"tarvik_seller_product_badge_id\",\"value\":" + WooJsonTeksts(p.field19) +
             "},{\"key\":\"tarvik_seller_info\",\"value\":" + WooJsonTeksts(p.field23) + "}]";
    if (!p.artikuls.isEmpty()) b += ",\"sku\":" + WooJsonTeksts(p.artikuls);
    return b + '}';
}

QByteArray WooPaka(const QList<QByteArray>& elementi) {
    QByteArray b = "{\"update\":[";
    for (qsizetype i = 0; i < elementi.size(); ++i)
        b += (i ? "," : "") + elementi[i];
    return b + "]}";
}

QByteArray WooVariacija(const WooPrece& p, const QDate& sodien) {
    QByteArray b = "{\"stock_quantity\":\"0\"";
    if (!p.artikuls.isEmpty()) b += ",\"sku\":" + WooJsonTeksts(p.artikuls);
    return b + ',' + cenas(p, sodien, false) + ",\"attributes\":[{\"name\":\"Dummy\",\"option\":\"Dummy\"}]}";
}

void WooSaglabatAtsauci(db::Connection& c, int veikals, int isn, const QString& atsauce) {
    db::SaveScope s(c);
    db::Query q(c, QStringLiteral("UPDATE N_KLPREC SET %1 = :ARTIKULS7 WHERE ISN = :ISN").arg(atsaucesKolonna(veikals)),
                &s.transaction());
    q.setParam(u"ARTIKULS7", atsauce);
    q.setParam(u"ISN", isn);
    q.exec();
    s.commit();
}
