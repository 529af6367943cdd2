#pragma once
// The fast stock of the first WooCommerce shop: the stock of every linked goods item per department
// code computed in our database, then written into the shop's WordPress tables in bulk (a fresh set
// of stock rows per product, the lookup table, the older sets of those products removed, the
// marketplace's timestamp).
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace db {
class Connection;
class MySqlConnection;
} // namespace db

struct WooAtraPrece {
    int isn = 0;
    QString produkts;       // the product id, digits only
    QList<double> atlikumi; // one per code, in the order of the codes
    double kopa = 0;
};

struct WooAtriDati {
    QStringList kodi;                 // the department codes, each once
    std::vector<WooAtraPrece> preces; // the goods with a product id of digits
    QStringList izlaistas;            // "article name" of goods whose reference is no product id
};

// The goods with a reference in ARTIKULS7 and their stock in the departments of the list (none:
// every department) under each department code; departments that share a code add up.
WooAtriDati WooAtriAtlikumi(db::Connection& c, const QList<int>& nodalas);

struct WooAtraRakstisana {
    QString prefikss;       // letters, digits and underscores only
    int paka = 2000;        // rows per statement
    QDateTime laiks;        // local time of the run, for the marketplace's timestamp
    // Each packet's status text before it is sent.
    std::function<void(const QString&)> statuss;
};

struct WooAtraIznakums {
    qint64 zime = 0;        // the highest meta_id before the run
    qint64 ievietotas = 0, atjaunotas = 0, dzestas = 0;
    int ievietosanasPakas = 0, atjaunosanasPakas = 0;
};

// Writes the stock rows of `d` into the shop: postmeta rows (each code, "_stock_status",
// "_manage_stock", "_stock") in packets, the lookup rows in packets, then the older stock rows of
// the products written (none when nothing was written) and the timestamp option.
WooAtraIznakums WooIerakstitAtrosAtlikumus(db::MySqlConnection& m, const WooAtriDati& d, const WooAtraRakstisana& r);
// "_tarvik_erp_updated_stock_timestamp": the local date and time counted as seconds from 1970 as
// though they were UTC, as the marketplace reads it.
qint64 WooLaikaZime(const QDateTime& vietejais);
