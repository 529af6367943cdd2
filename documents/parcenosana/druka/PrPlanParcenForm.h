#pragma once
#include "common/output/DrukasForma.h"
#include <QDate>

// "PĀRDOŠANAS CENU APRĒĶINS": the goods of the purchase-price special prices that have started and
// are not applied yet, with the sale prices 1 to 10 their formulas give. The caller sets the report's
// title and previews QuickRep1; the run value "Sodien" (a date) stands for today when it is set, as the
// automatic repricing window hands in its clock.
class TPrPlanParcen : public TDrukasForma {
public:
    explicit TPrPlanParcen(db::Connection& db);

    void QuickRep1BeforePrint() override;

    rep::Element* shISIORGNOS = nullptr; // the firm's name
};
