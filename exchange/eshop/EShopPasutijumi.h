#pragma once
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <vector>

struct Lietotajs;
namespace db {
class Connection;
}

// What one reading of the shop's order file did.
struct PasutijumuIznakums {
    int ierakstiti = 0; // baskets written as orders
    int atrasti = 0;    // baskets taken in before (the record, or the same client, number and date)
    int kludaini = 0;   // baskets the database refused: the file is read again by the next run
};

// Turns every basket of WWW_Pasutijumi.XML (`saturs`, as the shop wrote it) into an order from a
// buyer in department `nodala`, each in one save with its new client, lines and the import record of
// (`veikals`, the basket's id). Each basket starts from empty values. The file is read whole first: one
// that is cut, of another format or code page, or holds a basket without its number or date or a number
// or date that does not read throws core::Error naming `fails` and the line, and nothing is written, so
// the caller leaves the file where it is.
PasutijumuIznakums ImportetPasutijumus(db::Connection& c, const Lietotajs& l, const QByteArray& saturs,
                                       int nodala, double nokPvn, const QString& veikals,
                                       const std::function<void(const QString&)>& zinojums,
                                       const QString& fails = QStringLiteral("WWW_Pasutijumi.XML"));

// What the reading of the order file gives of each basket before anything is written (the same whole-file
// checks and refusals as ImportetPasutijumus): its number, date and lines' prices and quantities.
struct EShopGrozaSkats {
    QString id;
    QDate datums;
    QList<QPair<double, double>> rindas; // price, quantity
};
std::vector<EShopGrozaSkats> LasitPasutijumuFailu(const QByteArray& saturs, const QString& fails);

// The name the read file gets on the server: WWW_Pasutijumi_17_05_2024_14_03_09.XML.
QString ArhivaVards(const class QDateTime& t);
