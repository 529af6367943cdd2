#pragma once
// The shop's buyers made clients of the system: a client per buyer, recognised again by e-mail, and a
// structural unit per delivery address, recognised by its one-line address.
#include "common/data/Lietotajs.h"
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
    Lietotajs lietotajs;               // asked the shop exchange's right; its name on the log rows
    QDate sodien;
    std::function<void(const QString&)> statuss;
};

// Buyers of the orders waiting for import and, unless `tikaiPasutijumi`, every customer of the shop.
// New clients and units are written in one save; a failure writes none of them. Returns the clients added.
int IevietotWWWKlientu(db::Connection& c, OcSavienojums& s, bool tikaiPasutijumi, const OcWWWKlientuVide& v);

// The client of an order by its e-mail (compared as given) and its composed delivery address: the unit
// of that e-mail and address, else the first unit of the e-mail, else a client of that e-mail as its
// subscription address (unit and department then 0); 0 when none.
struct OcPasutitajs {
    int klients = 0, vieniba = 0, nodala = 0;
};
OcPasutitajs AtrastKlientuPecEpasta(db::Connection& c, const QString& epasts, const QString& adrese);
