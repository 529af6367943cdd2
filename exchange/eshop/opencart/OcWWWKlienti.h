#pragma once
// The shop's buyers made clients of the system: a client per buyer, recognised again by e-mail, and a
// structural unit per delivery address, recognised by its one-line address.
#include <QDate>
#include <QString>
#include <functional>

class OcSavienojums;
namespace db {
class Connection;
}

// The street, then a comma and each of city, country and postcode that is not empty; 60 characters.
QString SaliktAdresi(const QString& iela, const QString& pilseta, const QString& valsts, const QString& indekss);

struct OcWWWKlientuVide {
    db::Connection* zurnals = nullptr; // the operation log; none: not logged
    QString lietotajs;
    QDate sodien;
    std::function<void(const QString&)> statuss;
};

// Buyers of the orders waiting for import and, unless `tikaiPasutijumi`, every customer of the shop.
// New clients and units are written in one save; a failure writes none of them. Returns the clients added.
int IevietotWWWKlientu(db::Connection& c, OcSavienojums& s, bool tikaiPasutijumi, const OcWWWKlientuVide& v);
