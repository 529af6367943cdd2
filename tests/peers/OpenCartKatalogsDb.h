/*
 * Builds one string of SQL statements and runs nothing itself. The text starts as a template with
 * gaps: %1 and %2 for columns that differ between the layouts, and P_ for the table prefix. The
 * column gaps are filled first, the tables that belong to one layout are appended next, and the
 * prefix goes in last so that it reaches the appended tables too.
 */
#pragma once
// The catalogue tables of an OpenCart 2.0 or 3.0 shop database that the product export writes, with
// the keys and unique keys the shop gives them, and the product table's further columns. It goes
// after openCartDdl() of the same prefix and layout. The 3.0 product table has the two weight
// columns some shops add to it.
#include <QString>

namespace testlib {

// There is no IF NOT EXISTS, so the text runs once per prefix: a second run stops at a column that
// is already there. A caller has to split it at the semicolons or use a connection that takes
// several statements at once. No foreign keys are declared, so deleting a product leaves its
// description and picture rows behind.
inline QString openCartKatalogsDdl(const QString& prefikss, int versija) {
    // 3 and above give the 3.0 layout; any lower number, 0 included, gives 2.0.
    const bool v3 = versija >= 3;
    // The link tables have a key over all their id columns, so a plain insert of product 7 into
    // category 3 fails the second time. P_product_image has just its own counter as key and takes
    // the same picture twice. The name column stands in backquotes because it is a reserved word
    // in MySQL.
    QString d = QStringLiteral(
        "ALTER TABLE P_product ADD image varchar(255) DEFAULT NULL, ADD manufacturer_id int NOT NULL DEFAULT 0, "
        "ADD stock_status_id int NOT NULL DEFAULT 0, ADD date_added datetime NOT NULL DEFAULT '2000-01-01'%1;\n"
        "CREATE TABLE P_product_description (product_id int NOT NULL, language_id int NOT NULL, name varchar(255) NOT NULL, "
        "description text NOT NULL, tag text NOT NULL, meta_title varchar(255) NOT NULL, meta_description varchar(255) NOT NULL, "
        "meta_keyword varchar(255) NOT NULL, PRIMARY KEY (product_id, language_id)) DEFAULT CHARSET=utf8;\n"
        "CREATE TABLE P_product_to_category (product_id int NOT NULL, category_id int NOT NULL, "
        "PRIMARY KEY (product_id, category_id)) DEFAULT CHARSET=utf8;\n"
        "CREATE TABLE P_product_to_store (product_id int NOT NULL, store_id int NOT NULL DEFAULT 0, "
        "PRIMARY KEY (product_id, store_id)) DEFAULT CHARSET=utf8;\n"
        "CREATE TABLE P_product_image (product_image_id int NOT NULL AUTO_INCREMENT, product_id int NOT NULL, "
        "image varchar(255) DEFAULT NULL, sort_order int NOT NULL DEFAULT 0, PRIMARY KEY (product_image_id)) DEFAULT CHARSET=utf8;\n"
        "CREATE TABLE P_product_attribute (product_id int NOT NULL, attribute_id int NOT NULL, language_id int NOT NULL, "
        "text text NOT NULL, PRIMARY KEY (product_id, attribute_id, language_id)) DEFAULT CHARSET=utf8;\n"
        "CREATE TABLE P_product_filter (product_id int NOT NULL, filter_id int NOT NULL, PRIMARY KEY (product_id, filter_id)) "
        "DEFAULT CHARSET=utf8;\n"
        "CREATE TABLE P_category_filter (category_id int NOT NULL, filter_id int NOT NULL, PRIMARY KEY (category_id, filter_id)) "
        "DEFAULT CHARSET=utf8;\n"
        "CREATE TABLE P_filter (filter_id int NOT NULL AUTO_INCREMENT, filter_group_id int NOT NULL, sort_order int NOT NULL, "
        "PRIMARY KEY (filter_id)) DEFAULT CHARSET=utf8;\n"
        "CREATE TABLE P_filter_description (filter_id int NOT NULL, language_id int NOT NULL, filter_group_id int NOT NULL, "
        "name varchar(64) NOT NULL, PRIMARY KEY (filter_id, language_id)) DEFAULT CHARSET=utf8;\n"
        "CREATE TABLE P_option_description (option_id int NOT NULL, language_id int NOT NULL, name varchar(128) NOT NULL, "
        "PRIMARY KEY (option_id, language_id)) DEFAULT CHARSET=utf8;\n"
        "CREATE TABLE P_manufacturer (manufacturer_id int NOT NULL AUTO_INCREMENT, name varchar(64) NOT NULL, "
        "image varchar(255) DEFAULT NULL, sort_order int NOT NULL, PRIMARY KEY (manufacturer_id)) DEFAULT CHARSET=utf8;\n"
        "CREATE TABLE P_manufacturer_to_store (manufacturer_id int NOT NULL, store_id int NOT NULL, "
        "PRIMARY KEY (manufacturer_id, store_id)) DEFAULT CHARSET=utf8;\n"
        "CREATE TABLE P_category (category_id int NOT NULL AUTO_INCREMENT, image varchar(255) DEFAULT NULL, "
        "parent_id int NOT NULL DEFAULT 0, top tinyint(1) NOT NULL, `column` int NOT NULL DEFAULT 1, sort_order int NOT NULL DEFAULT 0, "
        "status tinyint(1) NOT NULL, date_added datetime NOT NULL DEFAULT '2000-01-01', "
        "date_modified datetime NOT NULL DEFAULT '2000-01-01'%2, PRIMARY KEY (category_id)) DEFAULT CHARSET=utf8;\n"
        "CREATE TABLE P_category_description (category_id int NOT NULL, language_id int NOT NULL, name varchar(255) NOT NULL, "
        "description text NOT NULL DEFAULT '', meta_title varchar(255) NOT NULL, meta_description varchar(255) NOT NULL, "
        "meta_keyword varchar(255) NOT NULL, PRIMARY KEY (category_id, language_id)) DEFAULT CHARSET=utf8;\n"
        "CREATE TABLE P_category_path (category_id int NOT NULL, path_id int NOT NULL, level int NOT NULL, "
        "PRIMARY KEY (category_id, path_id)) DEFAULT CHARSET=utf8;\n"
        "CREATE TABLE P_category_to_store (category_id int NOT NULL, store_id int NOT NULL, PRIMARY KEY (category_id, store_id)) "
        "DEFAULT CHARSET=utf8;\n");
    // Each non-empty text begins with a comma because it continues a column list; for 2.0 the
    // first is empty and the ALTER ends after date_added. The decimals differ in scale: weight, at
    // (15,8), keeps 0.12345678, while netto, at (15,4), rounds it to 0.1235.
    d = d.arg(v3 ? QStringLiteral(", ADD sku varchar(64) NOT NULL DEFAULT '', ADD upc varchar(12) NOT NULL DEFAULT '', "
                                  "ADD ean varchar(14) NOT NULL DEFAULT '', ADD jan varchar(13) NOT NULL DEFAULT '', "
                                  "ADD isbn varchar(17) NOT NULL DEFAULT '', ADD mpn varchar(64) NOT NULL DEFAULT '', "
                                  "ADD location varchar(128) NOT NULL DEFAULT '', ADD minimum int NOT NULL DEFAULT 1, "
                                  "ADD weight_class_id int DEFAULT NULL, ADD weight decimal(15,8) NOT NULL DEFAULT 0, "
                                  "ADD date_modified datetime NOT NULL DEFAULT '2000-01-01', ADD tax_class_id int NOT NULL DEFAULT 0, "
                                  "ADD length decimal(15,8) NOT NULL DEFAULT 0, ADD width decimal(15,8) NOT NULL DEFAULT 0, "
                                  "ADD height decimal(15,8) NOT NULL DEFAULT 0, ADD quantity_decimal tinyint(1) NOT NULL DEFAULT 0, "
                                  "ADD brutosvars decimal(15,4) NOT NULL DEFAULT 0, ADD netto decimal(15,4) NOT NULL DEFAULT 0")
                 : QString(),
              v3 ? QStringLiteral(", izskats int NOT NULL DEFAULT 0") : QStringLiteral(", thumbnail_image varchar(255) DEFAULT NULL"));
    // P_seo_url needs a store and a language in each row, where P_url_alias has just query and
    // keyword, so an insert must suit the layout. Neither has a unique key on query or keyword, so
    // both accept repeats.
    if (v3)
        d += QStringLiteral(
            "CREATE TABLE P_seo_url (seo_url_id int NOT NULL AUTO_INCREMENT, store_id int NOT NULL, language_id int NOT NULL, "
            "query varchar(255) NOT NULL, keyword varchar(255) NOT NULL, PRIMARY KEY (seo_url_id)) DEFAULT CHARSET=utf8;\n"
            "CREATE TABLE P_weight_class (weight_class_id int NOT NULL AUTO_INCREMENT, value decimal(15,8) NOT NULL, "
            "PRIMARY KEY (weight_class_id)) DEFAULT CHARSET=utf8;\n"
            "CREATE TABLE P_weight_class_description (weight_class_id int NOT NULL, language_id int NOT NULL, "
            "title varchar(32) NOT NULL, unit varchar(4) NOT NULL, PRIMARY KEY (weight_class_id, language_id)) DEFAULT CHARSET=utf8;\n");
    else
        d += QStringLiteral("CREATE TABLE P_url_alias (url_alias_id int NOT NULL AUTO_INCREMENT, query varchar(255) NOT NULL, "
                            "keyword varchar(255) NOT NULL, PRIMARY KEY (url_alias_id)) DEFAULT CHARSET=utf8;\n");
    // The match is case-sensitive, and a capital P with an underscore occurs just in the table
    // names: with the prefix oc_, P_product becomes oc_product while product_id stays. SQL added
    // above must keep that pair out of other words. An empty prefix leaves bare names such as
    // product.
    d.replace(QStringLiteral("P_"), prefikss);
    return d;
}

} // namespace testlib
