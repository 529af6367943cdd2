#pragma once
#include "reports/goods/PrPrecuKartinaForm.h"

// The certificate card: per goods item and certificate the lines with that certificate in the period,
// from the certificate's opening balance, with a running balance; "SertifikatuKartina.XLSX" on every run.
class TPrSertifKartina : public TPrPrecuKartina {
public:
    explicit TPrSertifKartina(db::Connection& db);
};
