#pragma once
#include <QString>
#include <array>
#include <vector>

class TMainFormDati;

namespace db {
class Connection;
}

// ---- changes across many goods at once ----
//
// Each command is written whole: a database error undoes what it wrote, log rows included, and
// throws. A user without the goods edit right gets core::Error with the message to show.

// The goods open on the card: its key, its group (ISPRGRUPA, edited or not) and the user's right.
struct GrupasKomandasAvots {
    qint64 prece = 0;
    qint64 grupa = 0;
    bool tiesLabot = false;
};

// The markups 1 … 16 of the card (an empty field as 0) onto every other goods of the group (not its
// sub-groups), a log row for each. The number of goods changed.
int KopetPiecenojumusGrupai(TMainFormDati& sesija, db::Connection& c, const GrupasKomandasAvots& a,
                            const std::array<double, 16>& piecen);
// Each goods of the group (the card's included) takes its own stored sale price n (1 … 3; none as
// 0) as its minimum price, a log row for each. The number of goods changed.
int KopetPardCenuUzMinCenu(TMainFormDati& sesija, db::Connection& c, const GrupasKomandasAvots& a, int n);
// The message that stops the extra-group copy when one of the three is not chosen; empty otherwise.
QString PapildgrupuKopesanasKluda(qint64 g1, qint64 g2, qint64 g3);
// The three extra groups onto every goods of the group, one log row for the card's goods.
int KopetPapildgrupasGrupai(TMainFormDati& sesija, db::Connection& c, const GrupasKomandasAvots& a, qint64 g1,
                            qint64 g2, qint64 g3);
// The card goods' stored minimum rows onto every goods of the group: a department's row is
// overwritten or added, other rows stay; one log row for the card's goods. The number of goods.
int KopetMinimumusGrupai(TMainFormDati& sesija, db::Connection& c, const GrupasKomandasAvots& a);

// Sale prices 1 … 13 of the card (an empty price as 0) onto every other goods with the same first
// extra group, a log row for each; 1 ("none") or less is refused. The number of goods changed.
int KopetCenasPapildgrupai(TMainFormDati& sesija, db::Connection& c, const GrupasKomandasAvots& a,
                           qint64 papildGrupa1, const std::array<double, 13>& cenas);

// The remembered goods moved to group `grupa`: the message that stops it (nothing remembered, no
// group chosen), empty when it may go on.
QString PrecuGrupasMainasKluda(const std::vector<qint64>& preces, qint64 grupa);
// Moves them in one update, one "L" log row per goods with its change. The number moved.
int MainitPrecuGrupu(TMainFormDati& sesija, db::Connection& c, const std::vector<qint64>& preces,
                     qint64 grupa, bool tiesLabot);

// The message that refuses deleting a goods group (group 1, a group with sub-groups); empty when
// the database may try.
QString PrGrupasDzesanasKluda(db::Connection& c, qint64 grupa);
// Deletes the group with a "D" log row, as one unit; the database's refusal (goods or other rows
// name it) is thrown as it came.
void DzestPrGrupu(TMainFormDati& sesija, db::Connection& c, qint64 grupa, const QString& nosaukums);
