#pragma once
#include "common/output/DrukasForma.h"
#include "documents/apmaksas/ApmaksuSaraksts.h"

// "KREDĪTRĒĶINS": per buyer, the sales waybills that the filtered payments paid, with the paid amount's
// net and VAT parts, the totals and the total in words.
class TPrKreditRekApmaksas : public TDrukasForma {
public:
    explicit TPrKreditRekApmaksas(db::Connection& db);
    // Set by the register before each preview.
    ApmaksuFiltrs Filtrs;
    ApmaksuLietotajs Lietotajs;
    void QuickRep1BeforePrint() override;
};
