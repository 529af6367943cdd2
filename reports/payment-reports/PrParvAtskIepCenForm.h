#pragma once
#include "reports/payment-reports/ParvietojumuAtskaite.h"

// The transfer lines of the period sent from the chosen departments, in purchase prices without VAT:
// from where and to where, the goods, the quantity, the line's price and amount; by receiving department
// and goods. The total adds the quantities and the amounts; a sum of unit prices means nothing, so that
// total stays empty.
class TPrParvAtskIepCen : public TPrParvietojumuAtskaite {
public:
    explicit TPrParvAtskIepCen(db::Connection& db);

protected:
    QString BazesSql() const override;
    QString OrderBy(int) const override {
        return QStringLiteral(" ORDER BY N_UZ.GNOS, N_KLPREC.GNOS, O_PARPAV.DATUMS, O_PARPRC.ISN");
    }
    QString NosaukumaLauks() const override { return QStringLiteral("PRECE"); }
};
