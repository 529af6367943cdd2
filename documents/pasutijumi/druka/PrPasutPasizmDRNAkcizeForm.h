#pragma once
#include "documents/pasutijumi/druka/PasutDrukasForma.h"
#include "documents/pasutijumi/druka/PasutPasizmaksa.h"

#include "platform/report/Rows.h"

// The order's cost calculation with the packaging tax, excise and transport; in mode 2, when its
// preview closes, it offers to write the costs back as the goods' third sale price and the line prices.
class TPrPasutPasizmDRNAkcize : public TPasutDrukasForma {
public:
    explicit TPrPasutPasizmDRNAkcize(QWidget* owner);

    int Rezims = 1;
    PasizmaksasAprekins Aprekins;

    void QuickRep1BeforePrint() override;
    // Mode 2: asks, then rewrites the prices whole or not at all; a failure is told.
    void QuickRep1AfterPreview();

private:
    rep::MemRows m_rindas;
};

TPrPasutPasizmDRNAkcize* GetPrPasutPasizmDRNAkcize(QWidget* owner);
extern TPrPasutPasizmDRNAkcize* PrPasutPasizmDRNAkcize;
