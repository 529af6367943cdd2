#pragma once
#include "common/output/DrukasFormasLogs.h"
#include "documents/apmaksas/ApmaksuSaraksts.h"

// "KREDĪTRĒĶINS": per buyer, the sales waybills that the filtered payments paid, with the paid amount's
// net and VAT parts, the totals and the total in words.
class TPrKreditRekApmaksas : public TDrukasFormasLogs {
public:
    explicit TPrKreditRekApmaksas(QWidget* owner);
    // Set by the register before each preview.
    ApmaksuFiltrs Filtrs;
    ApmaksuLietotajs Lietotajs;
    void QuickRep1BeforePrint() override;
};

TPrKreditRekApmaksas* GetPrKreditRekApmaksas(QWidget* owner);
extern TPrKreditRekApmaksas* PrKreditRekApmaksas;
