#pragma once
#include "reports/goods/PrPrecuKartinaForm.h"

// The goods card in the third additional price: approved documents only, the purchase-price column
// carries the third additional price of the receipts, the opening balance is worked back from the
// balance at the end of the period; "PrecuKartina3Papildcena.XLSX" on every run.
class TPrPrecuKartina3Papildcena : public TPrPrecuKartina {
public:
    explicit TPrPrecuKartina3Papildcena(db::Connection& db);
};
