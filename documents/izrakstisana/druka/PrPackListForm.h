#pragma once
#include "documents/izrakstisana/druka/IekrausanasLapa.h"

// The English packing list for the invoice: a row per waybill line with its price with markup and
// VAT and its comment; the invoice total and the litres of all lines.
class TPrPackList : public TIekrausanasLapa {
public:
    explicit TPrPackList(QWidget* owner);

protected:
    QString RindasSql() const override;
};

// Creates the form on first use with `owner`; later calls return the same form.
TPrPackList* GetPrPackList(QWidget* owner);
extern TPrPackList* PrPackList;
