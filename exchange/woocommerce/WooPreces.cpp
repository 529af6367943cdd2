#include "exchange/woocommerce/WooPreces.h"
#include "common/data/RakstitajuTiesibas.h"
#include "exchange/woocommerce/WooKategorijas.h"
#include "exchange/woocommerce/WooTeksts.h"
#include "platform/core/CodePage.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include <QJsonArray>
#include <QJsonObject>

namespace {

QString atsaucesKolonna(int veikals) {
    return veikals == 1 ? QStringLiteral("ARTIKULS7") : QStringLiteral("ARTIKULS6");
}

void cenas(QJsonObject& o, const WooPrece& p, const QDate& sodien, bool arCenu) {
    if (WooIzpardosana(p.webSale, p.saleLidz, p.cena10, sodien)) {
        o.insert(QStringLiteral("regular_price"), WooCena(p.cena10));
        o.insert(QStringLiteral("sale_price"), WooCena(p.cena1));
        return;
    }
    o.insert(QStringLiteral("regular_price"), WooCena(p.cena1));
    if (arCenu) o.insert(QStringLiteral("price"), WooCena(p.cena1));
}

QJsonArray kategorija(const QString& id) {
    return QJsonArray{QJsonObject{{QStringLiteral("id"), WooJsonId(id)}}};
}

} // namespace

QString WooPrece::produkts() const {
    const qsizetype k = atsauce.indexOf(QLatin1Char(':'));
    return k < 0 ? atsauce : atsauce.left(k);
}

std::vector<WooPrece> WooPreces(db::Connection& c, const Lietotajs& l, const WooPrecuAtlase& a) {
    PrasitTiesibas(l, RakstitajaVeids::WooCommerce, Darbiba::Labot);
    // the column names come from the shop number, the lists are whole numbers: no text of the
    // settings reaches the statement
    const QString ats = atsaucesKolonna(a.veikals);
    QString sql =
        QStringLiteral(
            "SELECT N_KLPREC.ISN, N_KLPREC.GNOS, N_KLPREC.ARTIKULS, N_KLPREC.%1 ARTIKULS7, "
            "N_PRGRUP.%2 GRUPKOD, N_KLPREC.PARDCENA1, N_KLPREC.PARDCENA10, N_KLPREC.WWW_COMENT, "
            "N_KLPREC.WEB_SALE, N_KLPREC.WEB_SALE_DATLIDZ, N_KLPREC.FIELD19, N_KLPREC.FIELD23 "
            // a goods item in no group at all is one too: without a category, held back and counted
            "FROM N_KLPREC LEFT JOIN N_PRGRUP ON N_PRGRUP.ISN = N_KLPREC.ISPRGRUPA "
            "WHERE COALESCE(N_PRGRUP.WEB_NESUTIT, 'F') = 'F' AND COALESCE(N_KLPREC.WEB_NESUTIT, 'F') = 'F' "
            "AND N_KLPREC.ISN > 1")
            .arg(ats, WooGrupasKolonna(a.veikals));
    if (!a.visiDati) {
        sql += QStringLiteral(" AND COALESCE(N_KLPREC.%1, '') <> ''").arg(ats);
        if (!a.nodalas.isEmpty())
            sql += QStringLiteral(" AND N_KLPREC.ISN IN (SELECT O_TEKATLIK.ISPRECE FROM O_TEKATLIK WHERE "
                                  "O_TEKATLIK.ATLIKUMS > 0 AND O_TEKATLIK.ISNODALA IN (%1))")
                       .arg(WooSkaitli(a.nodalas));
    }
    if (!a.piegadataji.isEmpty())
        sql += QStringLiteral(" AND N_KLPREC.ISPRKLIENT IN (%1)").arg(WooSkaitli(a.piegadataji));
    if (!a.papildgrupas.isEmpty())
        sql += QStringLiteral(" AND N_KLPREC.ISPAPILDGRUP3 IN (%1)").arg(WooSkaitli(a.papildgrupas));
    // changed since, or never taken by the shop (no reference kept): an item without an edit date, or
    // one the shop refused, is sent until the shop has it
    if (a.tikaiJaunas)
        sql += QStringLiteral(" AND (N_KLPREC.EDITDAT >= :NO OR COALESCE(N_KLPREC.%1, '') = '')").arg(ats);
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
                QStringLiteral(
                    "SELECT BILDE, BILDE2, BILDE3, BILDE4, BILDE5, BILDE6, BILDE7, BILDE8, BILDE9, BILDE10 "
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

QByteArray WooJaunaPrece(const WooPrece& p, bool variacijas, const QStringList& atteli, const QDate& sodien,
                         bool utf8) {
    QJsonObject o{{QStringLiteral("name"), p.nosaukums}};
    cenas(o, p, sodien, true);
    if (!p.komentars.isEmpty()) o.insert(QStringLiteral("description"), WooApraksts(p.komentars, utf8));
    if (variacijas) {
        o.insert(QStringLiteral("type"), QStringLiteral("variable"));
        o.insert(QStringLiteral("attributes"),
                 QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("Dummy")},
                                        {QStringLiteral("visible"), false},
                                        {QStringLiteral("variation"), true},
                                        {QStringLiteral("options"), QJsonArray{QStringLiteral("Dummy")}}}});
    } else {
        o.insert(QStringLiteral("type"), QStringLiteral("simple"));
        if (!p.artikuls.isEmpty()) o.insert(QStringLiteral("sku"), p.artikuls);
    }
    if (!p.kategorija.isEmpty()) o.insert(QStringLiteral("categories"), kategorija(p.kategorija));
    if (!atteli.isEmpty()) {
        QJsonArray a;
        for (const QString& src : atteli)
            a << QJsonObject{{QStringLiteral("src"), src}};
        o.insert(QStringLiteral("images"), a);
    }
    o.insert(QStringLiteral("status"), QStringLiteral("draft"));
    return WooKermenis(o);
}

QJsonObject WooAtjaunojums(const WooPrece& p, bool tarvik, const QDate& sodien) {
    QJsonObject o{{QStringLiteral("id"), WooJsonId(p.produkts())}};
    cenas(o, p, sodien, false);
    if (tarvik)
        o.insert(
            QStringLiteral("meta_data"),
            QJsonArray{QJsonObject{{QStringLiteral("key"), QStringLiteral("tarvik_seller_product_badge_id")},
                                   {QStringLiteral("value"), p.field19}},
                       QJsonObject{{QStringLiteral("key"), QStringLiteral("tarvik_seller_info")},
                                   {QStringLiteral("value"), p.field23}}});
    if (!p.artikuls.isEmpty()) o.insert(QStringLiteral("sku"), p.artikuls);
    return o;
}

QByteArray WooPaka(const QList<QJsonObject>& elementi) {
    QJsonArray a;
    for (const QJsonObject& e : elementi)
        a << e;
    return WooKermenis(QJsonObject{{QStringLiteral("update"), a}});
}

QByteArray WooVariacija(const WooPrece& p, const QDate& sodien) {
    QJsonObject o{{QStringLiteral("stock_quantity"), QStringLiteral("0")}};
    if (!p.artikuls.isEmpty()) o.insert(QStringLiteral("sku"), p.artikuls);
    cenas(o, p, sodien, false);
    o.insert(QStringLiteral("attributes"),
             QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("Dummy")},
                                    {QStringLiteral("option"), QStringLiteral("Dummy")}}});
    return WooKermenis(o);
}

void WooSaglabatAtsauci(db::Connection& c, const Lietotajs& l, int veikals, int isn, const QString& atsauce) {
    PrasitTiesibas(l, RakstitajaVeids::WooCommerce, Darbiba::Labot);
    db::SaveScope s(c);
    db::Query q(
        c,
        QStringLiteral("UPDATE N_KLPREC SET %1 = :ARTIKULS7 WHERE ISN = :ISN").arg(atsaucesKolonna(veikals)),
        &s.transaction());
    q.setParam(u"ARTIKULS7", atsauce);
    q.setParam(u"ISN", isn);
    q.exec();
    s.commit();
}
