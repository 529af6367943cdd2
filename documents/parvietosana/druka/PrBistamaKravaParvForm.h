#pragma once
#include "documents/parvietosana/druka/ParvDrukasForma.h"
#include "platform/report/Columns.h"

// "BĪSTAMĀS KRAVAS DEKLARĀCIJA" of a transfer: its dangerous goods by UN number, class and substance
// with group sums of the net and gross weights, the rest of the transfer in one row under the
// captions, the sending department as the supplier and the receiving one as the recipient.
class TPrBistamaKravaParv : public TParvDrukasForma {
public:
    explicit TPrBistamaKravaParv(db::Connection& db);

    void QuickRep1BeforePrint() override;

private:
    rep::Table m_tabula;
};
