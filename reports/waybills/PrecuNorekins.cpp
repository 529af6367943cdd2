/*
 * Rounds stock movements to cents and combines them into a closing balance, rounding each movement
 * before it is added.
 */
#include "reports/waybills/PrecuNorekins.h"

#include "platform/core/Rounding.h"

NorekinaSummas NorekinaSummas::Noapalotas() const {
    return {core::roundHalfEven(IepBezPVN, 2), core::roundHalfEven(IepArPVN, 2), core::roundHalfEven(PardBezPVN, 2),
            core::roundHalfEven(PardArPVN, 2)};
}

NorekinaSummas TPrecuNorekins::Beigas() const {
    NorekinaSummas b = Atl;
    b += San.Noapalotas();
    b += ParvUz.Noapalotas();
    b += ParvNo.Noapalotas();
    b += Atgr.Noapalotas();
    NorekinaSummas parcen = Parcen.Noapalotas();
    // Repricing changes sale values only, so its purchase values must not reach the balance.
    parcen.IepBezPVN = parcen.IepArPVN = 0;
    b += parcen;
    b -= Izr.Noapalotas();
    return b;
}
