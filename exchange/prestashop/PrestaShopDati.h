#pragma once
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

struct Lietotajs;
namespace db {
class Connection;
}

// One answer of the shop's XML web service as an XML reader reads it: the texts of the elements that
// hold no others, in document order per name (CDATA sections as their text), and the first link
// (xlink:href) per element name.
struct PrestaShopXml {
    QHash<QString, QStringList> teksti;
    QHash<QString, QString> saites;
    bool derigs = false; // well-formed XML
    QString sakne;       // the root element's name: "prestashop" in the shop's own answers
    // Well-formed and of the shop's shape: a proxy's page or another server's is no answer of the shop.
    bool veikala() const { return derigs && sakne == QLatin1String("prestashop"); }
    QString teksts(const QString& elements, int n = 0) const;
};
PrestaShopXml LasitPrestaShopXml(const QByteArray& atbilde);

struct PrestaShopSarakstaRinda {
    int id = 0;
    QString saite;
};
// The orders of the list answer (<order id="…" xlink:href="…"/>), in its order; an id that is no
// whole number is left out.
QList<PrestaShopSarakstaRinda> PrestaShopSaraksts(const QByteArray& atbilde);

// True when the shop's order of that id is in already (WebPasutijumsJauIr).
bool PrestaShopJauIr(db::Connection& c, const QString& veikals, int id);
// The client of the customer's e-mail; 0 when there is none.
int PrestaShopKlients(db::Connection& c, const QString& epasts);

struct PrestaShopIestatijumi {
    int nodala = 0;
    double nokPvn = 21;
    QString veikals;
};
// Writes one paid order: the buyer made from the customer and the address when no client has the
// e-mail (`klients` 0), the header dated by the delivery date (the order's own date when the shop
// gives none), the rows and the import record, as one save, under the shop import's job lock (shared
// with a hold of it the caller's run has). core::Error when it cannot be written, DarbsAiznemts when
// another workstation takes the shop's orders in; then nothing of it stays.
int ImportetPrestaShopPasutijumu(db::Connection& c, const Lietotajs& l, int id,
                                 const PrestaShopXml& pasutijums, const PrestaShopXml& pircejs,
                                 const PrestaShopXml& adrese, int klients, const PrestaShopIestatijumi& iest);
