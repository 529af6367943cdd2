#pragma once
#include "common/output/DrukasForma.h"

// "KLIENTU SARAKSTS": every client with code, name and registration number, whatever the list shows.
class TPrKlienti : public TDrukasForma {
public:
    explicit TPrKlienti(db::Connection& db);
    rep::Element* shISIORGNOS = nullptr;
    void QuickRep1BeforePrint() override;
};
