#pragma once
#include "documents/pasutijumi/druka/PasutDrukasForma.h"
#include "documents/pasutijumi/druka/PasutPasizmaksa.h"

#include "platform/report/Rows.h"

// The order's cost calculation with the packaging tax, excise and transport; in mode 2, when its
// preview closes, the opener offers to write the costs back as the goods' third sale price and the line
// prices.
class TPrPasutPasizmDRNAkcize : public TPasutDrukasForma {
public:
    explicit TPrPasutPasizmDRNAkcize(db::Connection& db);

    int Rezims = 1;
    PasizmaksasAprekins Aprekins;

    void QuickRep1BeforePrint() override;

private:
    rep::MemRows m_rindas;
};
