#pragma once
#include "common/data/Lietotajs.h"
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace db {
class Connection;
}

// What the assortment ordering list shows: a department's assortment goods of one supplier,
// narrowed by goods groups, categories and actual delivery kinds, with the figures of the period.
struct SortimVirselAtlase {
    int Nodala = 0, Klients = 0;
    QString IeksLogisti;                    // the internal logistics providers' keys, each between "|"
    std::vector<int> PrGrupas, Kategorijas; // empty: no condition
    QStringList FaktPiegVeidi;              // empty: no condition; values go in bound
    QString Kartiba;                        // the stored sort; only one of the window's own is used
    QDate No, Lidz;                         // the calculation period, both days whole
    int Apalosana = 0;                      // 0 minimal order, 1 box, 2 pallet
};

struct SortimVirselRinda {
    int ISN = 0, SORTIM_PAS_PROGN = 0, ISDEPOZITATARA = 0, ISPRKLIENT = 0, ISPRLOGISTIKA = 0;
    QString EAN, PREC_NOS, PR_GRUPA, AKCIJAS_VEIDS_1, AKCIJAS_VEIDS_2, FAKT_PIEG_VEIDS, SORTIM_KOMENT;
    double NEWIEPCENA = 0, SKKASTE = 0, SKPALETE = 0, MIN_PASUT = 0, MAX_PASUT = 0, PIEGSK = 0,
           DEPOZITATARADAUDZUMS = 0, ATLIKUMS = 0;
    bool GABALPRECE = false;
    // figures of the period
    double Realizets = 0, RealizNocenots = 0, PedPasut = 0, ShMinimums = 0, ShMaksimums = 0, Daudzums = 0,
           Piegadatais = 0;
    QDate PedDatums;
    QString ShAkcijasVeids1;
};

// The sort columns the list accepts from the registry; anything else gives the default.
QString VirselKartiba(const QString& glabata);

// The list with every row's figures and suggested quantity.
std::vector<SortimVirselRinda> VirselSaraksts(db::Connection& c, const SortimVirselAtlase& a);

// The suggested quantity from the row's sales, stock and ordering limits. A period under seven days
// forecasts nothing.
double VirselIeteikums(const SortimVirselRinda& r, const QDate& no, const QDate& lidz, int apalosana);

// The approved quantities of the list by goods key; "Rindu sk.:" counts the entries.
class VirselDaudzumi {
public:
    // 1 sets (adding the goods), 2 reads (0 when absent), 3 adds only an absent goods and returns the
    // quantity when it added it, else 0.
    double Atmina(int prece, int rezims, double daudzums = 0);
    void Notirit() { m_d.clear(); }
    int Skaits() const { return int(m_d.size()); }

private:
    QHash<int, double> m_d;
};

// Why an approved quantity cannot be taken for the row (empty when it can); 0 or less is always
// taken.
QString VirselDaudzumaKluda(const SortimVirselRinda& r, double q);

// The quantity box's entries for a row: with `solis` (the register's "Daudzumu dot ar Minimālā
// pasūtījuma soli") and a minimal order, "0.000" and its multiples (up to the maximum, at most 500;
// 50 without one), else the approved quantity alone. `izveleta` gets the entry of the approved one.
QStringList VirselDaudzumuIzvele(const SortimVirselRinda& r, double apstiprinats, bool solis, int& izveleta);

struct VirselPasutijums {
    int Nodala = 0, Klients = 0;
    QDate Datums, Termins;
    QString GrafiksISN, PiegadVeids, PasutLaiks, Serija, IeksLogisti;
    QDate NakPasutDatums;
    QDateTime Tagad;
};
struct VirselRezultats {
    QString kluda; // the refusal; empty when written
    int isn = 0, rindas = 0;
    QString numurs;
    QDate PiegadeVeikala;
};
// The order to the supplier from the approved quantities, with a deposit line after each goods item
// that has its deposit package; header, lines and deposit lines are one unit under the first order
// number from `tekPZNr` on that no order carries (moved past it when written). Refused before any
// write: an order of the schedule row already there, a current row `tekosa` of another supplier, a
// passed deadline, a locked date.
VirselRezultats VirselVeidotPasutijumu(db::Connection& c, const Lietotajs& l, const VirselPasutijums& p,
                                       const std::vector<SortimVirselRinda>& rindas, int tekosa,
                                       VirselDaudzumi& daudzumi, int& tekPZNr);
