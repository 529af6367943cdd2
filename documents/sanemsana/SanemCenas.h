#pragma once
#include "common/data/RakstitajuTiesibas.h"
#include "platform/db/Connection.h"
#include <QDate>
#include <QList>
#include <QString>
#include <functional>

class TMainFormDati;

struct FirmasIestatijumi;
struct Lietotajs;

// Prices a received line carries into the goods catalogue: the repricing act of the stock already
// held, the sale price (catalogue or department special price), the goods' supplier and the purchase
// price copied into a price number. Questions come as callbacks; nothing here commits except the act
// writer, which keeps each act line by itself.

// An answer of the shared repricing question window.
enum class ParcenAtbilde {
    Nav,
    Parcenot,
    ParcenotVisas,
    NeparcenotNevienu,
    ParcenotTikaiSanem,
    ParcenotTikaiNodCenu,
    ParrekinatKlasif
};
struct ParcenJautajumi {
    // the answer still in force from an earlier showing
    std::function<ParcenAtbilde()> speka;
    // shows the window with its two labels and gives the answer
    std::function<ParcenAtbilde(const QString& teksts1, const QString& teksts2)> jautat;
    // the act kind text chosen in the window
    std::function<QString()> veids;
};
struct ParcenDati {
    int prece = 0;
    int nodala = 0; // the waybill's department
    QDate sanem;
    double pardCena = 0;
    QString lietotajaNodalas; // "3,5,12"; shorter than two characters: all departments
};
// When automatic repricing is on: for each department (not 3D places, not excluded from repricing, the
// user's own when listed) whose old price differs from the new by a cent or more, asks and adds a line
// to that day's act of the department and kind. Returns the number of act lines written.
int SanemsanasParcenosana(TMainFormDati& sesija, db::Connection& c, const Lietotajs& l,
                          const FirmasIestatijumi& f, const ParcenDati& d, const ParcenJautajumi& j);

struct CenuMainasDati {
    int prece = 0;
    int klients = 0;
    int nodala = 0;
    QDate sanem;
    QString nrPavadz;
    double iepCenaArPvn = 0;
    double piecenojums = 0;
    double pardCena = 0;
    // the receiving line save this is part of: a new line or a change of one, whose right it asks
    Darbiba rinda = Darbiba::Jauns;
};
struct CenuMainasIestatijumi {
    bool pardCenaBloketa = false; // the user may not change sale prices on receipt
    bool nodalasCenas = false;    // sale prices are department special prices
    bool bezJautajuma = false;    // change prices and supplier without asking
    bool nemainitAkcijas = false; // leave prices of goods on promotion alone
    QString aizliegtas;           // the user's forbidden price numbers ("|1||5|")
};
struct CenuMainasJautajumi {
    std::function<bool(const QString& teksts)> jautat; // a Yes/No question, translated already
    // the price numbers offered (never empty); the chosen one, 0 for none
    std::function<int(const QList<int>& numuri)> izveleties;
};
// Asks the receiving right of the line save first (TiesibuAtteikums). Returns true when a sale price
// was written (the line is then marked for shelf labels).
bool UpdateKlasifCenuKlientu(TMainFormDati& sesija, db::Connection& c, const Lietotajs& l,
                             const CenuMainasDati& d, const CenuMainasIestatijumi& ie,
                             const CenuMainasJautajumi& j);
