#pragma once
#include "reports/goods/PrPrecuKartinaForm.h"

// The excise goods card: the movements numbered through the card, with the running balance and the
// full name of the person who registered each line; no spreadsheet.
class TPrPrecuKartinaAkcizeta : public TPrPrecuKartina {
public:
    explicit TPrPrecuKartinaAkcizeta(db::Connection& db);
};
