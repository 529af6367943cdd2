#pragma once
#include "documents/pasutijumi/druka/PasutDrukasForma.h"

#include "platform/db/Condition.h"

// The complaints recorded on the orders the orders window lists: one line per order with a complaint,
// the client's code, name and phone, by client name. The window hands over its list condition as a
// structured condition, never as SQL text.
class TPrSudzibas : public TPasutDrukasForma {
public:
    explicit TPrSudzibas(db::Connection& db);

    db::Condition PasutijumuFiltrs;

    rep::Table Tabula;

    void QuickRep1BeforePrint() override;
};
