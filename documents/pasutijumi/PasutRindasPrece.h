#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

namespace db {
class Connection;
}

// The goods item an article stands for: any of the first six articles by the text's first 25
// characters, the seventh by its first 50, letter case ignored; 0 when none.
int PasutPreceParArtikulu(db::Connection& c, const QString& teksts);

// What loading a goods item onto a line of the order gives the line and the panel.
struct PasutPrecesIelade {
    bool ir = false;
    QString artikuls, nosaukums;
    int pvnReverss = 0;
    double nodoklis = 0;
    std::optional<double> atlaide; // buyer orders: the discount the price lookup leaves
    QStringList cenas;             // the price list's entries
    int izveleta = -1;             // the entry selected
    bool specCena = false;
    double cena = 0; // the proposed price of buyer orders and transfers; 0 otherwise
    std::optional<int> sertifikats;
    QStringList daudzumi; // the quantity steps, when the option gives them
    double minPasut = 0, maxPasut = 0;
};

// The line's values and the window's switches the loading reads.
struct PasutPrecesVide {
    double cena = 0, atlaide = 0, nodoklis = 0; // the line as it is now
    bool cenaBezPvn = false;                    // "Cena ir bez PVN"
    bool bezPvnArPvnCenu = false; // "Pie [X] Cena ir bez PVN no saraksta izvēlēties cenu ar PVN"
    bool neraditIepCenu = false;  // purchase prices hidden from the user
    bool jaunaIepCena = false;    // "Piegādātātāja pasūtījumam dot "jauno iepirkuma cenu""
    bool daudzumaSolis = false;   // "Daudzumu dot ar Minimālā pasūtījuma soli"
    bool sertifFifo = false, sertifAtlikums = false;
};

// Loads the goods item onto a line of the order by the order's kind: VAT rate with the client's
// exemption, the price list and the proposed price (buyer order: the client's price; transfer: the
// receiving department's; supplier order or return: the purchase history), the certificate and the
// quantity steps. The price is the one the goods card of `l` and `f` gives.
PasutPrecesIelade PasutIeladetRindasPreci(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                                          int pasutijums, int prece, const PasutPrecesVide& v);

// The supplier's past purchase prices of the goods, newest first, then the new purchase price; the
// entry to select (the oldest equal to the line's price, or the new purchase price by the option),
// or the line's price added at the end and entry 0.
std::pair<QStringList, int> PasutPiegadatajaCenas(db::Connection& c, int prece, int klients, double cenaArPvn,
                                                  double nodoklis, bool jaunaIepCena);

// The quantity list in steps of the minimum order quantity ("0.000"); a maximum of 0 or below is
// none (at most 50 steps), a positive one ends the list (at most 500 steps).
QStringList PasutDaudzumuSoli(double minPasut, double maxPasut);

// The certificate of a line chosen by stock: the goods' certificates in the department, highest key
// first, walked until one holds the oldest part of the stock. Unset when there is none above 0.
std::optional<int> PasutIzveletiesSertifikatu(db::Connection& c, int prece, int nodala,
                                              const QString& nelegaliz, const QDate& datums, bool arAtlikumu);

// The markup of a price over the average purchase price, in percent; unset when that price is 0.
// A price text that is no number counts as 0.
std::optional<double> PasutPiecenojums(double iepCena, const QString& cenasTeksts, bool bezPvn,
                                       double defPvn);
// The price a typed markup gives, rounded to `zimes` decimals in its shortest form; unset when a
// field is no number.
std::optional<QString> PasutCenaNoPiecenojuma(const QString& iepCena, const QString& piecenojums, bool bezPvn,
                                              double defPvn, int zimes);
