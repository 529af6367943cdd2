#pragma once
#include "platform/db/Value.h"
#include <vector>
// The OpenCart shop's waiting orders taken straight from its database as buyers' orders: a header per
// department its option values route the lines to, the shop's shipping, commission and coupon as
// goods lines, the paid total as a prepayment, and the shop status moved on once the order is kept.
#include <QDate>
#include <QString>
#include <functional>

class OcSavienojums;
class TO_paspavTable;
struct Lietotajs;
namespace db {
class Connection;
}
namespace ui {
struct IProgress;
}

struct OcPasutijumuIestatijumi {
    int nodala = 0;                 // "Pasūt./cenu nodaļa :", when nothing else gives a department
    bool grupetPec7 = false;        // "Zovade grupēt pēc 7. artikula"
    bool transportsNoWeb = false;   // "Transporta izmaksas ņemt no E-veikala"
    bool veidotIzrakstu = false;    // "OC - No pasūtījuma veidot izrakstīšanu"
    double nokPvn = 21;             // the firm's default VAT rate, for a total without goods
    QDate sodien;
    QString veikals;                // the shop in the import record
};

struct OcPasutijumuSaites {
    std::function<void(const QString&)> zina;    // a line of the process list
    std::function<void(const QString&)> statuss; // the status bar
    std::function<void(const QString&)> pazinojums; // a message box
    std::function<void(const QString&)> kluda;   // the error row and box of an order that failed
};

struct OcPasutijumuIznakums {
    int ierakstiti = 0; // orders written
    int atrasti = 0;    // kept by an earlier run whose shop status was not set: only the status now
    int kludaini = 0;   // refused: nothing of them written, their shop status as it was
    int pabeigti = 0;   // shop orders given the shipped status
};

// One product row of a shop order as the shop's database gives it (product_id, order_product_id, quantity,
// price, option_value_id, model): its keys whole numbers, its quantity and price numbers within their
// bounds (a number or a text with a point), else core::Error naming the table and the order.
struct OcPasutijumaRinda {
    qint64 prece = 0, rinda = 0, opcija = 0;
    double daudzums = 0, cena = 0;
    QString modelis;
};
OcPasutijumaRinda OcLasitRindu(const std::vector<db::Value>& vertibas, qint64 pasutijums);

// Shop orders with the import status (N_ISI2.WWW_IMPORTSTATUSID, 0 counting as 1), buyers first made
// clients. Each order (its headers, lines, prepayment, waybill and import record) is one save; its shop
// status becomes 2 after the commit, so a run stopped in between is mended by the next one, which only
// sets the status. A failing order is reported and the next goes on. Then the completed pass.
OcPasutijumuIznakums SanemtPasutijumusOc(db::Connection& c, const Lietotajs& l, OcSavienojums& s,
                                        const OcPasutijumuIestatijumi& i, const OcPasutijumuSaites& saites,
                                        ui::IProgress& gaita);

// One of the order's totals (code "shipping" or "commission") as a goods line of the writer's header:
// the goods item of the article, else goods 1 with a note. Nothing when the order has no such total.
void PievienotPiegadesRindu(db::Connection& c, OcSavienojums& s, TO_paspavTable& w, qint64 pasutijums,
                            const QString& kods, const QString& artikuls, const OcPasutijumuIestatijumi& i);
// The order's coupon as a goods line of its code's goods item (a discount gives a negative price).
void PievienotKuponaRindu(db::Connection& c, OcSavienojums& s, TO_paspavTable& w, qint64 pasutijums);
