/*
 * Carries product groups between N_PRGRUP and a shop's categories. WooGrupas reads the groups,
 * each WooGrupa gives the path and the JSON body of its own request, and WooSaglabatKategoriju
 * stores a category id for a group. WooGrupasKolonna picks the id column for both reading and
 * storing, which keeps the ids of the two shops apart.
 */
#include "exchange/woocommerce/WooKategorijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/helpers/Teksti.h"
#include "exchange/woocommerce/WooTeksts.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"

bool WooGrupa::derigs() const {
    return (kods.isEmpty() || WooTikaiCipari(kods)) && (vecakaKods.isEmpty() || WooTikaiCipari(vecakaKods));
}

QString WooGrupa::cels() const {
    return jauna() ? QStringLiteral("products/categories") : QStringLiteral("products/categories/") + kods;
}

QByteArray WooGrupa::kermenis() const {
    QJsonObject o{{QStringLiteral("name"), nosaukums}};
    // A new group goes out with its name alone; slug and parent are sent only for a group that is
    // not new. Without a parent id the parent field is left out.
    if (!jauna()) {
        o.insert(QStringLiteral("slug"), WooSlug(seo, nosaukums));
        if (!vecakaKods.isEmpty()) o.insert(QStringLiteral("parent"), WooJsonId(vecakaKods));
    }
    return WooKermenis(o);
}

QString WooGrupasKolonna(int veikals) {
    return veikals == 1 ? QStringLiteral("GRUPKOD") : QStringLiteral("KODS");
}

std::vector<WooGrupa> WooGrupas(db::Connection& c, const Lietotajs& l, int veikals) {
    PrasitTiesibas(l, RakstitajaVeids::WooCommerce, Darbiba::Labot);
    // the program's own row is only the "not defined" group (1), as in the goods send: a firm's
    // groups may have any key above it
    const QString k = WooGrupasKolonna(veikals);
    db::Query q(
        c,
        QStringLiteral("SELECT ISN, %1 GRUPKOD, (SELECT N_PARENT.%1 FROM N_PRGRUP N_PARENT WHERE "
                       "N_PARENT.ISN = N_PRGRUP.ISPARENT) PARENT_KODS, GNOS, WWW_SEO FROM N_PRGRUP "
                       "WHERE (N_PRGRUP.WEB_NESUTIT = 'F' OR N_PRGRUP.WEB_NESUTIT IS NULL) AND ISN > 1 "
                       "ORDER BY ISPARENT, ISN")
            .arg(k),
        &c.shared());
    std::vector<WooGrupa> r;
    for (q.open(); !q.eof(); q.next())
        r.push_back({q.field(0).asInt(), q.field(1).asString().trimmed(), q.field(2).asString().trimmed(),
                     q.field(3).asString(), q.field(4).asString()});
    return r;
}

QString WooSlug(const QString& seo, const QString& nosaukums) {
    // Once transliterated, the text Tea "Old" 2 becomes Tea-Old-2. Each space gives its own
    // hyphen, so two in a row give two.
    QString s = Transliteret(seo.isEmpty() ? nosaukums : seo);
    s.replace(QLatin1Char(' '), QLatin1Char('-'));
    s.remove(QLatin1Char('"'));
    return s;
}

void WooSaglabatKategoriju(db::Connection& c, const Lietotajs& l, int veikals, int isn, const QString& id) {
    PrasitTiesibas(l, RakstitajaVeids::WooCommerce, Darbiba::Labot);
    db::SaveScope s(c);
    // The id goes into the column WooGrupas reads for the same shop, so the next read returns it
    // as kods and cels() then addresses that category.
    db::Query q(
        c,
        QStringLiteral("UPDATE N_PRGRUP SET %1 = :GRUPKOD WHERE ISN = :ISN").arg(WooGrupasKolonna(veikals)),
        &s.transaction());
    q.setParam(u"GRUPKOD", id);
    q.setParam(u"ISN", isn);
    q.exec();
    s.commit();
}
