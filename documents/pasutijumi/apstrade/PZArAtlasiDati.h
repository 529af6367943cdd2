#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include <QDate>
#include <QString>
#include <functional>
#include <vector>

namespace db {
class Connection;
}

// One open line of a client's orders: approved and not yet unloaded (a negative remainder too).
struct PZAtlasesRinda {
    int isn = 0, isprece = 0;
    QDate datums;
    QString nrPavadz, prece, artikuls, artikuls2, artikuls3;
    double daudzums = 0; // approved less unloaded
    double apstiprinDaudz = 0, atkrDaudz = 0, cena = 0, nodoklis = 0;
    double atlikums = 0;    // current stock in the window's department
    double rindasSumma = 0; // remainder × price with VAT
};

// The client's open order lines by order number and goods name; `nrFiltrs` not empty: only that
// order number, exactly.
std::vector<PZAtlasesRinda> PZArAtlasiSaraksts(db::Connection& c, int klients, int nodala,
                                               const QString& nrFiltrs);

struct PZArAtlasiGalva {
    int klients = 0;
    int agents = 0; // the orders register's current order's agent
    QString numurs, serija;
    QDate datums;
};

// The chosen lines, in list order, onto one waybill of the number, series and date: a sales waybill
// for a buyer, else a receiving one. A waybill of that number, date, client, series and department
// found again gets the lines. Written as one unit with the order lines' unloaded quantities; a line
// without a remainder above 0 is left out with a note. The key of the waybill (0: none written);
// messages and notes go to `zinot`.
int VeidotPZArAtlasi(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                     const PZArAtlasiGalva& g, const std::vector<int>& rindas,
                     const std::function<void(const QString&)>& zinot);

// A typed price of an order line, committed at once; text that is not a number is refused with
// core::Error and nothing is stored.
void MainitRindasCenu(db::Connection& c, const Lietotajs& l, int rinda, const QString& teksts);

// Other goods sharing the line's first or second article, with their stock in the department.
struct LidzigaPrece {
    int isn = 0;
    QString teksts; // "%13s (%7d) Atl=%6.2f %30s" of the third article, key, stock and name
};
std::vector<LidzigaPrece> LidzigasPreces(db::Connection& c, int rinda, int nodala);
// Gives an order line other goods; committed at once. Both refused (TiesibuAtteikums) unless `l` may
// edit orders.
void MainitRindasPreci(db::Connection& c, const Lietotajs& l, int rinda, int prece);
// The chosen lines take the goods of the same second article with the given third one, where there
// is such goods; the number of lines changed.
int MainitPecTresaArtikula(db::Connection& c, const Lietotajs& l, const std::vector<int>& rindas,
                           const QString& artikuls3);
