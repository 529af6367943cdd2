#pragma once
#include <QString>
#include <optional>
#include <vector>

class TMainFormDati;

namespace db {
class Connection;
}

// The VAT rate typed into the VAT change window; nullopt when it is not a number.
std::optional<double> PVNLikme(const QString& teksts);
// Sets the VAT rate of every goods item whose own group is `grupa` (its subgroups' goods keep
// theirs), as one unit; then the "PVN" log row with the rate as typed. Prices are not recomputed.
// Returns the goods changed.
int MainitGrupasPVN(TMainFormDati& sesija, db::Connection& c, int grupa, double likme,
                    const QString& likmesTeksts);

// Gives every goods item whose own group is `grupa` (its subgroups' goods keep theirs) the
// reverse-VAT flag of goods item `prece`. Needs the goods edit right; one unit, then the "L" log row
// under the name `nosaukums`. Returns the goods changed.
int PieskirtGrupaiReversoPVN(TMainFormDati& sesija, db::Connection& c, int grupa, int prece,
                             const QString& nosaukums);

// One tick-list item of the web display groups: a goods group by key and name.
struct VelGrupa {
    int isn = 0;
    QString nosaukums;
    bool atzimeta = false;
};
// Every goods group by name, ticked where the set text ("|5||17|") holds its bar-enclosed key.
std::vector<VelGrupa> VelGrupuSaraksts(db::Connection& c, const QString& velGrupas);
// The set text of the ticked groups, in list order.
QString VelGrupuTeksts(const std::vector<VelGrupa>& grupas);
// Gives every goods item of the own group of goods item `prece` (itself included) the web display
// groups `velGrupas`, as one unit; then one "L" log row for the item. Returns the goods changed.
int KopetVelGrupasGrupai(TMainFormDati& sesija, db::Connection& c, int prece, const QString& velGrupas);
