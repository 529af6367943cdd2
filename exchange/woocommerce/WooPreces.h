#pragma once
// The goods phase of the goods export: the goods the shop gets, and the bodies of its requests (a new
// draft product, the variation of a variable one, a batch of price updates).
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

struct Lietotajs;

namespace db {
class Connection;
}

struct WooPrecuAtlase {
    int veikals = 1;         // 1: references in ARTIKULS7 and categories in GRUPKOD, 2: ARTIKULS6 and KODS
    bool visiDati = true;    // every goods item; else only the prices of goods the shop has
    QList<int> nodalas;      // else: only goods in stock there (none: any)
    QList<int> piegadataji;  // none: any supplier
    QList<int> papildgrupas; // the third extra groups; none: any
    bool tikaiJaunas = false;
    QDateTime iepriekseja; // goods changed since (or never taken: no reference), when tikaiJaunas
};

struct WooPrece {
    int isn = 0;
    QString nosaukums, artikuls, atsauce, kategorija, komentars, webSale, field19, field23;
    double cena1 = 0, cena10 = 0;
    QDate saleLidz;
    bool jauna() const { return atsauce.isEmpty(); }
    // The shop's product id: the reference up to its colon.
    QString produkts() const;
};

// The goods of the selection, fetched whole, in the database's order. The goods go into the shop as the
// exchange's run: its right is asked before anything is sent.
std::vector<WooPrece> WooPreces(db::Connection& c, const Lietotajs& l, const WooPrecuAtlase& a);
// The ten pictures of a goods item (BILDE, BILDE2 … BILDE10); a null field as none.
std::array<std::optional<QByteArray>, 10> WooPrecesAtteli(db::Connection& c, int isn);
// The web text as one line without double quotes; with `utf8` its characters read as the bytes of
// UTF-8 text in code page 1257 (what a shop that stores UTF-8 sent back).
QString WooApraksts(const QString& komentars, bool utf8);

// A new draft product: `kategorija` must hold digits only, `atteli` the pictures' web addresses.
QByteArray WooJaunaPrece(const WooPrece& p, bool variacijas, const QStringList& atteli, const QDate& sodien,
                         bool utf8);
// One element of a batch update: its product id must hold digits only; `tarvik` adds the seller's
// meta data.
QJsonObject WooAtjaunojums(const WooPrece& p, bool tarvik, const QDate& sodien);
// {"update":[…]} of the elements.
QByteArray WooPaka(const QList<QJsonObject>& elementi);
// The only variation of a new variable product.
QByteArray WooVariacija(const WooPrece& p, const QDate& sodien);
// Keeps the shop's product reference of a goods item, in a save of its own.
void WooSaglabatAtsauci(db::Connection& c, const Lietotajs& l, int veikals, int isn, const QString& atsauce);
