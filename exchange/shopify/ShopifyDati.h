#pragma once
#include "exchange/shopify/ShopifyPasutijumuLasitajs.h"
#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct Lietotajs;
namespace db {
class Connection;
}
namespace ui {
struct IProgress;
}

// What the Shopify shop's Admin REST interface is sent and how its answers are read. Every body is
// built in a fixed member order; every id that goes into a path or a bare JSON number is digits only.

// A JSON string with the escapes JSON asks for, quotes included.
QByteArray ShopifyJsonTeksts(const QString& s);
// True for a non-empty text of digits only (an id of the shop).
bool ShopifyId(const QString& s);
// The inventory item id of ARTIKULI_N: a bare id, or the first of a list of extra articles each
// between bars ("|55|66|" gives 55).
QString ShopifyKrajumaId(const QString& artikuliN);

// Orders -------------------------------------------------------------------------------------------

struct ShopifyPasutijumuIestatijumi {
    int nodala = 0;     // the department orders are received into
    double nokPvn = 21; // the VAT rate of goods the writer makes for a line
    QString veikals;    // the shop in the import record (its address)
};

struct ShopifyPasutijumuIznakums {
    int ierakstiti = 0, atrasti = 0, kludaini = 0;
};

// Writes each order of one page (as LasitShopifyPasutijumus read it) that is not in yet (the import
// record, or a web order of that number): the buyer found by e-mail or made, the header, the lines and
// the import record as one save. An order that fails is reported through `zinojums` and the next goes
// on. A stop asked through `gaita` ends the page between two orders, each written whole.
ShopifyPasutijumuIznakums ImportetShopifyPasutijumus(db::Connection& c, const Lietotajs& l,
                                                     const QList<ShopifyPasutijums>& pasutijumi,
                                                     const ShopifyPasutijumuIestatijumi& iest,
                                                     const std::function<void(const QString&)>& statuss,
                                                     const std::function<void(const QString&)>& zinojums,
                                                     ui::IProgress& gaita);
// The next page's address of a `Link` header ("<…>; rel=\"next\""), empty when there is none.
QString ShopifyNakamaLapa(const QByteArray& link);

// Stock and prices ---------------------------------------------------------------------------------

struct ShopifyAtlikumuPrece {
    int isn = 0;
    QString artikuls, krajums, variants, gnos;
    double cena = 0;
};
// The goods sent to the shop (both ids known) that have stock rows in the department, by key. The stock
// and prices go into the shop as the exchange's run: its right is asked first, before anything is sent.
std::vector<ShopifyAtlikumuPrece> ShopifyAtlikumuPreces(db::Connection& c, const Lietotajs& l, int nodala);
// {"inventory_item_id":…,"location_id":…,"available":…}
QByteArray ShopifyAtlikumaKermenis(const QString& krajums, const QString& vieta, double atlikums);
// {"variant":{"id":…,"price":"0.00"}}
QByteArray ShopifyCenasKermenis(const QString& variants, double cena);
// The first location's id of the answer to locations.json; empty when there is none.
QString ShopifyVietasId(const QByteArray& atbilde);

// Groups -------------------------------------------------------------------------------------------

struct ShopifyGrupa {
    int isn = 0;
    QString kods, gnos;
};
// Groups above key 10 not kept from the web, by key. The goods send's first read: the exchange's right
// is asked before anything is sent.
std::vector<ShopifyGrupa> ShopifyGrupas(db::Connection& c, const Lietotajs& l);
// The group name in Latin letters, blanks as "-".
QString ShopifyRokturis(const QString& gnos);
QByteArray ShopifyKolekcijasKermenis(const ShopifyGrupa& g);
// The created object's id: the member `objekts` of the answer and its `id`, digits only; else empty.
QString ShopifyJaunaisId(const QByteArray& atbilde, const QString& objekts);
// The shop's own success for a write: 200 or 201 with the written object as the answer's member
// `objekts` ("product", "variant", "smart_collection", "inventory_level") naming its whole id (the
// stock level its inventory item's). An error status, a page of HTML, bytes that are no JSON or no
// answer is a write the shop did not take.
bool ShopifyPienemts(int statuss, const QByteArray& atbilde, const QString& objekts);
// Stores the collection id of a group, in the caller's save.
void SaglabatGrupasKodu(db::Connection& c, const Lietotajs& l, int grupa, const QString& kods);

// Goods --------------------------------------------------------------------------------------------

// The goods keys without a seventh article, and the seventh articles of families, that the goods
// passes send; with `kopsNo` valid only those changed since then or never taken by the shop (without
// their product or variant id), a family when one of its goods is.
QList<int> ShopifyVienasPreces(db::Connection& c, const QDateTime& kopsNo);
QStringList ShopifyGimenes(db::Connection& c, const QDateTime& kopsNo);

struct ShopifyProduktaOpcijas {
    bool izmeri = false; // options from height, width and length instead of attributes
    bool aktivs = false; // a new product's status "active", else "draft"
    int nodala = 0;      // the stock of inventory_quantity
};
struct ShopifyVariants {
    int isn = 0;
    QString gnos, artikuls, artikuls2, variants, produkts, grupa, komentars;
    double cena = 0, augstums = 0, platums = 0, garums = 0;
};
struct ShopifyProdukts {
    std::vector<ShopifyVariants> preces; // the product's goods, by key
    QByteArray kermenis;
    QString cels;         // "products.json" or "products/<id>.json"; empty when the stored id is no id
    bool jauns = true;    // POST
    bool trukstId = true; // some goods item lacks its product or variant id
};
// The goods of one product (mode 1: the goods key; 2: the seventh article) and its body.
ShopifyProdukts ShopifyProduktaDati(db::Connection& c, const QString& atslega, int rezims,
                                    const ShopifyProduktaOpcijas& o);
// The quoted, comma-separated values of an attribute over all goods, for a JSON array.
QString ShopifyAtributaVertibas(db::Connection& c, const QString& nosaukums);
// Reads the product, variant and inventory item ids of the shop's answer with a JSON reader and
// stores them in the product's goods matched by sku; a variant with an empty sku stores nothing.
// In the caller's save. Returns the last variant id stored.
QString SaglabatShopifyID(db::Connection& c, const Lietotajs& l, const QByteArray& atbilde,
                          const ShopifyProdukts& p);
