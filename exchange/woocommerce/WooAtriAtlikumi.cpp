/*
 * Reads the stock per department code from the database and writes it in bulk into a shop's
 * WordPress tables. WooAtriAtlikumi fills WooAtriDati, where the atlikumi of each product run
 * parallel to kodi, and WooIerakstitAtrosAtlikumus turns each of those positions into a postmeta
 * row. The write notes the highest meta_id, inserts the new rows, puts the totals into a temporary
 * table, and through it updates the lookup table and deletes the rows at or below the mark. The
 * mark has to be taken before the inserts, or the delete would reach the new rows too.
 */
#include "exchange/woocommerce/WooAtriAtlikumi.h"
#include "common/data/Valodas.h"
#include "exchange/woocommerce/WooTeksts.h"
#include "exchange/eshop/opencart/OcSavienojums.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/MySql.h"
#include "platform/db/Query.h"
#include <QHash>
#include <QTimeZone>

namespace {


QString vesels(double v) {
    return core::formatFloat(u"0", v, QLatin1Char('.'));
}

} // namespace

WooAtriDati WooAtriAtlikumi(db::Connection& c, const QList<int>& nodalas) {
    WooAtriDati d;
    const QString saraksts = WooSkaitli(nodalas);
    QString k = QStringLiteral("SELECT DISTINCT N_DEPART.DRAVEX_KODS FROM N_DEPART WHERE COALESCE(N_DEPART.DRAVEX_KODS, '') <> ''");
    if (!nodalas.isEmpty()) k += QStringLiteral(" AND N_DEPART.ISN IN (%1)").arg(saraksts);
    db::Query qk(c, k + QStringLiteral(" ORDER BY 1"), &c.shared());
    QHash<QString, int> kodaVieta;
    for (qk.open(); !qk.eof(); qk.next()) {
        kodaVieta.insert(qk.field(0).asString(), int(d.kodi.size()));
        d.kodi << qk.field(0).asString();
    }
    // When no department list is given, the outer joins keep goods without a stock row; they come
    // back once with a null code and go out with zeros.
    QString sql = QStringLiteral("SELECT N_KLPREC.ISN, N_KLPREC.ARTIKULS7, N_KLPREC.GNOS, N_KLPREC.ARTIKULS, N_DEPART.DRAVEX_KODS, "
                                 "SUM(O_TEKATLIK.ATLIKUMS) FROM N_KLPREC "
                                 "LEFT OUTER JOIN O_TEKATLIK ON (O_TEKATLIK.ISPRECE = N_KLPREC.ISN) "
                                 "LEFT OUTER JOIN N_DEPART ON (O_TEKATLIK.ISNODALA = N_DEPART.ISN) "
                                 "WHERE COALESCE(N_KLPREC.ARTIKULS7, '') <> ''");
    if (!nodalas.isEmpty()) sql += QStringLiteral(" AND O_TEKATLIK.ISNODALA IN (%1)").arg(saraksts);
    sql += QStringLiteral(" GROUP BY N_KLPREC.ISN, N_KLPREC.ARTIKULS7, N_KLPREC.GNOS, N_KLPREC.ARTIKULS, N_DEPART.DRAVEX_KODS "
                          "ORDER BY N_KLPREC.ISN, N_DEPART.DRAVEX_KODS");
    db::Query q(c, sql, &c.shared());
    int iepriekseja = 0;
    bool derigs = false;
    for (q.open(); !q.eof(); q.next()) {
        const int isn = q.field(0).asInt();
        // Rows of one goods item stand together, so a change of isn opens a new item. An item
        // whose reference is not a number is noted in izlaistas once, and derigs then stays false
        // so that its remaining rows are passed over.
        if (isn != iepriekseja) {
            iepriekseja = isn;
            const QString produkts = q.field(1).asString().trimmed();
            derigs = WooTikaiCipari(produkts);
            if (!derigs) {
                d.izlaistas << q.field(3).asString() + QLatin1Char(' ') + q.field(2).asString();
                continue;
            }
            WooAtraPrece p;
            p.isn = isn;
            p.produkts = produkts;
            // One zero per code makes a position in kodi valid in atlikumi too, and a code without
            // stock is still written as 0.
            for (qsizetype i = 0; i < d.kodi.size(); ++i)
                p.atlikumi << 0.0;
            d.preces.push_back(std::move(p));
        }
        if (!derigs) continue;
        const auto vieta = kodaVieta.constFind(q.field(4).asString());
        // Stock in a department without a code is left out of kopa as well, so the total equals
        // the sum of atlikumi. back() is the current item, since derigs is true only after its
        // push.
        if (q.field(4).isNull() || vieta == kodaVieta.constEnd()) continue;
        WooAtraPrece& p = d.preces.back();
        const double v = q.field(5).asDouble();
        p.atlikumi[*vieta] += v;
        p.kopa += v;
    }
    return d;
}

// Putting the local clock reading under UTC drops the zone offset: 01:00 on the first day of 1970
// gives 3600 in any time zone.
qint64 WooLaikaZime(const QDateTime& vietejais) {
    return QDateTime(vietejais.date(), vietejais.time(), QTimeZone::utc()).toSecsSinceEpoch();
}

WooAtraIznakums WooIerakstitAtrosAtlikumus(db::MySqlConnection& m, const WooAtriDati& d, const WooAtraRakstisana& r) {
    // The prefix becomes part of table names, which cannot be bound as parameters, so it is
    // checked before the first statement is built.
    if (!DerigsOcPrefikss(r.prefikss))
        throw core::Error(QStringLiteral("MySQL datu bāzes prefiksā drīkst būt tikai latīņu burti, cipari un pasvītra: ") +
                          r.prefikss);
    const QString meta = r.prefikss + QStringLiteral("postmeta");
    const QString lookup = r.prefikss + QStringLiteral("wc_product_meta_lookup");
    // At least 1, because the packet size is a divisor below.
    const int paka = qMax(1, r.paka);
    const auto statuss = [&](const QString& t) {
        if (r.statuss) r.statuss(t);
    };
    // Rounds up: 4001 rows in packets of 2000 give (4001 + 1999) / 2000 = 3.
    const auto paku = [](qint64 n, int paka) { return int((n + paka - 1) / paka); };
    WooAtraIznakums iz;
    // taken before the first insert: every row of this run lies above it
    iz.zime = m.scalar(QStringLiteral("SELECT COALESCE(MAX(meta_id), 0) FROM %1").arg(meta)).toInt64();

    const auto statuss_ = [](const WooAtraPrece& p) {
        return p.kopa > 0 ? QStringLiteral("instock") : QStringLiteral("outofstock");
    };
    // Each product gets one row per code and three fixed ones, so 1000 products and 5 codes make
    // 8000 rows. The 3 has to follow the number of fixed pievienot calls below, or the packet
    // count in the status text goes wrong.
    const qint64 rindas = qint64(d.preces.size()) * (d.kodi.size() + 3);
    {
        db::MySqlInserter ins(m, QStringLiteral("INSERT INTO %1 (meta_value, post_id, meta_key)").arg(meta), 3, paka);
        qint64 n = 0;
        const auto pievienot = [&](const QString& vertiba, const QString& produkts, const QString& atslega) {
            if (n % paka == 0)
                statuss(TranslateLine(QStringLiteral("TWooCommerce"), QStringLiteral("StatussIevietoju"),
                                      QStringLiteral("Ievietoju %1 tabulā: %2; Paka: %3 no %4"),
                                      {meta, QString::number(rindas), QString::number(n / paka + 1),
                                       QString::number(paku(rindas, paka))}));
            ins.add({db::Value(vertiba), db::Value(produkts.toLongLong()), db::Value(atslega)});
            ++n;
        };
        for (const WooAtraPrece& p : d.preces) {
            for (qsizetype i = 0; i < d.kodi.size(); ++i)
                pievienot(vesels(p.atlikumi[i]), p.produkts, d.kodi[i]);
            pievienot(statuss_(p), p.produkts, QStringLiteral("_stock_status"));
            pievienot(QStringLiteral("yes"), p.produkts, QStringLiteral("_manage_stock"));
            pievienot(vesels(p.kopa), p.produkts, QStringLiteral("_stock"));
        }
        ins.flush();
        iz.ievietotas = ins.rowsSent();
        iz.ievietosanasPakas = ins.packagesSent();
    }

    // the run's products with their totals in a table of this connection's own, filled in packets:
    // the lookup rows and the older sets are then reached by one join each, through the shop's keys
    const QString musu = QStringLiteral("zv_woo_atlikumi");
    m.execute(QStringLiteral("CREATE TEMPORARY TABLE IF NOT EXISTS %1 (product_id BIGINT NOT NULL PRIMARY KEY, "
                             "stock_quantity DOUBLE NULL, stock_status VARCHAR(20) NOT NULL)")
                  .arg(musu));
    // A temporary table lives as long as its connection, so one left by a run that stopped before
    // the DROP would still hold that run's products; they are cleared here.
    m.execute(QStringLiteral("DELETE FROM %1").arg(musu));
    const qint64 mPreces = qint64(d.preces.size());
    {
        db::MySqlInserter ins(m, QStringLiteral("INSERT INTO %1 (product_id, stock_quantity, stock_status)").arg(musu), 3, paka);
        qint64 n = 0;
        for (const WooAtraPrece& pr : d.preces) {
            if (n % paka == 0)
                statuss(TranslateLine(QStringLiteral("TWooCommerce"), QStringLiteral("StatussAtjaunoju"),
                                      QStringLiteral("Atjaunoju %1 tabulā: %2; Paka: %3 no %4"),
                                      {lookup, QString::number(mPreces), QString::number(n / paka + 1),
                                       QString::number(paku(mPreces, paka))}));
            ins.add({db::Value(pr.produkts.toLongLong()), db::Value(pr.kopa), db::Value(statuss_(pr))});
            ++n;
        }
        ins.flush();
        iz.atjaunosanasPakas = ins.packagesSent();
    }
    if (mPreces > 0)
        iz.atjaunotas = m.execute(QStringLiteral("UPDATE %1 l JOIN %2 v ON v.product_id = l.product_id SET "
                                                 "l.stock_quantity = v.stock_quantity, l.stock_status = v.stock_status")
                                      .arg(lookup, musu));

    // the older stock rows of the products written, under the keys written: nothing of another
    // product, and nothing at all when nothing was written
    if (mPreces > 0) {
        statuss(TranslateLine(QStringLiteral("TWooCommerce"), QStringLiteral("StatussDzesu"),
                              QStringLiteral("Dzēšu vecos ierakstus iPostMetaID<=%1"), {QString::number(iz.zime)}));
        QString atslegas;
        db::Params ap{{QStringLiteral("ZIME"), db::Value(iz.zime)}};
        // These are the keys the insert above writes; a key added there has to be added here too,
        // or its older rows stay behind. Two codes give five keys and the list ":K0, :K1, :K2,
        // :K3, :K4", with the values bound because the codes come from data.
        const QStringList visas = d.kodi + QStringList{QStringLiteral("_stock_status"), QStringLiteral("_manage_stock"),
                                                       QStringLiteral("_stock")};
        for (qsizetype i = 0; i < visas.size(); ++i) {
            atslegas += (i ? QStringLiteral(", :K") : QStringLiteral(":K")) + QString::number(i);
            ap.set(QStringLiteral("K") + QString::number(i), db::Value(visas[i]));
        }
        // the old rows first, by the key range under the mark, each then looked up among the run's products
        iz.dzestas = m.execute(QStringLiteral("DELETE pm FROM %1 pm STRAIGHT_JOIN %2 v ON v.product_id = pm.post_id "
                                              "WHERE pm.meta_id <= :ZIME AND pm.meta_key IN (%3)")
                                   .arg(meta, musu, atslegas),
                               ap);
    }
    m.execute(QStringLiteral("DROP TEMPORARY TABLE %1").arg(musu));
    // Comes after the stock rows are in place, and runs even when there were no goods. An UPDATE
    // changes only an option row that already exists; it creates none.
    m.execute(QStringLiteral("UPDATE %1options SET option_value = :V WHERE option_name = '_tarvik_erp_updated_stock_timestamp'")
                  .arg(r.prefikss),
              {{QStringLiteral("V"), db::Value(QString::number(WooLaikaZime(r.laiks)))}});
    statuss(QString());
    return iz;
}
