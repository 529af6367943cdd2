#pragma once
#include "common/output/DrukasFormasLogs.h"

// The 3D storage placement of a document's lines: article, goods, quantity and the place's row,
// section and level. One form serves six document kinds (DokVeids): 1 receiving waybill,
// 2 sales waybill, 3 transfer seen from the sending department, 4 from the receiving one,
// 5 balance act, 6 return waybill.
class TPrPZ3D : public TDrukasFormasLogs {
public:
    explicit TPrPZ3D(QWidget* owner);

    int IsnDok = 0;
    int DokVeids = 0;

    rep::Element* TitleTXT = nullptr;

    void QuickRep1BeforePrint() override;
    void shISIORGNOSPrint(QString& value);

protected:
    // Registers that reach the form through the window list set IsnDok and DokVeids as properties.
    bool event(QEvent* e) override;
};

// Creates the form on first use with `owner`; later calls return the same form.
TPrPZ3D* RaditPrPZ3D(QWidget* owner);
extern TPrPZ3D* PrPZ3D;

// What the registers do before the 3D report: lines whose place key is empty or below 2 (1 is
// "no place") stop it with "Nav aizpildītas novietošanas vietas, atskaiti izveidot nevar !!!".
// Returns false then. Transfers check the sending (3) or the receiving (4) place.
bool Var3DAtskaiti(int dokVeids, int isnDok);
// The registers' menu item: the check, then the preview of the document's 3D placement.
void Radit3DAtskaiti(QWidget* owner, int dokVeids, int isnDok);
