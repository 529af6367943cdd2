#pragma once
#include "reports/ramis/PrAtskaite.h"

// What the transfer report forms share: the period of transfer dates over whole days (a transfer
// stored with a time of day on the last day counts) and the department condition, on the sending or the
// receiving department as the hub hands it.
class TPrParvietojumuAtskaite : public TPrAtskaite {
public:
    using TPrAtskaite::TPrAtskaite;

protected:
    // "O_PARPAV.DATUMS >= :DATNO AND O_PARPAV.DATUMS < :DATBEIGAS"
    static QString Periods();
    db::ColumnList Kolonnas() const override;
    std::vector<const db::Condition*> Nosacijumi() const override { return {&NodaluWhere}; }
    void Parametri() override;
};
