#pragma once
#include "common/data/Lietotajs.h"
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

// What the order editor lists: order lines of a period for one supplier's goods (mode 0) or on
// orders to that supplier (mode 1), within a department group (empty: all) and, for the goods tab's
// department rows, the department list (empty: all). Fast mode skips the supplier total, the purchase
// price, the minimum and the stock.
struct VirselAtlase {
    QDate No, Lidz;
    int Piegadatajs = 0;
    int PiegadatajuRezims = 0;
    QString Grupa;
    std::vector<qint64> Nodalas;
    bool Atrais = false;
};

// The department list as stored ("3,12,"): whole keys only; anything else gives an empty list.
std::vector<qint64> VirselNodaluSaraksts(const QString& saraksts);

struct VirselPrece {
    int ISPRECE = 0;
    QString ARTIKULS, PRECE, MERVIENIBA;
    double NEWIEPCENA = 0, SKKASTE = 0, SKKASTELIELA = 0, SKPALETE = 0, MIN_PASUT = 0, PIEGSK = 0,
           NODOKLIS = 0;
    int ISDEPOZITATARA = 0;
    double DEPOZITATARADAUDZUMS = 0;
    // the header figures
    std::optional<double> SummaBezPVN, IepCena;
    double PasutitsKopa = 0, Korigetais = 0;
    std::optional<double> Iepakojumi;
};

// Boxes of a quantity: the quantity in small boxes and rounded to whole boxes (half to even); none
// without a box size.
struct VirselKastes {
    std::optional<double> Iepakojums, Korigejamais;
};
VirselKastes VirselKastesNo(double daudzums, double skKaste);

// The goods with lines in the period, by name, each with its header figures.
std::vector<VirselPrece> VirselPreces(db::Connection& c, const VirselAtlase& a);
void VirselPrecesSkaitli(db::Connection& c, const VirselAtlase& a, VirselPrece& p);

// One order line of the goods tab (one department's line of the current goods) or of the departments
// tab (one goods line of the current department).
struct VirselRinda {
    int ISN = 0, ISPASPAV = 0, ISNODALA = 0, ISPRECE = 0;
    int KARTIBA = 0;
    QString NODALA, ARTIKULS, PRECE;
    double DAUDZUMS = 0, APSTIPRIN_DAUDZ = 0, MIN_PASUT = 0, SKKASTE = 0;
    std::optional<double> Minimums, Atlikums;
    VirselKastes Kastes;
};

// The goods tab: the current goods' lines (web orders left out) by department order.
std::vector<VirselRinda> VirselNodalasRindas(db::Connection& c, const VirselAtlase& a, const VirselPrece& p);
struct VirselNodala {
    int ISNODALA = 0, KARTIBA = 0;
    QString NODALA;
};
// The departments tab: departments with lines in the period, and one department's lines of orders to
// suppliers.
std::vector<VirselNodala> VirselNodalas(db::Connection& c, const VirselAtlase& a);
std::vector<VirselRinda> VirselNodalasPreces(db::Connection& c, const VirselAtlase& a, int nodala);

// Saves a goods-tab row, committed at once. A row without a line gets one in the newest order to the
// chosen supplier of its department dated in the period; false when there is none (nothing is written).
// These writes are refused (TiesibuAtteikums) unless `l` may edit orders (the box count: goods).
bool VirselSaglabatRindu(db::Connection& c, const Lietotajs& l, const VirselAtlase& a, const VirselPrece& p,
                         const VirselRinda& r, double apstiprinats);
// Saves a departments-tab row's quantities, committed at once.
void VirselSaglabatDaudzumus(db::Connection& c, const Lietotajs& l, int rinda, double daudzums,
                             double apstiprinats);
// Zeroes the approved quantity of the rows, and of the goods' deposit packaging on the same orders in
// proportion; one unit.
void VirselDzestApstiprinato(db::Connection& c, const Lietotajs& l, const std::vector<VirselRinda>& rindas,
                             const VirselPrece* prece);

// Stores the goods' pieces in a small box.
void VirselSaglabatKasti(db::Connection& c, const Lietotajs& l, int prece, double skKaste);
// Client groups and a group's suppliers as (key, name), by name then key.
std::vector<std::pair<int, QString>> VirselKlientuGrupas(db::Connection& c);
std::vector<std::pair<int, QString>> VirselPiegadataji(db::Connection& c, int grupa);
