#pragma once
#include "documents/pasutijumi/druka/PasutDrukasForma.h"

#include <QDate>

// One day's orders with their quantity and total, numbered, by client name.
class TPrPasutSarQuostel : public TPasutDrukasForma {
public:
    explicit TPrPasutSarQuostel(QWidget* owner);

    QDate Datums;

    void QuickRep1BeforePrint() override;
};

TPrPasutSarQuostel* GetPrPasutSarQuostel(QWidget* owner);
extern TPrPasutSarQuostel* PrPasutSarQuostel;
