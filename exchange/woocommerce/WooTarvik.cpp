/*
 * Reads goods from the database and turns a goods item into the JSON body of a new shop product.
 * WooTarvikPreces asks for the right, builds one query and fills a WooTarvikPrece per row;
 * WooTarvikKermenis writes such an item as a body, with the day, picture address and margin class
 * given by its caller. The row order of kAtributi ties the two together: the same index stands for
 * the selected column, the value in atributi and the attribute id sent.
 */
#include "exchange/woocommerce/WooTarvik.h"
#include "common/data/RakstitajuTiesibas.h"
#include "exchange/woocommerce/WooTeksts.h"
#include "platform/db/Query.h"
#include <QJsonArray>

namespace {

// The shop's global attributes: the column of the goods, its id in the first and the second shop
// (0: not sent there) and whether the shop shows it.
const struct {
    // A name starting with N_KLPREC. is put into the query as it stands; the other names are keys
    // that WooTarvikPreces maps to a column or subquery of its own, so a new plain name needs a
    // branch there.
    const char* kolonna;
    int id1, id2;
    bool redzams;
} kAtributi[] = {
    {"pa_product_source", 21, 11, false},
    {"pa_produkta_tips", 32, 19, false},
    {"SEZONA", 6, 12, true},
    {"N_KLPREC.FIELD1", 2, 8, true},
    {"N_KLPREC.FIELD2", 3, 9, true},
    {"N_KLPREC.FIELD3", 4, 10, true},
    {"pa_razotajs", 7, 7, true},
    {"N_KLPREC.FIELD7", 11, 13, true},
    {"N_KLPREC.FIELD8", 12, 14, true},
    {"N_KLPREC.FIELD9", 8, 15, true},
    {"N_KLPREC.FIELD10", 9, 16, true},
    {"N_KLPREC.FIELD11", 18, 17, true},
    {"N_KLPREC.FIELD12", 20, 18, true},
    {"N_KLPREC.FIELD4", 28, 0, true},
    {"N_KLPREC.FIELD6", 29, 0, true},
    {"N_KLPREC.FIELD5", 27, 0, true},
    {"N_KLPREC.FIELD18", 38, 0, true},
    {"N_KLPREC.FIELD20", 26, 0, true},
    {"N_KLPREC.FIELD21", 30, 0, true},
    {"N_KLPREC.FIELD22", 39, 0, true},
};

} // namespace

std::vector<WooTarvikPrece> WooTarvikPreces(db::Connection& c, const Lietotajs& l, int veikals, int cenasNr,
                                            const QList<int>& piegadataji, const QList<int>& papildgrupas) {
    PrasitTiesibas(l, RakstitajaVeids::WooCommerce, Darbiba::Labot);
    // The column that holds the shop's reference: the query takes a goods item only while this
    // column is null or empty.
    const QString ats = veikals == 1 ? QStringLiteral("ARTIKULS7") : QStringLiteral("ARTIKULS6");
    const QString kat = veikals == 1 ? QStringLiteral("GRUPKOD") : QStringLiteral("KODS");
    QStringList lauki;
    // One select expression per table row, in table order, because the values are read back by
    // position. A name no branch knows falls through to N_PAPILDGRUP3.GNOS, which is how
    // pa_razotajs gets its value.
    for (const auto& a : kAtributi) {
        const QString k = QLatin1String(a.kolonna);
        lauki << (k.startsWith(QLatin1String("N_KLPREC.")) ? k
                  : k == QLatin1String("SEZONA")           ? QStringLiteral("N_PRGRUP_PARENT.GNOS")
                  : k == QLatin1String("pa_product_source")
                      ? QStringLiteral(
                            "(SELECT N_KLIENT.GNOS FROM N_KLIENT WHERE N_KLPREC.ISPRKLIENT = N_KLIENT.ISN)")
                  : k == QLatin1String("pa_produkta_tips") ? QStringLiteral("N_PAPILDGRUP2.GNOS")
                                                           : QStringLiteral("N_PAPILDGRUP3.GNOS"));
    }
    // The explicit joins bind tighter than the commas, so N_KLPREC must stay last in FROM for the
    // ON conditions to see it. The inner link to N_PRGRUP_PARENT drops goods whose group has no
    // parent, while a missing N_PAPILDGRUP2 or N_PAPILDGRUP3 row only leaves its value null. A
    // null WEB_NESUTIT counts as 'F'. The price number is held to 1 to 16, so 0 reads PARDCENA1
    // and 20 reads PARDCENA16.
    QString sql =
        QStringLiteral(
            "SELECT N_KLPREC.ISN, N_KLPREC.GNOS, N_KLPREC.ARTIKULS, N_PRGRUP_PARENT.%1, N_KLPREC.PARDCENA%2, "
            "N_KLPREC.PARDCENA10, N_KLPREC.WEB_SALE, N_KLPREC.WEB_SALE_DATLIDZ, N_KLPREC.BILDE, %3 "
            "FROM N_PRGRUP, N_PRGRUP N_PRGRUP_PARENT, N_KLPREC "
            "LEFT OUTER JOIN N_PAPILDGRUP2 ON N_PAPILDGRUP2.ISN = N_KLPREC.ISPAPILDGRUP2 "
            "LEFT OUTER JOIN N_PAPILDGRUP3 ON N_PAPILDGRUP3.ISN = N_KLPREC.ISPAPILDGRUP3 "
            "WHERE N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN AND N_PRGRUP.ISPARENT = N_PRGRUP_PARENT.ISN "
            "AND COALESCE(N_PRGRUP.WEB_NESUTIT, 'F') = 'F' AND COALESCE(N_KLPREC.WEB_NESUTIT, 'F') = 'F' "
            "AND N_KLPREC.ISN > 1 AND COALESCE(N_KLPREC.%4, '') = ''")
            .arg(kat)
            .arg(qBound(1, cenasNr, 16))
            .arg(lauki.join(QStringLiteral(", ")), ats);
    // An empty selection means no filter; "IN ()" would not be valid SQL.
    if (!piegadataji.isEmpty())
        sql += QStringLiteral(" AND N_KLPREC.ISPRKLIENT IN (%1)").arg(WooSkaitli(piegadataji));
    if (!papildgrupas.isEmpty())
        sql += QStringLiteral(" AND N_KLPREC.ISPAPILDGRUP3 IN (%1)").arg(WooSkaitli(papildgrupas));
    db::Query q(c, sql + QStringLiteral(" ORDER BY N_KLPREC.ISN"), &c.shared());
    std::vector<WooTarvikPrece> r;
    for (q.open(); !q.eof(); q.next()) {
        WooTarvikPrece p;
        p.isn = q.field(0).asInt();
        p.nosaukums = q.field(1).asString();
        p.artikuls = q.field(2).asString();
        // Trimmed because the body needs a category of digits only.
        p.kategorija = q.field(3).asString().trimmed();
        p.cena = q.field(4).asDouble();
        p.cena10 = q.field(5).asDouble();
        p.webSale = q.field(6).asString();
        // A null last day becomes an invalid date, which WooIzpardosana takes as no sale.
        p.saleLidz = q.field(7).isNull() ? QDate() : q.field(7).asDate();
        if (!q.field(8).isNull()) p.bilde = q.field(8).asBytes();
        // The nine fixed columns come first, so attribute i is field 9 + i; a column added before
        // them shifts this offset.
        for (int i = 0; i < 20; ++i)
            p.atributi << q.field(9 + i).asString();
        // "R" becomes "Disks" and any other value, an empty one too, "Riepa". disks() compares
        // with this very text, so both must change together.
        p.atributi[1] =
            p.atributi[1] == QLatin1String("R") ? QStringLiteral("Disks") : QStringLiteral("Riepa");
        // a diameter without the letter is given it, as the shop's filter reads it
        if (!p.atributi[5].isEmpty() && !p.atributi[5].contains(QLatin1Char('R')))
            p.atributi[5].prepend(QLatin1Char('R'));
        r.push_back(std::move(p));
    }
    return r;
}

QString WooMarzasKlase(double marza, int zema, int augsta) {
    // The low limit belongs to "Low" and the high one to "Mid": with limits 10 and 30, 10 is
    // "Low", 30 is "Mid" and 30.01 is "High".
    if (marza <= zema) return QStringLiteral("Low");
    if (marza > augsta) return QStringLiteral("High");
    return QStringLiteral("Mid");
}

QByteArray WooTarvikKermenis(const WooTarvikPrece& p, int veikals, const QString& attels, const QDate& sodien,
                             const QString& klase) {
    QJsonObject o{{QStringLiteral("name"), p.nosaukums}};
    if (!p.artikuls.isEmpty()) o.insert(QStringLiteral("sku"), p.artikuls);
    // On sale the tenth price is the regular one and the chosen price the reduced one: cena10 120
    // and cena 99.9 give "120.00" and "99.90". Otherwise the chosen price goes out alone, with no
    // sale_price key.
    if (WooIzpardosana(p.webSale, p.saleLidz, p.cena10, sodien)) {
        o.insert(QStringLiteral("regular_price"), WooCena(p.cena10));
        o.insert(QStringLiteral("sale_price"), WooCena(p.cena));
    } else {
        o.insert(QStringLiteral("regular_price"), WooCena(p.cena));
    }
    o.insert(QStringLiteral("categories"),
             QJsonArray{QJsonObject{{QStringLiteral("id"), WooJsonId(p.kategorija)}}});
    if (p.disks()) o.insert(QStringLiteral("product_is_rim"), true);
    QJsonArray atributi;
    for (int i = 0; i < 20; ++i) {
        const int id = veikals == 1 ? kAtributi[i].id1 : kAtributi[i].id2;
        // Id 0 leaves the row out, so the second shop does not get the last seven rows. The index
        // still counts them, which keeps value and id in step.
        if (id == 0) continue;
        atributi << QJsonObject{{QStringLiteral("id"), id},
                                {QStringLiteral("visible"), kAtributi[i].redzams},
                                {QStringLiteral("variations"), true},
                                {QStringLiteral("options"), QJsonArray{p.atributi.value(i)}}};
    }
    o.insert(QStringLiteral("attributes"), atributi);
    if (!attels.isEmpty())
        o.insert(QStringLiteral("images"), QJsonArray{QJsonObject{{QStringLiteral("src"), attels}}});
    o.insert(QStringLiteral("status"), QStringLiteral("draft"));
    // Without a class the meta_data key is left out altogether, as images is without a picture.
    if (!klase.isEmpty())
        o.insert(QStringLiteral("meta_data"),
                 QJsonArray{QJsonObject{{QStringLiteral("key"), QStringLiteral("_price_margin")},
                                        {QStringLiteral("value"), klase}}});
    return WooKermenis(o);
}
