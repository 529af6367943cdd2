#pragma once
#include "documents/izrakstisana/druka/IepakosanasForma.h"

// The acceptance-delivery act of material values for the waybill's month ("PIEŅEMŠANAS-NODOŠANAS
// AKTS"): the goods at prices without VAT, their totals and the signature places. A failing lines query
// is reported and the act prints nothing. The preview also saves the act as a text file.
class TPrPienNodIzrKivmar : public TIepakosanasForma {
public:
    explicit TPrPienNodIzrKivmar(db::Connection& db);

    void QuickRep1BeforePrint() override;

protected:
    QString RindasSql() const override;
};

// "01.02.2024-29.02.2024": the first and the last day of the date's month.
QString MenesaPeriods(const QDate& datums);
