#pragma once
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <array>

struct Lietotajs;
namespace db {
class Connection;
class DataSet;
} // namespace db

// The agents' commission rates on the four monthly fees of a client: service, maintenance, point of
// sale and other costs, in percent.
struct ApkalpesLikmes {
    double apkalpe = 0, uzturesana = 0, pos = 0, cits = 0;
};
// The first agent's rates and the second agent's, as the system settings keep them.
struct AgentuProcenti {
    ApkalpesLikmes pirmais, otrais;
};
AgentuProcenti LasitAgentuProcentus(db::Connection& c);
// The eight rates in the order of their columns: the first agent's four, then the second's.
std::array<double*, 8> AgentuLikmes(AgentuProcenti& p);
// The window's key below the registry root: its group filter, size and the fee goods lists.
QString ApkalpesProcentuAtslega();
// Stores the eight rates in a save of its own, so no other window's unsaved work goes with them.
// Throws db::Error when the database refuses; nothing is stored then.
void SaglabatAgentuProcentus(db::Connection& c, const Lietotajs& l, const AgentuProcenti& p);

// The firm's own fee goods whose sales show what a client was actually invoiced: those summed over
// the last month, those summed over the client's licence period, and those of the period sum that
// count over the last month only. A key may stand in more than one list.
struct ApkalpesPreces {
    QList<qint64> menesa{2814, 4868, 4879, 2388, 3998, 2617};
    QList<qint64> perioda{2502, 2696};
    QList<qint64> periodaMenesa{2388};
};
// The lists as kept in the settings, keys joined by commas; a value missing or holding no key keeps
// its default list.
ApkalpesPreces LasitApkalpesPreces();
void SaglabatApkalpesPreces(const ApkalpesPreces& p);
QString PrecuSaraksts(const QList<qint64>& atslegas);
QList<qint64> PrecuAtslegas(const QString& teksts);

// The name of a licence period code (0 month, 1 quarter, 2 half-year, 3 year; empty for any other)
// and its length in months (1 for any other).
QString LicencesPeriods(int kods);
int LicencesMenesi(int kods);

// Which clients the list holds: all but the default client, or those whose first or second agent
// is `agents`; and of those only the clients of the groups listed, when any are.
struct ApkalpesAtlase {
    bool visi = true;
    qint64 agents = 1;
    QList<qint64> grupas;
};
// Sets the client list's select on `ds` (columns ISN, KLIENTS, APKALPE, UZTURESANA, POS, CITS,
// LICPERIODS, ISKLAGENTS, ISAGENTS2; by name); the caller opens it.
void IestatitApkalpesSarakstu(db::DataSet& ds, const ApkalpesAtlase& a);

// What each client was invoiced for the fee goods up to the report date, both ends whole days: per
// client and item the sums over the last 1, 3, 6 and 12 months, read for all clients at once.
class ApkalpesRekini {
public:
    static ApkalpesRekini Lasit(db::Connection& c, const ApkalpesPreces& preces, const QDate& datums);
    // The fee goods of the month invoiced in the month before the report date.
    double menesi(qint64 klients) const;
    // The period goods over the client's period and the month-only goods over the last month.
    double perioda(qint64 klients, int licPeriods) const;

private:
    using Summas = std::array<double, 4>; // 1, 3, 6 and 12 months
    double summa(qint64 klients, const QList<qint64>& preces, int menesi) const;
    ApkalpesPreces m_preces;
    QHash<qint64, QHash<qint64, Summas>> m_summas;
};

// One row's computed values; a commission is 0 when it does not belong to the row.
struct ApkalpesRinda {
    double procenti1 = 0, procenti2 = 0, uzturPerioda = 0, izrakstMenesi = 0, izrakstPerioda = 0;
};
// The fees are the row's products (count x price); a commission belongs to the row when all clients
// are listed or the row's agent of that rank is the chosen one.
ApkalpesRinda AprekinatApkalpesRindu(double apkalpe, double uzturesana, double pos, double cits,
                                     int licPeriods, qint64 agents1, qint64 agents2, qint64 klients,
                                     const ApkalpesAtlase& a, const AgentuProcenti& p,
                                     const ApkalpesRekini& r);
