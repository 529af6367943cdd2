#pragma once
#include "documents/izrakstisana/druka/RekinuSaime.h"

#include <QDate>

// The invoice for last month's services, one block per logistics provider (the line's second
// comment): per provider and goods name the summed quantity as turnover, a quantity of 1 and the
// summed line value as price and sum.
class TPrRekIepGrupa : public TRekinuSaime {
public:
    explicit TPrRekIepGrupa(db::Connection& db);

    rep::Table Tabula;

protected:
    void FormasDala() override;

private:
    void veidotJoslas();
};

// The service period of a document date: the first and the last day of the month before, as
// "dd.MM.yyyy-dd.MM.yyyy".
QString PakalpojumaPeriods(const QDate& datums);
