#pragma once
#include "platform/db/Value.h"
#include <QColor>
#include <QDate>
#include <QString>
#include <array>
#include <functional>
#include <optional>

class TMainFormDati;

namespace db {
class Connection;
}

// ---- colours of the order list and the lines

// The six order colours of the settings and whether each is used.
struct PasutijumuKrasas {
    std::array<QColor, 6> krasa;
    std::array<bool, 6> lietot{};
    // From the settings the data module loaded at start.
    static PasutijumuKrasas NoIestatijumiem(const TMainFormDati& d);
};

// A structural unit's ordering weekdays (Monday first); nullopt when there is no such unit.
using StruktVienibasDienas = std::function<std::optional<std::array<bool, 7>>(int isKlStrv)>;
StruktVienibasDienas StruktVienibuDienasNoDb(db::Connection& c);

// The text colour of an order, or none for the default drawing. The unit's days are read only when
// colour 2 can apply.
std::optional<QColor> PasutijumaKrasa(const PasutijumuKrasas& k, const db::Value& atkrFlag, int ftpStatuss,
                                      int isKlStrv, const QDate& datums, const StruktVienibasDienas& dienas);
// The text colour of a line: shipped lines green when complete (within 0.001) and red otherwise; a not
// yet shipped reverse-VAT line of a reverse-VAT order in colour 6.
std::optional<QColor> PasutijumaRindasKrasa(const PasutijumuKrasas& k, const QString& galvasReverss,
                                            int rindasReverss, double atkrDaudz, double apstiprDaudz);

// ---- template invoice values

// One term of the split-payment schedule: term, sum (0 when not a number), percent (none when empty
// or not a number), comment up to its first line feed.
struct SablonaTermins {
    QString termins;
    double summa = 0;
    std::optional<double> procenti;
    QString komentars;
};
// Up to three terms; the fields are counted over the whole remaining text, as the print reads them.
std::array<SablonaTermins, 3> SablonaTermini(const QString& apmnottermini);

// Purchase values of a template line: price and sum at the last purchase price, gross profit and the
// markup percent (none when the purchase sum is 0).
struct SablonaIepirkums {
    double IepCena = 0, IepSumma = 0, BrutoPelna = 0;
    std::optional<double> UzcenojProc;
};
SablonaIepirkums SablonaIepirkumaVertibas(double iepCena, double daudzums, double sumBezPvnArAtl);

// ---- per-user options of the register

// The values kept under Software\Tolvern\Kalnavo\PasutijumiOrder.
struct PasutijumiIestatijumi {
    QString Kartiba, KartibaO_PRECE;
    int TekPZNr = 0;
    int LastIsNodala = 1, LastIsAgents = 1, LastIsMasina = 1;
    bool RaditAlikumu = false, RaditIepCenu = false, RaditRezervets = false;
    bool DrukatParadaApstiprin = false, PieskirtIepCenu = false, ENTER_Saglabat = false,
         NewRecordArNosaukumu = false, VisamDaudzumsIrKastes = false, KontroletNeatkrauto = false,
         StatusLogs = false, DodJaunoIepCenu = false, FlagBezPVN = false, KasesParrekins = false,
         PieXCenairbezPVN = false, DaudzumsMinPasutSolis = false;
    QString DarijumaVeids, Serija;
    // the window's size; none: the designed size
    std::optional<int> Height, Width;
};
// Missing or mistyped values keep their defaults; a key that cannot be opened leaves them all.
PasutijumiIestatijumi LasitPasutijumiIestatijumus();
void SaglabatPasutijumiIestatijumus(const PasutijumiIestatijumi& i);
// The twelve "Parametri" options in menu order: registry name (empty: the system-wide one) and its flag.
struct PasutijumuOpcija {
    const char* vards;
    const char* teksts;
    bool PasutijumiIestatijumi::*karodzins;
};
const std::array<PasutijumuOpcija, 12>& PasutijumuOpcijas();

// Sale-price decimals from the goods window's stored display mask ("0.000" gives 2): 3 when the key
// is missing; capped at 6 characters after the point before subtracting 1.
int PasutijumuCenuZimes(const QString& maska, bool atslegaIr);
int LasitPasutijumuCenuZimes();
