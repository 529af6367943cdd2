#pragma once
#include "common/atlase/AtlasesNosacijumi.h"
#include <QString>
#include <QStringList>
#include <optional>
#include <set>
#include <vector>

struct Lietotajs;
enum class RakstitajaVeids;
enum class Darbiba;
namespace db {
class Connection;
}

// The keys of a comma list that are whole numbers ("7,3," → 7, 3); anything else is skipped.
std::set<qint64> IzvelesAtslegas(const QString& saraksts);

// Departments the department picker offers: no 3D places, by name; only the user's own ones
// when the user has a department list (unless the user may pick from all).
std::vector<AtlasesRinda> NodaluIzvelesRindas(db::Connection& c, const QString& lietotajaNodalas,
                                              bool pecKlasifVisasNod);
// Agents the agent picker offers (the agent of key 1 is not).
std::vector<AtlasesRinda> AgentuIzvelesRindas(db::Connection& c);

// A barred-group list ("|12||40|") with the group added at the end or its element removed.
QString AizliegtoGrupuSaraksts(const QString& saraksts, qint64 grupa, bool aizliegta);
bool AizliegtoGrupuSarakstsSatur(const QString& saraksts, qint64 grupa);

struct LietotajaAizliegums {
    qint64 isn = 0;
    QString vards; // plain login name
    bool aizliegta = false;
};
// Every user, with whether the group is barred for him.
std::vector<LietotajaAizliegums> GrupasLietotaji(db::Connection& c, qint64 grupa);
// Bars the group for exactly the users given by key; writes only the users whose list changes,
// all or none, in the shared transaction without committing it. Returns the number written.
int SaglabatGrupasLietotajus(db::Connection& c, const Lietotajs& l, qint64 grupa,
                             const std::set<qint64>& aizliegtiem);

// The certificate key of each non-empty line (the first row of that number), adding the numbers
// not known yet once `l`'s right `veids`/`d` lets it: the right of the document whose lines the numbers
// are for (refused, none of the lines' rows is kept); in the shared transaction, not committed.
std::vector<qint64> SertifikatuAtslegas(db::Connection& c, const Lietotajs& l, RakstitajaVeids veids,
                                        Darbiba d, const QStringList& rindas);

// The document kinds of the waybill picker, by index: 0 receiving, 1 transfers, 2 returns,
// 3 orders, 4 sales waybills.
struct PzVeids {
    QString galvasTabula, rinduTabula, saitesLauks;
};
PzVeids PzAtlasesVeids(int veids); // core::Error for an index out of range
// The list the picker shows for a kind and period (ISN, DATUMS, NR_PAVADZ, NODALA, KLIENTS,
// KOPSUMMA), both ends of the period included.
QString PzAtlasesVaicajums(int veids);

struct PzDaudzums {
    qint64 isPrece = 0;
    double daudzums = 0;
    double newIepCena = 0;
};
// The quantity of each goods item over the documents, and the total (none for transfers).
std::vector<PzDaudzums> PzDaudzumi(db::Connection& c, int veids, const std::vector<qint64>& dokumenti);
std::optional<double> PzKopDaudzums(db::Connection& c, int veids, const std::vector<qint64>& dokumenti);

// Goods groups for the barred-group picker, by name.
std::vector<AtlasesRinda> PrGrupuIzvelesRindas(db::Connection& c);
