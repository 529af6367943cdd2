#pragma once
// The shop's special-price table rebuilt from the system's prices: new and sale goods, the chosen
// department's special prices, the reduced price, and the clients' special prices for goods and for
// whole goods groups, each client by the shop customer group of its e-mail.
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

struct Lietotajs;

class OcSavienojums;
namespace db {
class Connection;
}
namespace ui {
struct IProgress;
}

struct OcSpecCenuIestatijumi {
    int nodala = 0;      // the order/price department ("Pasūt./cenu nodaļa")
    QDate sodien;
    QString firmasRegNr; // the own firm's registration number
    // Firms whose sale price 11 holds the old, higher price (empty unless set).
    QStringList vecasCenasRegNr;
    int paka = 1000;
};

struct OcSpecCenuSaites {
    std::function<void(const QString&)> statuss, zina;
};

// Every row is built before the shop is touched: a failing read leaves the shop's old rows. Then, in
// maintenance mode (off again on every way out), the table is emptied and the rows go in packages.
// The clients' shop groups (N_KLIENT.WEB_ID) are stored in one save once the rows are in the shop.
// Returns the number of rows written.
int SutitSpecCenasOc(db::Connection& c, const Lietotajs& l, OcSavienojums& s, const OcSpecCenuIestatijumi& i,
                     const OcSpecCenuSaites& saites, ui::IProgress& gaita);

// The shop customer group of the client: the group of the shop customer with the e-mail of the
// client's first structural unit; 1 when there is none (a client of an e-mail the shop does not know
// is told through `zina`).
int KlientaWWWGrupa(db::Connection& c, OcSavienojums& s, int klients, const std::function<void(const QString&)>& zina);
