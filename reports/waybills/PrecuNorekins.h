#pragma once

// Four values of a stock movement: at purchase prices without and with VAT, at sale prices without and
// with VAT.
struct NorekinaSummas {
    double IepBezPVN = 0, IepArPVN = 0, PardBezPVN = 0, PardArPVN = 0;

    NorekinaSummas& operator+=(const NorekinaSummas& s) {
        IepBezPVN += s.IepBezPVN, IepArPVN += s.IepArPVN, PardBezPVN += s.PardBezPVN, PardArPVN += s.PardArPVN;
        return *this;
    }
    NorekinaSummas& operator-=(const NorekinaSummas& s) {
        IepBezPVN -= s.IepBezPVN, IepArPVN -= s.IepArPVN, PardBezPVN -= s.PardBezPVN, PardArPVN -= s.PardArPVN;
        return *this;
    }
    // Each value rounded to cents, halves to the even neighbour.
    NorekinaSummas Noapalotas() const;
};

// The figures of one generation of the settlement of goods: what the documents dated before the period
// add up to (signed: receipts, incoming transfers, returns from buyers and repricing add, sales, outgoing
// transfers and returns to suppliers subtract), and the period's movement of each kind as its report
// printed it. Every generation starts from a cleared one, so a print from the preview gives the figures of
// the preview.
struct TPrecuNorekins {
    NorekinaSummas Atl;            // before the period
    NorekinaSummas San;            // receipts
    NorekinaSummas ParvUz, ParvNo; // transfers into and (negative) out of the chosen departments
    NorekinaSummas Atgr;           // returns, signed
    NorekinaSummas Parcen;         // repricing: sale values only
    NorekinaSummas Izr;            // sales, positive

    void Notirit() { *this = TPrecuNorekins(); }
    // The closing balance: the opening as it is, each movement rounded to cents first, sales subtracted.
    NorekinaSummas Beigas() const;
};
