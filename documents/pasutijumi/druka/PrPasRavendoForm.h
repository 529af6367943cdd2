#pragma once
#include "documents/pasutijumi/druka/PasutDrukasForma.h"

#include <QDate>

// The order lines of a period with their goods groups: order and delivery dates, shipping state, the
// goods groups' manager, department and client (0: all).
class TPrPasRavendo : public TPasutDrukasForma {
public:
    explicit TPrPasRavendo(db::Connection& db);

    QDate DatumsNo, DatumsLidz, TerminsNo, TerminsLidz;
    int IzpildesStatuss = -1; // -1 all, 0 nothing shipped, 1 partly, 2 wholly
    int AgentaIsn = 0, NodalaIsn = 0, KlientaIsn = 0;

    void QuickRep1BeforePrint() override;
};

// The caption of a shipping state: "Visi pasūtījumi" for -1 and any other value outside 0 to 2.
QString IzpildesStatusaTeksts(int statuss);
