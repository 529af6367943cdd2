#pragma once
#include "documents/pasutijumi/druka/PasutDrukasForma.h"

#include "common/data/Accessors.h"

#include "platform/report/Rows.h"

// The order schedule window's rows as it shows them: next order date, time, client, order and
// delivery kind, comment and phone, for the period and department the window names.
class TPrPasutGrafiks : public TPasutDrukasForma {
public:
    explicit TPrPasutGrafiks(db::Connection& db);

    PrPasutGrafiksIevade Ievade;

    void QuickRep1BeforePrint() override;

private:
    rep::MemRows m_rindas;
};
