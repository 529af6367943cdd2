#pragma once
#include "documents/pasutijumi/druka/PasutDrukasForma.h"

// "Izdarītie pasūtījumi preču grizumā": the approved quantities of the orders to suppliers in a period,
// department by department on pages of their own, goods by article with their packages.
class TPrIzdarPasutVirselNodala : public TPasutDrukasForma {
public:
    explicit TPrIzdarPasutVirselNodala(db::Connection& db);

    int NodalaIsn = 0, KlientaIsn = 0, KlientuAtlase = 0;
    QDate DatumsNo, DatumsLidz;

    void QuickRep1BeforePrint() override;
};
