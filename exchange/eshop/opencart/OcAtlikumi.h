#pragma once
// The stock of the chosen departments written straight into an OpenCart shop's database: the total
// into each product and its option values, then (with a stock option named) one value of that option
// per department in every product.
#include <QList>
#include <QString>
#include <functional>

class OcSavienojums;
namespace db {
class Connection;
}
struct Lietotajs;
namespace ui {
struct IProgress;
}

struct OcAtlikumuIestatijumi {
    QList<int> nodalas;        // the stock departments
    bool lautAr0 = false;      // "Ļaut pasūtīt arī ar 0 atlikumu": option values do not subtract
    bool visasPreces = false;  // "Sūtīt visas prec.- Atlik.1 un vairāk"
    bool grupetPec7 = false;   // "Zovade grupēt pēc 7. artikula"
    QString atlikumaOpcija;    // the shop option_id of the departments; empty: no stock by department
};

struct OcAtlikumuSaites {
    std::function<void(const QString&)> zina;    // a line of the process list
    std::function<void(const QString&)> statuss; // the status bar
    std::function<void(const QString&)> kluda;   // a reported error the run passes over
};

// Both passes, in the shop's maintenance mode, which is switched off on every way out. The shared
// database is read in one read-only transaction before the shop is touched. A stock option that is
// not a whole number is refused before any statement (core::Error). `gaita` may cancel.
// Refused (TiesibuAtteikums) before anything is sent for a user without the shop exchange's right.
void SutitAtlikumusOc(db::Connection& c, const Lietotajs& l, OcSavienojums& s, const OcAtlikumuIestatijumi& i,
                      const OcAtlikumuSaites& saites, ui::IProgress& gaita);
