/*
 * Builds one SQL script as text and runs nothing itself: the caller sends it to a server with the
 * target database already selected, since no statement names one. The script is a single template
 * filled in two steps, first the one column type that depends on the version, then the table
 * prefix. Running it leaves the tables empty except for two settings rows, so languages, order
 * statuses, products and customers have to be inserted by the test that needs them.
 */
#pragma once
// The tables of an OpenCart 2.0 or 3.0 shop database that our exchanges read and write, as the shop
// lays them out: the columns, keys and unique keys they rely on (the rest of the shop's schema is
// the shop's own). `prefikss` goes before every table name, as a shop installed with one has it.
#include <QString>

namespace testlib {

// The version is only compared with 3, so 2 gives the narrow settings column and 3 or more the
// wide one; the rest of the script is the same for both. The CREATE statements have no IF NOT
// EXISTS, so a second run with the same prefix in the same database fails at the first table,
// while another prefix puts a second shop beside the first. No table declares a foreign key: rows
// may be inserted in any order, and the database does not refuse one that points at a missing
// product or order.
inline QString openCartDdl(const QString& prefikss, int versija) {
    // 2.0 keeps the setting's code in 32 characters; 3.0 widened it and keys the store's settings
    const QString kods = versija >= 3 ? QStringLiteral("varchar(128)") : QStringLiteral("varchar(32)");
    // P_ stands for the prefix and %1 for the settings column type; another percent sign followed
    // by a digit would also be read by arg() as a place to fill. Each table states its own
    // character set, which wins over the database's default. In strict mode an insert must name
    // every NOT NULL column that has no default, such as a customer's telephone. Order statuses
    // are keyed by id and language together, so a second language's name must give the id
    // explicitly, or AUTO_INCREMENT makes a new status.
    QString d = QStringLiteral(
        "CREATE TABLE P_setting (setting_id int NOT NULL AUTO_INCREMENT, store_id int NOT NULL DEFAULT 0, "
        "code %1 NOT NULL, `key` varchar(128) NOT NULL, value text NOT NULL, serialized tinyint(1) NOT NULL DEFAULT 0, "
        "PRIMARY KEY (setting_id)) DEFAULT CHARSET=utf8;\n"
        "CREATE TABLE P_language (language_id int NOT NULL AUTO_INCREMENT, name varchar(32) NOT NULL, "
        "code varchar(5) NOT NULL, status tinyint(1) NOT NULL DEFAULT 1, PRIMARY KEY (language_id)) DEFAULT CHARSET=utf8;\n"
        "CREATE TABLE P_product (product_id int NOT NULL AUTO_INCREMENT, model varchar(64) NOT NULL DEFAULT '', "
        "quantity int NOT NULL DEFAULT 0, price decimal(15,4) NOT NULL DEFAULT 0, status tinyint(1) NOT NULL DEFAULT 1, "
        "PRIMARY KEY (product_id)) DEFAULT CHARSET=utf8;\n"
        "CREATE TABLE P_product_option (product_option_id int NOT NULL AUTO_INCREMENT, product_id int NOT NULL, "
        "option_id int NOT NULL, value text NOT NULL, required tinyint(1) NOT NULL, PRIMARY KEY (product_option_id)) "
        "DEFAULT CHARSET=utf8;\n"
        "CREATE TABLE P_product_option_value (product_option_value_id int NOT NULL AUTO_INCREMENT, "
        "product_option_id int NOT NULL, product_id int NOT NULL, option_id int NOT NULL, option_value_id int NOT NULL, "
        "quantity int NOT NULL, subtract tinyint(1) NOT NULL, price decimal(15,4) NOT NULL, price_prefix varchar(1) NOT NULL, "
        "points int NOT NULL, points_prefix varchar(1) NOT NULL, weight decimal(15,8) NOT NULL, "
        "weight_prefix varchar(1) NOT NULL, PRIMARY KEY (product_option_value_id)) DEFAULT CHARSET=utf8;\n"
        "CREATE TABLE `P_option` (option_id int NOT NULL AUTO_INCREMENT, type varchar(32) NOT NULL, "
        "sort_order int NOT NULL, PRIMARY KEY (option_id)) DEFAULT CHARSET=utf8;\n"
        "CREATE TABLE P_option_value (option_value_id int NOT NULL AUTO_INCREMENT, option_id int NOT NULL, "
        "image varchar(255) NOT NULL DEFAULT '', sort_order int NOT NULL, PRIMARY KEY (option_value_id)) DEFAULT CHARSET=utf8;\n"
        "CREATE TABLE P_option_value_description (option_value_id int NOT NULL, language_id int NOT NULL, "
        "option_id int NOT NULL, name varchar(128) NOT NULL, PRIMARY KEY (option_value_id, language_id)) DEFAULT CHARSET=utf8;\n"
        "CREATE TABLE P_customer (customer_id int NOT NULL AUTO_INCREMENT, customer_group_id int NOT NULL, "
        "store_id int NOT NULL DEFAULT 0, language_id int NOT NULL DEFAULT 0, firstname varchar(32) NOT NULL, lastname varchar(32) NOT NULL, "
        "email varchar(96) NOT NULL, telephone varchar(32) NOT NULL, fax varchar(32) NOT NULL DEFAULT '', "
        "password varchar(40) NOT NULL, salt varchar(9) NOT NULL, newsletter tinyint(1) NOT NULL DEFAULT 0, "
        "address_id int NOT NULL DEFAULT 0, custom_field text NOT NULL, ip varchar(40) NOT NULL DEFAULT '', "
        "status tinyint(1) NOT NULL, approved tinyint(1) NOT NULL DEFAULT 1, cart text, code varchar(40) NOT NULL DEFAULT '', safe tinyint(1) NOT NULL DEFAULT 0, token text NOT NULL, "
        "date_added datetime NOT NULL, PRIMARY KEY (customer_id)) DEFAULT CHARSET=utf8;\n"
        "CREATE TABLE P_customer_transaction (customer_transaction_id int NOT NULL AUTO_INCREMENT, "
        "customer_id int NOT NULL, order_id int NOT NULL, description text NOT NULL, amount decimal(15,4) NOT NULL, "
        "date_added datetime NOT NULL, PRIMARY KEY (customer_transaction_id)) DEFAULT CHARSET=utf8;\n"
        "CREATE TABLE P_product_special (product_special_id int NOT NULL AUTO_INCREMENT, product_id int NOT NULL, "
        "customer_group_id int NOT NULL, priority int NOT NULL DEFAULT 1, price decimal(15,4) NOT NULL DEFAULT 0, "
        "date_start date NOT NULL DEFAULT '0000-00-00', date_end date NOT NULL DEFAULT '0000-00-00', "
        "PRIMARY KEY (product_special_id), KEY product_id (product_id)) DEFAULT CHARSET=utf8;\n"
        "CREATE TABLE P_address (address_id int NOT NULL AUTO_INCREMENT, customer_id int NOT NULL, "
        "firstname varchar(32) NOT NULL, lastname varchar(32) NOT NULL, company varchar(40) NOT NULL, "
        "address_1 varchar(128) NOT NULL, address_2 varchar(128) NOT NULL, city varchar(128) NOT NULL, "
        "postcode varchar(10) NOT NULL, country_id int NOT NULL DEFAULT 0, zone_id int NOT NULL DEFAULT 0, "
        "custom_field text NOT NULL, PRIMARY KEY (address_id), KEY customer_id (customer_id)) DEFAULT CHARSET=utf8;\n"
        "CREATE TABLE P_country (country_id int NOT NULL AUTO_INCREMENT, name varchar(128) NOT NULL, "
        "iso_code_2 varchar(2) NOT NULL, iso_code_3 varchar(3) NOT NULL, PRIMARY KEY (country_id)) DEFAULT CHARSET=utf8;\n"
        "CREATE TABLE P_customer_group (customer_group_id int NOT NULL AUTO_INCREMENT, approval int NOT NULL, "
        "sort_order int NOT NULL, PRIMARY KEY (customer_group_id)) DEFAULT CHARSET=utf8;\n"
        "CREATE TABLE P_customer_group_description (customer_group_id int NOT NULL, language_id int NOT NULL, "
        "name varchar(32) NOT NULL, description text NOT NULL, PRIMARY KEY (customer_group_id, language_id)) "
        "DEFAULT CHARSET=utf8;\n"
        "CREATE TABLE `P_order` (order_id int NOT NULL AUTO_INCREMENT, customer_id int NOT NULL, "
        "order_status_id int NOT NULL DEFAULT 0, firstname varchar(32) NOT NULL, lastname varchar(32) NOT NULL, "
        "email varchar(96) NOT NULL, telephone varchar(32) NOT NULL, fax varchar(32) NOT NULL DEFAULT '', "
        "custom_field text NOT NULL, shipping_firstname varchar(32) NOT NULL, shipping_lastname varchar(32) NOT NULL, "
        "shipping_company varchar(40) NOT NULL DEFAULT '', shipping_address_1 varchar(128) NOT NULL, "
        "shipping_address_2 varchar(128) NOT NULL DEFAULT '', shipping_city varchar(128) NOT NULL, "
        "shipping_postcode varchar(10) NOT NULL, shipping_country varchar(128) NOT NULL DEFAULT '', "
        "shipping_country_id int NOT NULL DEFAULT 0, shipping_zone_id int NOT NULL DEFAULT 0, "
        "shipping_code varchar(128) NOT NULL DEFAULT '', total decimal(15,4) NOT NULL DEFAULT 0, "
        "payment_code varchar(128) NOT NULL DEFAULT '', comment text NOT NULL DEFAULT '', "
        "shipping_parcel_id varchar(32) NOT NULL DEFAULT '', "
        "date_added datetime NOT NULL DEFAULT '2026-01-01', PRIMARY KEY (order_id)) DEFAULT CHARSET=utf8;\n"
        "CREATE TABLE P_order_product (order_product_id int NOT NULL AUTO_INCREMENT, order_id int NOT NULL, "
        "product_id int NOT NULL, name varchar(255) NOT NULL DEFAULT '', model varchar(64) NOT NULL, "
        "quantity int NOT NULL, price decimal(15,4) NOT NULL DEFAULT 0, total decimal(15,4) NOT NULL DEFAULT 0, "
        "PRIMARY KEY (order_product_id), KEY order_id (order_id)) DEFAULT CHARSET=utf8;\n"
        "CREATE TABLE P_order_option (order_option_id int NOT NULL AUTO_INCREMENT, order_id int NOT NULL, "
        "order_product_id int NOT NULL, product_option_id int NOT NULL, product_option_value_id int NOT NULL DEFAULT 0, "
        "name varchar(255) NOT NULL DEFAULT '', value text NOT NULL, type varchar(32) NOT NULL DEFAULT 'select', "
        "PRIMARY KEY (order_option_id)) DEFAULT CHARSET=utf8;\n"
        "CREATE TABLE P_order_total (order_total_id int NOT NULL AUTO_INCREMENT, order_id int NOT NULL, "
        "code varchar(32) NOT NULL, title varchar(255) NOT NULL DEFAULT '', value decimal(15,4) NOT NULL DEFAULT 0, "
        "sort_order int NOT NULL DEFAULT 0, PRIMARY KEY (order_total_id), KEY order_id (order_id)) DEFAULT CHARSET=utf8;\n"
        "CREATE TABLE P_order_status (order_status_id int NOT NULL AUTO_INCREMENT, language_id int NOT NULL DEFAULT 1, "
        "name varchar(32) NOT NULL, PRIMARY KEY (order_status_id, language_id)) DEFAULT CHARSET=utf8;\n"
        "CREATE TABLE P_coupon (coupon_id int NOT NULL AUTO_INCREMENT, name varchar(128) NOT NULL DEFAULT '', "
        "code varchar(20) NOT NULL, discount decimal(15,4) NOT NULL DEFAULT 0, PRIMARY KEY (coupon_id)) "
        "DEFAULT CHARSET=utf8;\n"
        "CREATE TABLE P_coupon_history (coupon_history_id int NOT NULL AUTO_INCREMENT, coupon_id int NOT NULL, "
        "order_id int NOT NULL, customer_id int NOT NULL DEFAULT 0, amount decimal(15,4) NOT NULL, "
        "date_added datetime NOT NULL DEFAULT '2026-01-01', PRIMARY KEY (coupon_history_id)) DEFAULT CHARSET=utf8;\n"
        "INSERT INTO P_setting (store_id, code, `key`, value) VALUES (0, 'config', 'config_maintenance', '0'), "
        "(0, 'config', 'config_name', 'Veikals');\n")
                    .arg(kods);
    // Runs after arg(), so a percent sign in the prefix is never taken for a place to fill. The
    // match is case-sensitive, and capital P_ occurs in the template only at the start of table
    // names, so column names such as product_id stay whole; a new column or value must not contain
    // it. With "oc_", P_order_total becomes oc_order_total. With an empty prefix, `P_order`
    // becomes `order`, a reserved word that is valid only because the template keeps it in
    // backticks.
    d.replace(QStringLiteral("P_"), prefikss);
    // Every statement ends with a semicolon and a newline, and no value contains a semicolon. A
    // client that reads whole scripts can take the text as it is; a driver that runs one statement
    // at a time can split it at the semicolons and must skip the blank piece after the last one.
    // On fresh tables the two settings rows get ids 1 and 2, both for store 0, so a test's own
    // first setting gets 3.
    return d;
}

} // namespace testlib
