// The fast stock's shop side on a MariaDB server of its own: 100,000 linked goods under 4 department
// codes (700,000 postmeta rows in packets of 2000, the lookup rows updated by packet, the older sets
// removed) against, in the same run, bare multi-row INSERT and UPDATE texts of the same rows with the
// values written into them and one DELETE of the older rows. Each side starts from the same shop: a
// previous set of every product and the lookup rows.
// bench_woo_fast_stock [runs, 3 unless given]
#include "../BenchDataModule.h"
#include "exchange/woocommerce/WooAtriAtlikumi.h"
#include "platform/db/MySql.h"
#include "tests/peers/MariaDbServeris.h"
#include <QTemporaryDir>

namespace {

// The product ids run from 1 to this number. jaunsVeikals spells the same count out in its
// seq_1_to_100000 table names, so the two must change together: with more goods here than rows
// there, the lookup updates would find no row for the extra ids.
constexpr int kPreces = 100000;

// Drops and rebuilds the whole wp database, so main opens a new connection after each call. The
// goods come from MariaDB's sequence tables: each product gets one old '_stock' row and one lookup
// row whose stock columns are still NULL.
void jaunsVeikals(testlib::MariaDbServeris& s) {
    QString sql = QStringLiteral(
        "DROP DATABASE wp; CREATE DATABASE wp; USE wp;\n"
        "CREATE TABLE wp_postmeta (meta_id BIGINT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, post_id BIGINT UNSIGNED "
        "NOT NULL DEFAULT 0, meta_key VARCHAR(255) NULL, meta_value LONGTEXT NULL, KEY post_id (post_id), "
        "KEY meta_key (meta_key(191)));\n"
        "CREATE TABLE wp_wc_product_meta_lookup (product_id BIGINT NOT NULL PRIMARY KEY, stock_quantity DOUBLE NULL, "
        "stock_status VARCHAR(100) NULL);\n"
        "CREATE TABLE wp_options (option_id BIGINT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, option_name VARCHAR(191) "
        "NOT NULL UNIQUE, option_value LONGTEXT NOT NULL);\n"
        "INSERT INTO wp_options (option_name, option_value) VALUES ('_tarvik_erp_updated_stock_timestamp', '0');\n"
        "INSERT INTO wp_wc_product_meta_lookup (product_id) SELECT seq FROM seq_1_to_100000;\n"
        "INSERT INTO wp_postmeta (post_id, meta_key, meta_value) SELECT seq, '_stock', '1' FROM seq_1_to_100000;\n");
    s.sql(sql, QString());
}

// Builds the same data on every call, so both sides write equal rows. Product 1 gets 0, 1, 2 and
// 3, total 6; product 7 gets -1, 0, 1 and 2, total 2. Totals stay between 2 and 14, so a negative
// quantity occurs in single departments but never in a total.
WooAtriDati dati() {
    WooAtriDati d;
    d.kodi = QStringList{"R1", "R2", "C1", "T1"};
    for (int i = 1; i <= kPreces; ++i) {
        WooAtraPrece p;
        p.isn = i;
        p.produkts = QString::number(i);
        for (int k = 0; k < 4; ++k)
            p.atlikumi << double((i + k) % 7) - 1;
        for (double v : p.atlikumi)
            p.kopa += v;
        d.preces.push_back(std::move(p));
    }
    return d;
}

// The same rows as literal multi-row statements, 2000 rows each.
void bare(db::MySqlConnection& m, const WooAtriDati& d) {
    // Read before the first INSERT: auto-increment gives the new rows higher ids, so this value
    // parts the old set from the new one for the DELETE at the end. An empty table gives 0.
    const qint64 zime = m.scalar(QStringLiteral("SELECT COALESCE(MAX(meta_id), 0) FROM wp_postmeta")).toInt64();
    QStringList rindas;
    // Sends the gathered rows as one statement and empties the list. The empty check matters for
    // the call after the loop, since VALUES with nothing behind it is a syntax error.
    const auto izsutit = [&] {
        if (rindas.isEmpty()) return;
        m.execute(QStringLiteral("INSERT INTO wp_postmeta (meta_value, post_id, meta_key) VALUES ") + rindas.join(QLatin1Char(',')));
        rindas.clear();
    };
    const auto statuss = [](double v) { return v > 0 ? QStringLiteral("instock") : QStringLiteral("outofstock"); };
    for (const WooAtraPrece& p : d.preces) {
        // The quantity at position k belongs to the code at position k, so each product needs as
        // many quantities as there are codes.
        for (qsizetype k = 0; k < d.kodi.size(); ++k)
            rindas << QStringLiteral("('%1',%2,'%3')").arg(qRound(p.atlikumi[k])).arg(p.produkts, d.kodi[k]);
        rindas << QStringLiteral("('%1',%2,'_stock_status')").arg(statuss(p.kopa), p.produkts)
               << QStringLiteral("('yes',%1,'_manage_stock')").arg(p.produkts)
               << QStringLiteral("('%1',%2,'_stock')").arg(qRound(p.kopa)).arg(p.produkts);
        // Checked once per product, and a product adds 7 rows, so a packet closes at 286 products
        // with 2002 rows and a product is never split between statements.
        if (rindas.size() >= 2000) izsutit();
    }
    izsutit();
    // Packets here count products, not postmeta rows, which makes 50 UPDATE statements for 100,000
    // goods.
    for (size_t no = 0; no < d.preces.size(); no += 2000) {
        QString a, b, c;
        for (size_t i = no; i < std::min(d.preces.size(), no + 2000); ++i) {
            const WooAtraPrece& p = d.preces[i];
            a += QStringLiteral(" WHEN %1 THEN %2").arg(p.produkts).arg(p.kopa);
            b += QStringLiteral(" WHEN %1 THEN '%2'").arg(p.produkts, statuss(p.kopa));
            c += (i > no ? QStringLiteral(",") : QString()) + p.produkts;
        }
        // The IN list must name the same products as the CASE branches. A CASE without ELSE gives
        // NULL, so without the list every other product's stock would be wiped by each packet.
        m.execute(QStringLiteral("UPDATE wp_wc_product_meta_lookup SET stock_quantity = CASE product_id%1 END, stock_status = "
                                 "CASE product_id%2 END WHERE product_id IN (%3)")
                      .arg(a, b, c));
    }
    // Runs after the new rows are in; the id bound keeps it off them although they carry the same
    // keys.
    m.execute(QStringLiteral("DELETE FROM wp_postmeta WHERE meta_id <= %1 AND meta_key IN ('R1','R2','C1','T1','_stock_status',"
                             "'_manage_stock','_stock')")
                  .arg(zime));
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        QTemporaryDir mape;
        testlib::MariaDbServeris s(mape.path(), QStringLiteral("wp"), QStringLiteral("veikals"), QStringLiteral("Bench#1"));
        db::MySqlParams p;
        p.host = QStringLiteral("127.0.0.1");
        p.port = s.port();
        p.database = QStringLiteral("wp");
        p.user = QStringLiteral("veikals");
        p.password = QStringLiteral("Bench#1");
        p.caFile = s.ca();
        p.timeoutSeconds = 600;
        const WooAtriDati d = dati();
        WooAtraRakstisana r;
        r.prefikss = QStringLiteral("wp_");
        r.laiks = QDateTime(QDate(2026, 12, 16), QTime(9, 0));
        qint64 rindas = 0, rindasBare = 0;
        // the shop made anew before each side, outside the timing
        double musu = 0, bareMs = 0;
        // An argument that is not a number reads as 0 and is raised to one run.
        const int reizes = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 3;
        // where the time of the first run goes, by the status texts of its steps
        QElapsedTimer posms;
        QString iepriekssejais;
        // Groups the status texts by their first two words, so texts that differ only further on,
        // such as in a running count, fall under one step. The time of a step is printed when the
        // next one begins.
        r.statuss = [&](const QString& t) {
            const QString veids = t.section(QLatin1Char(' '), 0, 1);
            if (veids == iepriekssejais) return;
            if (!iepriekssejais.isEmpty()) std::printf("  %s: %.1f ms\n", qPrintable(iepriekssejais), posms.nsecsElapsed() / 1e6);
            iepriekssejais = veids;
            posms.restart();
        };
        for (int reize = 0; reize < reizes; ++reize) {
            jaunsVeikals(s);
            auto m = db::MySqlConnection::open(p);
            QElapsedTimer t;
            t.start();
            rindas = WooIerakstitAtrosAtlikumus(*m, d, r).ievietotas;
            const double a = t.nsecsElapsed() / 1e6;
            // Dropped once the first run's time is taken, so the steps are printed for that run
            // only.
            r.statuss = {};
            jaunsVeikals(s);
            auto m2 = db::MySqlConnection::open(p);
            // Restarted after the shop is rebuilt and the connection opened, so neither counts
            // against the bare side.
            t.restart();
            bare(*m2, d);
            const double b = t.nsecsElapsed() / 1e6;
            rindasBare = m2->scalar(QStringLiteral("SELECT COUNT(*) FROM wp_postmeta")).toInt64();
            // The best time of each side is kept. The first round sets it outright, because the
            // starting 0 would win every comparison.
            musu = reize == 0 ? a : std::min(musu, a);
            bareMs = reize == 0 ? b : std::min(bareMs, b);
        }
        std::printf("woo fast stock, %d goods, 4 codes: %lld postmeta rows (bare leaves %lld); %.1f ms, bare %.1f ms; "
                    "ratio %.2f (target at most 2)\n",
                    kPreces, rindas, rindasBare, musu, bareMs, bareMs > 0 ? musu / bareMs : 0.0);
    });
}
