#pragma once
#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <functional>

struct Lietotajs;
namespace db {
class Connection;
}
namespace ui {
struct IProgress;
}

// A buyer as a WooCommerce order gives it: the client to create when no client has the e-mail.
struct WooPircejs {
    QString epasts, gnos, adrese, adrese2, pilseta, pastIndekss, telefons, regNr, pvnKods, konts,
        sanemPersona;
    bool uznemums = false; // the invoice goes to another company than the goods: the payer columns
    QString maksatajs, maksatAdrese, maksatAdrese2, maksatRegNr, maksatPvnKods, maksatKonts, banka;
};
// The buyer of one order (billing, shipping and the shop's company meta data).
WooPircejs WooPircejsNoPasutijuma(const QJsonObject& pasutijums);
// "Brīvības iela 1, Rīga, LV-1010": the city and the postcode added unless the street holds them.
QString WooAdrese(const QString& iela, const QString& pilseta, const QString& indekss);
// The client of that e-mail, created when there is none; in the caller's save.
int WooKlients(db::Connection& c, const Lietotajs& l, const WooPircejs& p);

// One order as the shop's answer gives it, its numbers checked: a quantity, sum or unit price outside its
// kind's bound, or a number that does not read, throws core::Error naming the call and the order.
struct WooPasutijums {
    QString numurs, apmaksa, komentars;
    QDate datums;
    WooPircejs pircejs;
    struct Rinda {
        QString atsauce, sku, nosaukums; // the shop's product:variation, its sku, its name
        double daudzums = 0, cena = 0;   // the price with VAT per unit
    };
    struct Piegade {
        QString metode;
        double cena = 0;
    };
    QList<Rinda> rindas;
    QList<Piegade> piegades; // none when the order's shipping total is 0
};
WooPasutijums WooLasitPasutijumu(const QJsonObject& pasutijums);

struct WooPasutijumuIestatijumi {
    int veikals = 1;    // 1: goods matched by ARTIKULS7, 2: by ARTIKULS6
    int nodala = 0;     // the department orders are received into
    double nokPvn = 21; // the VAT rate of goods the writer makes for a line
    QString veikalaId;  // the shop in the import record (its address)
};

struct WooJaunsPasutijums {
    int isPaspav = 0;
    QString numurs, epasts;
};

struct WooPasutijumuIznakums {
    int ierakstiti = 0, atrasti = 0, kludaini = 0;
    QList<WooJaunsPasutijums> jauni; // committed, in order
};

// Writes each order of one page that is not in yet (the import record, or a web order of that
// number) as an order from a buyer: buyer, header, lines, shipping lines and the import record in one
// save. An order that fails is reported through `zinojums` and the next goes on. A stop asked through
// `gaita` ends the page between two orders, each written whole.
WooPasutijumuIznakums ImportetWooPasutijumus(db::Connection& c, const Lietotajs& l,
                                             const QJsonArray& pasutijumi,
                                             const WooPasutijumuIestatijumi& iest,
                                             const std::function<void(const QString&)>& zinojums,
                                             ui::IProgress& gaita);
