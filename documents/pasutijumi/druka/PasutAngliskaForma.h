#pragma once
#include "documents/pasutijumi/druka/PasutDrukasForma.h"

// The plain order documents without totals: three in English for an order abroad (article and pieces
// per box; the second name with the agent as contact; the net price with the goods picture) and the
// packing list in whole packages and single pieces. Lines in entry order; an order without lines prints
// nothing; none of them locks the order.
class TPasutAngliskaForma : public TPasutDrukasForma {
public:
    enum class Veids { Angliski, Tezvor, Bilde, Pelvin };
    TPasutAngliskaForma(db::Connection& db, const QString& name, const QString& caption, Veids veids);

    void QuickRep1BeforePrint() override;

private:
    void veidotJoslas();
    const Veids m_veids;
};

// The article column a line asks for by its ARTIKULA_NR, from a fixed list: 2 to 7 the goods'
// ARTIKULS2 to ARTIKULS7, anything else ARTIKULS.
QString ArtikulaKolonna(int artikulaNr);

// A line's quantity in whole packages of `skKaste` (rounded; below 1: no packages) and single pieces.
struct Iepakojums {
    int iepakojumi = 0;
    int gabali = 0;
};
Iepakojums IepakojumiUnGabali(double daudzums, double skKaste);
