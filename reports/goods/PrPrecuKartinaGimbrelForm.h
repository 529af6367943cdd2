#pragma once
#include "reports/goods/PrPrecuKartinaForm.h"

// The goods card of sales and orders: each line with its client and the client's structural unit,
// without purchase prices, balances or totals; "PrecuKartina.XLSX" on every run.
class TPrPrecuKartinaGimbrel : public TPrPrecuKartina {
public:
    explicit TPrPrecuKartinaGimbrel(db::Connection& db);
};
