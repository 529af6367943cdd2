#pragma once
#include <QString>
#include <optional>
#include <vector>

struct Lietotajs;

class TMainFormDati;

namespace db {
class Connection;
}

// ---- minimums and maximums of a goods item per department ----

struct MinimumaNodala {
    qint64 isn = 0;
    QString gnos;
};
// The departments that are not storage places, by name: the tab's check list.
std::vector<MinimumaNodala> MinimumuNodalas(db::Connection& c);
// The check marks of the list from the remembered keys ("3,7,12,"): walking the departments in
// order, one is marked when its key is the first remembered key left, which is then dropped. A
// list that holds no keys marks none.
std::vector<bool> AtzimetMinimumuNodalas(const std::vector<MinimumaNodala>& nodalas, const QString& saraksts);
// The keys of the marked departments in list order, each followed by a comma.
QString MinimumuNodaluSaraksts(const std::vector<MinimumaNodala>& nodalas, const std::vector<bool>& atzimes);

struct MinimumaRinda {
    qint64 isn = 0;
    qint64 nodala = 0;
    QString gnos;
    std::optional<double> daudzums, maksimums;
};
// The goods item's rows of the listed departments (every department when none is listed), by
// department name. A department without a row shows an empty one (key 0): reading writes nothing.
std::vector<MinimumaRinda> AtvertMinimumus(db::Connection& c, qint64 prece,
                                           const std::vector<qint64>& nodalas);
// Stores a row's minimum and maximum as edited in the grid; an empty row (key 0) is stored then
// for its department, and `r` takes its key.
void SaglabatMinimumu(db::Connection& c, const Lietotajs& l, qint64 prece, MinimumaRinda& r);
// Copies the remembered item's rows onto the goods item (a department's row is overwritten or
// added; its other rows stay), with the log row. Returns the refusal's message, empty when done.
QString KopetMinimumusNoAtminas(TMainFormDati& sesija, db::Connection& c, qint64 atmina, qint64 prece);
// Deletes every row of the goods item, with the log row.
void DzestMinimumus(TMainFormDati& sesija, db::Connection& c, qint64 prece);
// The message that refuses a storage place for the colouring option; empty for a department.
QString MinimumuKrasasNodalasKluda(db::Connection& c, qint64 nodala);

// Enter in the grid: from the minimum to the maximum, from the maximum to the next row's minimum
// (after the last row the first). Columns 1 = minimum, 2 = maximum; returns {row, column}.
std::pair<int, int> MinimumuEnterSolis(int rinda, int kolonna, int rindas);
