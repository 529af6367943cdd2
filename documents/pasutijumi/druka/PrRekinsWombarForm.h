#pragma once
#include "documents/pasutijumi/druka/PasutRekinaRamis.h"

// One customer's invoice of an order, as an order-invoice (RekinaVeids 1) or an advance invoice (2):
// the firm's and the client's requisites with bank codes, the carrier, prices with VAT and before the
// discount, issue and acceptance signatures with dates in words, sales conditions on every page.
class TPrRekinsWombar : public TPasutRekinaRamis {
public:
    explicit TPrRekinsWombar(db::Connection& db);

    int RekinaVeids = 1;

    void QuickRep1BeforePrint() override;
};

// The carrier line of a vehicle: "<name> Reģ.Nr.<reg> Auto <plate> <driver>", empty when the vehicle
// has neither a name nor a plate, or there is none.
QString PasutMasinasTeksts(db::Connection& c, int masina);
