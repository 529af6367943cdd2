#pragma once
// The WordPress tables of a WooCommerce shop that the fast stock writes (postmeta, the product
// lookup, options) on the one MariaDB server of a test program, with the shop's account.
#include "platform/db/MySql.h"
#include "tests/peers/MariaDbServeris.h"
#include <QTemporaryDir>

namespace wootest {

inline const QString kDb = QStringLiteral("wp");
inline const QString kLietotajs = QStringLiteral("veikals");
inline const QString kParole = QStringLiteral("Wp#Parole-9");

inline testlib::MariaDbServeris& serveris() {
    static QTemporaryDir mape;
    static testlib::MariaDbServeris s(mape.path(), kDb, kLietotajs, kParole);
    return s;
}

// A fresh shop database under the prefix, with the given rows (P_ stands for the prefix).
inline void jaunsVeikals(const QString& prefikss, QString dati = {}) {
    QString ddl = QStringLiteral(
        "DROP DATABASE wp; CREATE DATABASE wp CHARACTER SET utf8mb4; USE wp;\n"
        "CREATE TABLE P_postmeta (meta_id BIGINT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, post_id BIGINT UNSIGNED "
        "NOT NULL DEFAULT 0, meta_key VARCHAR(255) NULL, meta_value LONGTEXT NULL, KEY post_id (post_id), "
        "KEY meta_key (meta_key(191)));\n"
        "CREATE TABLE P_wc_product_meta_lookup (product_id BIGINT NOT NULL PRIMARY KEY, sku VARCHAR(100) NULL DEFAULT '', "
        "stock_quantity DOUBLE NULL, stock_status VARCHAR(100) NULL DEFAULT 'instock');\n"
        "CREATE TABLE P_options (option_id BIGINT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, option_name VARCHAR(191) "
        "NOT NULL DEFAULT '' UNIQUE, option_value LONGTEXT NOT NULL, autoload VARCHAR(20) NOT NULL DEFAULT 'yes');\n");
    ddl += dati;
    ddl.replace(QStringLiteral("P_"), prefikss);
    serveris().sql(ddl, QString());
}

inline db::MySqlParams parametri() {
    db::MySqlParams p;
    p.host = QStringLiteral("127.0.0.1");
    p.port = serveris().port();
    p.database = kDb;
    p.user = kLietotajs;
    p.password = kParole;
    p.caFile = serveris().ca();
    return p;
}

// The three tables in key order, the prefix taken out of the names.
inline QString izgaztuve(const QString& prefikss) {
    QString d = serveris().dump({prefikss + QStringLiteral("postmeta"), prefikss + QStringLiteral("wc_product_meta_lookup"),
                                 prefikss + QStringLiteral("options")});
    return d.replace(QLatin1Char('`') + prefikss, QStringLiteral("`"));
}

} // namespace wootest
