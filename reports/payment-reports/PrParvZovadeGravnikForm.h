#pragma once
#include "reports/payment-reports/ParvietojumuAtskaite.h"

// The goods transferred in the period from the chosen departments, by receiving department, date and
// waybill: the quantity, the receiving department's shop address and the line's certificate (keys 1 to
// 3 are the placeholders of no certificate and print none).
class TPrParvZovadeGravnik : public TPrParvietojumuAtskaite {
public:
    explicit TPrParvZovadeGravnik(db::Connection& db);

protected:
    QString BazesSql() const override;
    QString OrderBy(int) const override {
        return QStringLiteral(" ORDER BY N_DEPART.GNOS, O_PARPAV.DATUMS, O_PARPAV.NR_PAVADZ, O_PARPRC.ISN");
    }
    QString NosaukumaLauks() const override { return QStringLiteral("PRECE"); }
};
