#pragma once
#include "common/output/DrukasForma.h"

// The 3D storage placement of a document's lines: article, goods, quantity and the place's row,
// section and level. One form serves six document kinds (DokVeids): 1 receiving waybill,
// 2 sales waybill, 3 transfer seen from the sending department, 4 from the receiving one,
// 5 balance act, 6 return waybill. Registered by name ("PrPZ3D"): an opener hands the document and
// the kind as the run values "IsnDok" and "DokVeids", and the firm (UzstaditSesiju), whose name heads
// every page. A kind outside 1 … 6 fails the run.
class TPrPZ3D : public TDrukasForma {
public:
    explicit TPrPZ3D(db::Connection& db);

    int IsnDok = 0;
    int DokVeids = 0;

    rep::Element* TitleTXT = nullptr;

    void QuickRep1BeforePrint() override;
};
