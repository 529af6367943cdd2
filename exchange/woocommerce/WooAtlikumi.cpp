/*
 * Builds the stock requests of one WooCommerce shop from the database and sends nothing itself.
 * WooAtlikumuPreces selects pairs of goods item and department from the lines of the stock-moving
 * documents, reads their stock from O_TEKATLIK, and folds the neighbouring rows of one goods item
 * into one WooAtlikumuPrece with its JSON body. The folding rests on the sort order of the
 * selection. Stock comes either from queries run per goods item or from one grouped read held in
 * hashes, depending on the number of goods.
 */
#include "exchange/woocommerce/WooAtlikumi.h"
#include "common/data/RakstitajuTiesibas.h"
#include "exchange/woocommerce/WooTeksts.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>

namespace {

// The seven kinds of stock-moving document: header, lines, their link and the department column.
const struct {
    // saite is the line column that holds the header's ISN. O_PARPAV stands twice, with ISNODALANO
    // and with ISNODALAUZ, so one such document brings in its goods for both of its departments.
    const char *galva, *rindas, *saite, *nodala;
} kDokumenti[] = {
    {"O_PAVADZ", "O_PRECE", "ISPAVADZ", "ISNODALA"},
    {"O_PRATL_PAV", "O_PRATL_PRC", "ISPRATLPAV", "ISNODALA"},
    {"O_PAVOUT", "O_PRCOUT", "ISPAVOUT", "ISNODALA"},
    {"O_ATGPAV", "O_ATGPRC", "ISATGPAV", "ISNODALA"},
    {"O_PARPAV", "O_PARPRC", "ISPARVPAV", "ISNODALANO"},
    {"O_PARCPV", "O_PARCPR", "ISPARCPV", "ISNODALA"},
    {"O_PARPAV", "O_PARPRC", "ISPARVPAV", "ISNODALAUZ"},
};

} // namespace

QString WooAtlikumuPrece::cels() const {
    QString c = QStringLiteral("/wp-json/wc/v3/products/") + produkts;
    if (!variacija.isEmpty()) c += QStringLiteral("/variations/") + variacija;
    return c;
}

std::vector<WooAtlikumuPrece> WooAtlikumuPreces(db::Connection& c, const Lietotajs& l,
                                                const WooAtlikumuAtlase& a,
                                                const std::function<void(int, int)>& progress) {
    PrasitTiesibas(l, RakstitajaVeids::WooCommerce, Darbiba::Labot);
    // the column names come from the shop number and the price number, never from the settings' text
    const QString atsauce = a.veikals == 2 ? QStringLiteral("ARTIKULS6") : QStringLiteral("ARTIKULS7");
    // The number is forced into 1 to 16, so the name stays within the price columns: 0 gives
    // PARDCENA1 and 20 gives PARDCENA16.
    const QString cena = QStringLiteral("PARDCENA") + QString::number(qBound(1, a.cenasNr, 16));
    const QString nodalas = WooSkaitli(a.nodalas);
    // no run before (the zero date, or 01.01.1900 for a mark that cannot be read): every line counts as
    // changed, those without a stamp too; after one, a line written since (the writers stamp a new
    // line's entry time only) or edited since
    const bool kopsZimes = a.tikaiJaunas && a.iepriekseja.date() > QDate(1900, 1, 1);
    QStringList dalas;
    for (const auto& d : kDokumenti) {
        QString s = QStringLiteral("SELECT %1.%2 ISNODALA, %3.ISPRECE FROM %1, %3 WHERE %1.ISN = %3.%4")
                        .arg(QLatin1String(d.galva), QLatin1String(d.nodala), QLatin1String(d.rindas),
                             QLatin1String(d.saite));
        if (!nodalas.isEmpty())
            s += QStringLiteral(" AND %1.%2 IN (%3)")
                     .arg(QLatin1String(d.galva), QLatin1String(d.nodala), nodalas);
        if (kopsZimes)
            s += QStringLiteral(" AND COALESCE(%1.EDITDAT, %1.IEVDAT) >= :NO").arg(QLatin1String(d.rindas));
        dalas << s;
    }
    // UNION and DISTINCT leave one row per goods item and department, however many documents moved
    // it. The reference keeps the alias ARTIKULS7 even when ARTIKULS6 is read. The building loop
    // below needs the ORDER BY: it closes a goods item as soon as the key changes, so unsorted
    // rows would split one item into several requests.
    const QString sql =
        QStringLiteral(
            "SELECT DISTINCT MYSELECT.ISNODALA, MYSELECT.ISPRECE, N_KLPREC.%1 ARTIKULS7, N_KLPREC.GNOS, "
            "N_KLPREC.WEB_SALE, N_KLPREC.WEB_SALE_DATLIDZ, N_KLPREC.%2 PARDCENA, N_KLPREC.PARDCENA10, "
            "N_DEPART.DRAVEX_KODS FROM (%3) MYSELECT, N_KLPREC, N_PRGRUP, N_DEPART "
            "WHERE MYSELECT.ISPRECE = N_KLPREC.ISN AND N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN "
            "AND MYSELECT.ISNODALA = N_DEPART.ISN AND N_KLPREC.%1 <> '' "
            "AND COALESCE(N_PRGRUP.WEB_NESUTIT, 'F') = 'F' AND COALESCE(N_KLPREC.WEB_NESUTIT, 'F') = 'F' "
            "ORDER BY MYSELECT.ISPRECE, MYSELECT.ISNODALA")
            .arg(atsauce, cena, dalas.join(QStringLiteral(" UNION ")));
    db::Query q(c, sql, &c.shared());
    if (kopsZimes) q.setParam(u"NO", a.iepriekseja);
    struct Rinda {
        int nodala, prece;
        QString atsauce, nosaukums, sale, kods;
        QDate lidz;
        double cena, cena10;
    };
    std::vector<Rinda> rindas;
    // Rinda is filled by position, and field 8, the department's code, goes in ahead of fields 5
    // to 7. A change to the SELECT list or to the struct has to be matched here.
    for (q.open(); !q.eof(); q.next())
        rindas.push_back({q.field(0).asInt(), q.field(1).asInt(), q.field(2).asString(),
                          q.field(3).asString(), q.field(4).asString(), q.field(8).asString(),
                          q.field(5).asDateTime().date(), q.field(6).asDouble(), q.field(7).asDouble()});
    q.close();

    QString veikala = QStringLiteral("SELECT SUM(O_TEKATLIK.ATLIKUMS) FROM O_TEKATLIK, N_KLPREC "
                                     "WHERE O_TEKATLIK.ISPRECE = N_KLPREC.ISN AND O_TEKATLIK.ISPRECE = :P "
                                     "AND COALESCE(N_KLPREC.WEB_NESUTIT, 'F') = 'F'");
    if (!nodalas.isEmpty()) veikala += QStringLiteral(" AND O_TEKATLIK.ISNODALA IN (%1)").arg(nodalas);
    db::Query qv(c, veikala, &c.shared());
    db::Query qn(
        c,
        QStringLiteral("SELECT SUM(O_TEKATLIK.ATLIKUMS) FROM O_TEKATLIK WHERE O_TEKATLIK.ISPRECE = :P "
                       "AND O_TEKATLIK.ISNODALA = :N"),
        &c.shared());
    const auto summa = [](db::Query& s) {
        s.open();
        const double v = s.eof() ? 0 : s.field(0).asDouble();
        s.close();
        return v;
    };
    // many goods: every stock row of the shop's departments summed once, by goods item and department
    QHash<QPair<int, int>, double> nodalasAtlikumi;
    QHash<int, double> veikalaAtlikumi;
    QSet<int> atlasitas;
    for (const Rinda& r : rindas)
        atlasitas.insert(r.prece);
    // Distinct goods are counted, not rows: 300 goods in two departments make 600 rows but stay
    // below the default of 500 and are read one by one.
    const bool vienaLasisana = atlasitas.size() >= a.vienaLasisanaNo;
    if (vienaLasisana) {
        QString g = QStringLiteral(
            "SELECT O_TEKATLIK.ISPRECE, O_TEKATLIK.ISNODALA, SUM(O_TEKATLIK.ATLIKUMS) FROM O_TEKATLIK");
        if (!nodalas.isEmpty()) g += QStringLiteral(" WHERE O_TEKATLIK.ISNODALA IN (%1)").arg(nodalas);
        g += QStringLiteral(" GROUP BY 1, 2");
        db::Query qg(c, g, &c.shared());
        for (qg.open(); !qg.eof(); qg.next()) {
            const int prece = qg.field(0).asInt();
            // The grouped read also returns goods outside the selection. WEB_NESUTIT needs no test
            // here, because the selection has already left out the goods marked with it.
            if (!atlasitas.contains(prece)) continue;
            const double v = qg.field(2).asDouble();
            nodalasAtlikumi.insert({prece, qg.field(1).asInt()}, v);
            veikalaAtlikumi[prece] += v;
        }
    }
    // the department rows of the selection are the shop's departments, so a department's stock
    // outside the list is read only by the per-goods way (no list: every department)
    const auto nodalasAtlikums = [&](int prece, int nodala) {
        if (vienaLasisana) {
            if (nodalas.isEmpty() || a.nodalas.contains(nodala))
                return nodalasAtlikumi.value({prece, nodala});
        }
        qn.setParam(u"P", prece).setParam(u"N", nodala);
        return summa(qn);
    };
    const auto veikalaAtlikums = [&](int prece) {
        if (vienaLasisana) return veikalaAtlikumi.value(prece);
        qv.setParam(u"P", prece);
        return summa(qv);
    };
    const auto vesels = [](double v) { return core::formatFloat(u"0", v, QLatin1Char('.')).toLongLong(); };

    std::vector<WooAtlikumuPrece> out;
    const int kopa = int(rindas.size());
    for (size_t i = 0; i < rindas.size();) {
        const Rinda& r = rindas[i];
        WooAtlikumuPrece p;
        p.isn = r.prece;
        p.nosaukums = r.nosaukums;
        p.atsauce = r.atsauce;
        // The reference "12:34" gives product 12 and variation 34, and "12" gives the product
        // alone. A colon in first place does not split: ":34" stays whole in produkts and so fails
        // the digit test.
        const int kols = r.atsauce.indexOf(QLatin1Char(':'));
        if (kols >= 1) {
            p.produkts = r.atsauce.left(kols);
            p.variacija = r.atsauce.mid(kols + 1);
        } else {
            p.produkts = r.atsauce;
        }
        // An item that fails the test is still returned with a full body, so the caller has to
        // look at derigs before using cels().
        p.derigs = WooTikaiCipari(p.produkts) && (p.variacija.isEmpty() || WooTikaiCipari(p.variacija));
        const double atlikums = veikalaAtlikums(r.prece);
        // In a sale PARDCENA10 serves as the regular price and the chosen price becomes the sale
        // price: with 20 in PARDCENA10 and 15 in the chosen column, regular_price is 20 and
        // sale_price is 15.
        const bool izpardosana = WooIzpardosana(r.sale, r.lidz, r.cena10, a.sodien);
        QJsonObject o{{QStringLiteral("stock_quantity"), vesels(atlikums)},
                      {QStringLiteral("manage_stock"), true},
                      {QStringLiteral("regular_price"), WooCena(izpardosana ? r.cena10 : r.cena)}};
        if (izpardosana) o.insert(QStringLiteral("sale_price"), WooCena(r.cena));
        QJsonArray meta;
        // This loop moves the outer index past the rows of the item; r's own row matches at least,
        // so the outer loop goes forward each time. stock_quantity covers all the shop's
        // departments, while meta_data has only those the selection found, so its values need not
        // add up to the total.
        for (; i < rindas.size() && rindas[i].prece == r.prece; ++i) {
            if (progress) progress(int(i), kopa);
            meta << QJsonObject{
                {QStringLiteral("key"), rindas[i].kods},
                {QStringLiteral("value"), vesels(nodalasAtlikums(r.prece, rindas[i].nodala))}};
        }
        o.insert(QStringLiteral("meta_data"), meta);
        p.kermenis = WooKermenis(o);
        out.push_back(std::move(p));
    }
    return out;
}
