#pragma once
#include "common/aprekini/VidSvGajiens.h"
#include "common/atlase/AtlasesNosacijumi.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <memory>

struct Lietotajs;
namespace db {
class Connection;
}
namespace ui {
struct IProgress;
}

// What one cost-price run does: the period, for each document kind 0 leave, 1 only lines without a
// cost, 2 every line again, the price options, the selection and the user the log rows name.
struct IepCenSadParametri {
    QDate no, lidz;
    int parvietosana = 0, izrakstisana = 0, atgriesana = 0, atlikumi = 0;
    bool pedejaCena = false; // the newest non-zero purchase price instead of the cost method
    bool pardCena1 = false;  // the first sale price without VAT (FIFO)
    bool bezPakalpojumiem = false;
    bool imei = false; // a single serial-numbered unit from its own receipt
    TAtlasesRezultati atlase;
    QString lietotajs;
};

// A goods item, department and day: the key of the balance list and of the day quantities.
struct PrecesDiena {
    int prece = 0, nodala = 0;
    QDate datums;
    friend bool operator==(const PrecesDiena&, const PrecesDiena&) = default;
    friend size_t qHash(const PrecesDiena& k, size_t seed = 0) {
        return qHashMulti(seed, k.prece, k.nodala, k.datums.toJulianDay());
    }
};

// The balances and day quantities a FIFO run reads once for the whole period, so that its steps
// look them up per line in memory.
struct IepCenSadSaraksti {
    bool irAtlikumi = false;
    QHash<PrecesDiena, double> atlikumi;            // ATLSARPASIZM
    QHash<PrecesDiena, double> dienasDaudzumi;      // transfers out and positive sales lines
    QHash<PrecesDiena, double> dienasDaudzAtlikumi; // stock-taking lines
};

// The run's shared state: the workers and lookups read the connection, the parameters, the lists a
// FIFO run prepared, and report to `progress` (a step line, then rows;
// a stop asked for between lines ends the worker with core::Cancelled, the saved batches kept).
// The lines a run gave a cost, and of them those left at 0 (no inflow to price them from), so the
// clerk hears what the run did.
struct IepCenSadSkaits {
    qint64 rindas = 0, bezCenas = 0;
    // the goods whose buyers' returns still got another cost when the run's bound of passes was
    // reached: some of their lines keep the cost they had until a run again
    QList<int> nenoturetas;
    // The cost a line gets: the price found, else the one it had (a run that finds no price takes
    // nothing away); a line without a price found is counted.
    double pieskirta(double atrasta, double bija) {
        ++rindas;
        if (atrasta != 0) return atrasta;
        ++bezCenas;
        return bija;
    }
};

struct IepCenSadVide {
    db::Connection& c;
    const IepCenSadParametri& p;
    ui::IProgress& progress;
    IepCenSadSaraksti saraksti;
    IepCenSadSkaits skaits;
    // the lines of the kinds priced everything again, not yet written by the run: read as without a
    // cost, and each written over in its own batch
    VidSvNulles nulles;
    // the goods whose buyers' returns this pass gave another cost: the lines issuing them that came
    // before the returns in the run were priced on the old one
    QSet<int> mainitasAtgriesanas;
    // a pass again over those goods: the run's log rows are written once
    bool atkartojums = false;
    // who runs it: each step asks the cost prices' right of this user (none set: a user of no rights)
    const Lietotajs* lietotajs = nullptr;
    const Lietotajs& lietotajaDati() const;
};

// Lookups. Balance at the close of a day: the run's list, else the stock procedure, with the day's
// turnover added back when an approved stock-taking act of that day lists the goods.
double AtlikumsUzDatumu(const IepCenSadVide& v, int prece, int nodala, const QDate& datums);
double DienasDaudzums(const QHash<PrecesDiena, double>& saraksts, int prece, const QDate& datums, int nodala);
double IepCenaPecIMEI(db::Connection& c, int prece, int sertifikats);
// The cost of goods a buyer gives back on a sales waybill: the earliest earlier sale of the goods to
// the client at that unit price (within 0.01), else the newest priced stock-taking line before the day.
// `nulles`: sales lines whose stored cost counts as none (a run about to price them again).
double PircejaAtgriezIepCena(db::Connection& c, int prece, int klients, double cena, const QDate& datums,
                             const QSet<qint64>* nulles = nullptr);

// The first day after `datums` on which the goods' average or last purchase price in the department may
// change: a receipt, a priced transfer in or a priced buyer's return; far in the future without one.
// `nulles`: transfer lines whose stored price counts as none.
QDate NakamaVidejasIzmaina(db::Connection& c, int prece, int nodala, const QDate& datums,
                           const QSet<qint64>* nulles = nullptr);

// The FIFO run's lists for the period (the balance list only without goods or group conditions and
// without the price options, the day quantities only without the price options).
void SagatavotSarakstus(IepCenSadVide& v);

// The steps. Each writes one operation-log row, then the costs in saved batches.
void AprekinatParvietosanuFifo(IepCenSadVide& v);
void AprekinatIzrakstisanuFifo(IepCenSadVide& v);
void AtlikumiFIFO(IepCenSadVide& v);
void AprekinatParvietosanuVideji(IepCenSadVide& v);
void AprekinatIzrakstisanuVideji(IepCenSadVide& v);
void AprekinatParvietosanuIzrakstisanuVideji(IepCenSadVide& v);
void AtlikumiVidejie(IepCenSadVide& v);
// The average run's lines of the kinds priced everything again, into `v.nulles`: nothing is written
// until each line gets its new cost.
void DzestPasizmaksas(IepCenSadVide& v);
void AprekinatAtgriesanu(IepCenSadVide& v);

// The two runs: every step of the parameters in order. Each marks its start with its job lock, so a run
// killed or stopped half-way is named to every workstation (NepabeigtieDarbi) until a run reaches its end.
// A user whose cost prices' right lacks the edit letter is refused before anything is written.
IepCenSadSkaits PieskirtFIFO(db::Connection& c, const Lietotajs& l, const IepCenSadParametri& p,
                             ui::IProgress& progress);
IepCenSadSkaits PieskirtVidejo(db::Connection& c, const Lietotajs& l, const IepCenSadParametri& p,
                               ui::IProgress& progress);
// What the clerk is told of the goods a run left moving (IepCenSadSkaits::nenoturetas), naming each;
// nothing when none was left.
QString NenoturetoPrecuTeksts(db::Connection& c, const QList<int>& preces);
