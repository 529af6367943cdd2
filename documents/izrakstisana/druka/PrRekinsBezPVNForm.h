#pragma once
#include "documents/izrakstisana/druka/PrRekinsForm.h"

// The invoice without the supplier's requisites and without VAT lines, addressed to the buyer: the
// goods' first sale price beside each line and the further discount of the waybill.
class TPrRekinsBezPVN : public TPrRekinsForm {
public:
    explicit TPrRekinsBezPVN(db::Connection& db);

    // Run values.
    double SummaBezAtlaides = 0; // the lines' sums without VAT and discount

protected:
    void FormasDala() override;
};
