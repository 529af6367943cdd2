#pragma once
#include "documents/pasutijumi/druka/PasutDrukasForma.h"

#include <QDate>

// One day's orders with their quantity and total, numbered, by client name.
class TPrPasutSarQuostel : public TPasutDrukasForma {
public:
    explicit TPrPasutSarQuostel(db::Connection& db);

    QDate Datums;

    void QuickRep1BeforePrint() override;
};
