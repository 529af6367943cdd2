#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

struct Lietotajs;
namespace db {
class Connection;
}

// What one reading of the shop's order file did.
struct PasutijumuIznakums {
    int ierakstiti = 0; // baskets written as orders
    int atrasti = 0;    // baskets taken in before (the record, or the same client, number and date)
    int izlaisti = 0;   // malformed baskets, or ones whose date or numbers do not read: reported, passed over
    int kludaini = 0;   // baskets the database refused: the file is read again by the next run
};

// Turns every basket of WWW_Pasutijumi.XML (`saturs`, as the shop wrote it) into an order from a
// buyer in department `nodala`, each in one save with its new client, lines and the import record of
// (`veikals`, the basket's id). Each basket starts from empty values; a bad one is reported through
// `zinojums` and passed over, the others go on.
PasutijumuIznakums ImportetPasutijumus(db::Connection& c, const Lietotajs& l, const QByteArray& saturs,
                                       int nodala, double nokPvn, const QString& veikals,
                                       const std::function<void(const QString&)>& zinojums);

// The name the read file gets on the server: WWW_Pasutijumi_17_05_2024_14_03_09.XML.
QString ArhivaVards(const class QDateTime& t);
