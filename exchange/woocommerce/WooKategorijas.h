#pragma once
// The category phase of the goods export: each goods group that may be shown on the web as a
// WooCommerce product category, its id kept in the shop's column of the group.
#include <QByteArray>
#include <QString>
#include <vector>

struct Lietotajs;

namespace db {
class Connection;
}

// One group as the phase sends it; `kods` and `vecakaKods` are this shop's category ids of the group
// and of its parent (empty when not yet in the shop).
struct WooGrupa {
    int isn = 0;
    QString kods, vecakaKods, nosaukums, seo;
    bool jauna() const { return kods.isEmpty(); }
    // An id read from our columns goes into an address or a bare number only as digits: a group with
    // another text in its or its parent's id is not sent.
    bool derigs() const;
    // "products/categories" for a new group, else "products/categories/57".
    QString cels() const;
    // {"name":…} for a new group; an existing one adds its slug and, when the parent has an id, the parent.
    QByteArray kermenis() const;
};

// The shop's column of the group's category id: GRUPKOD for the first shop, KODS for the second.
QString WooGrupasKolonna(int veikals);
// The groups that may go to the web (not flagged, key above 10), parents' keys first, fetched whole.
// The goods send's first read: the exchange's right is asked before anything is sent.
std::vector<WooGrupa> WooGrupas(db::Connection& c, const Lietotajs& l, int veikals);
// The web text, or the name when there is none, transliterated, blanks as "-", no double quotes.
QString WooSlug(const QString& seo, const QString& nosaukums);
// Keeps the category id of a group in the shop's column, in a save of its own.
void WooSaglabatKategoriju(db::Connection& c, const Lietotajs& l, int veikals, int isn, const QString& id);
