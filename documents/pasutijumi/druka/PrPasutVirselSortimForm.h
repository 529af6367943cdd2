#pragma once
#include "documents/pasutijumi/druka/PasutDrukasForma.h"

#include "common/data/Accessors.h"

// "Pasūtījumu saraksts" of the assortment ordering window: its list as it stands, with the window's
// period, departments and suppliers; the form queries nothing of its own.
class TPrPasutVirselSortim : public TPasutDrukasForma {
public:
    explicit TPrPasutVirselSortim(db::Connection& db);

    PrPasutVirselSortimIevade Ievade;

    void QuickRep1BeforePrint() override;

private:
    rep::MemRows m_rindas;
};
