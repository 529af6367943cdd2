#pragma once
#include "documents/izrakstisana/druka/IekrausanasLapa.h"

// The English packing list for the invoice: a row per waybill line with its price with markup and
// VAT and its comment; the invoice total and the litres of all lines.
class TPrPackList : public TIekrausanasLapa {
public:
    explicit TPrPackList(db::Connection& db);

protected:
    QString RindasSql() const override;
};
