#pragma once
#include "documents/pasutijumi/druka/PrPasutijumiRekinsForm.h"

// The order invoice for one customer firm with the packages column: always an invoice with the firm's
// requisites, prices before discount, ordered quantities and the stored totals; the VAT split only at
// 12 %; the reverse-charge text by the order's electronics and grain marks. Printing it on paper locks
// the order.
class TPrPasutijumiVirsel : public TPrPasutijumiRekins {
public:
    explicit TPrPasutijumiVirsel(db::Connection& db);

    void QuickRep1BeforePrint() override;
};
